#pragma once
#include "Logic/IUIWindows.h"

#include <memory>
#include <optional>
#include <string>

namespace Kestrola::Vexo::Logic {

// The game's windows without a screen, keeping the rules of the real ones that the logic
// relies on, for the autoplay and the tests: each kind is one window; the result, dialogue
// and battle tips windows pause the calendar while open, and shown again while open they
// take the new data and pause nothing more (the battle tips record replaced never gets its
// close call); fade tips are over at once; the login window does nothing. The player's
// answers close them. Installed for the lifetime of the object. Without the calendar rule
// (a replay, whose log holds every pause and resume the screens made) they pause and resume
// nothing.
class StandInWindows : public IUIWindows {
public:
    explicit StandInWindows(bool pausesCalendar = true);
    ~StandInWindows() override;
    StandInWindows(const StandInWindows&) = delete;
    StandInWindows& operator=(const StandInWindows&) = delete;

    void ShowResultWindow(Common::Callback<> complete) override;
    void ShowDialogueWindow(const std::string& dialogue) override;
    void ShowFadeTips(const std::string& tip, Common::Callback<> showOver) override;
    void ShowFightTipsWindow(const std::shared_ptr<Fight::FightTips>& tips) override;
    void ShowLoginWindow() override {}

    // The player's answers, each false when that window is not open. The result's confirm
    // runs its completion first, then the window hides; the battle tips resume the calendar,
    // then the record's close callback runs (it may show the battle's next tips).
    bool ConfirmResult();
    bool CloseDialogue();
    bool CloseFightTips();

    bool ResultOpen() const { return m_Result.has_value(); }
    bool DialogueOpen() const { return m_Dialogue.has_value(); }
    const std::shared_ptr<Fight::FightTips>& OpenFightTips() const { return m_FightTips; }
    bool AnyOpen() const { return ResultOpen() || DialogueOpen() || m_FightTips; }

private:
    void Pause() const;
    void Resume() const;

    bool m_PausesCalendar;
    std::optional<Common::Callback<>> m_Result;
    std::optional<std::string> m_Dialogue;
    std::shared_ptr<Fight::FightTips> m_FightTips;
};

} // namespace Kestrola::Vexo::Logic
