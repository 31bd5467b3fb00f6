#pragma once
#include "Common/Callback.h"
#include "Logic/IUIWindows.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Kestrola::Vexo::AutoPlay {

// The game's windows without a screen, installed for the lifetime of the object. Each kind
// is one window, as on screen: shown again while open it takes the new data and pauses
// nothing more. The result, dialogue and battle tips windows pause the calendar while
// open; fade tips vanish at once; the login window does nothing. AnswerOpenWindows is the
// player's touch at a frame boundary.
class HeadlessWindows final : public Logic::IUIWindows {
public:
    struct Counts {
        int results = 0;
        int dialogues = 0;
        int fadeTips = 0;
        int fightTips = 0;
        int fightWins = 0;
        int fightLosses = 0;
        int logins = 0;
    };

    HeadlessWindows();
    ~HeadlessWindows() override;
    HeadlessWindows(const HeadlessWindows&) = delete;
    HeadlessWindows& operator=(const HeadlessWindows&) = delete;

    void ShowResultWindow(Common::Callback<> complete) override;
    void ShowDialogueWindow(const std::string& dialogue) override;
    void ShowFadeTips(const std::string& tip, Common::Callback<> showOver) override;
    void ShowFightTipsWindow(const std::shared_ptr<Logic::Fight::FightTips>& tips) override;
    void ShowLoginWindow() override;

    // Closes every window that was open when called, as the screens close them: the
    // dialogue, the battle tips (which acknowledges the battle's step), then the result's
    // confirm (its completion first, then the window hides). Windows shown meanwhile wait
    // for the next call.
    void AnswerOpenWindows();
    bool AnyOpen() const { return m_Dialogue || m_FightTips || m_Result; }
    bool ResultOpen() const { return m_Result.has_value(); }

    // Runs as the result window shows, before anything is torn down.
    void SetResultShown(std::function<void()> hook) { m_ResultShown = std::move(hook); }
    const Counts& Shown() const { return m_Counts; }
    void ResetCounts() { m_Counts = {}; }

private:
    void CloseDialogue();
    void CloseFightTips();
    void ConfirmResult();

    std::optional<std::string> m_Dialogue;
    std::shared_ptr<Logic::Fight::FightTips> m_FightTips;
    std::optional<Common::Callback<>> m_Result;
    std::function<void()> m_ResultShown;
    Counts m_Counts;
};

} // namespace Kestrola::Vexo::AutoPlay
