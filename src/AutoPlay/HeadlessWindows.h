#pragma once
#include "AutoPlay/ShownCounts.h"
#include "Logic/StandInWindows.h"

#include <functional>

namespace Kestrola::Vexo::AutoPlay {

// The game's windows in a game without a screen: the stand-ins' rules, a count of what was
// shown, and AnswerOpenWindows as the player's touch at a frame boundary. A replay turns
// the calendar rule off and hears of every window asked for, after it was taken.
class HeadlessWindows final : public Logic::StandInWindows {
public:
    using Counts = ShownCounts;

    explicit HeadlessWindows(bool pausesCalendar = true) : StandInWindows(pausesCalendar) {}

    void ShowResultWindow(Common::Callback<> complete) override;
    void ShowDialogueWindow(const std::string& dialogue) override;
    void ShowFadeTips(const std::string& tip, Common::Callback<> showOver) override;
    void ShowFightTipsWindow(const std::shared_ptr<Logic::Fight::FightTips>& tips) override;
    void ShowLoginWindow() override;

    // Closes every window that was open when called, as the screens close them: the
    // dialogue, the battle tips, then the result's confirm. Windows shown meanwhile wait for
    // the next call.
    void AnswerOpenWindows();

    // Runs as the result window shows, before anything is torn down.
    void SetResultShown(std::function<void()> hook) { m_ResultShown = std::move(hook); }
    void SetOnAsk(std::function<void(AskKind)> hook) { m_OnAsk = std::move(hook); }
    const Counts& Shown() const { return m_Counts; }
    void ResetCounts() { m_Counts = {}; }

private:
    void Asked(AskKind kind);

    std::function<void()> m_ResultShown;
    std::function<void(AskKind)> m_OnAsk;
    Counts m_Counts;
};

} // namespace Kestrola::Vexo::AutoPlay
