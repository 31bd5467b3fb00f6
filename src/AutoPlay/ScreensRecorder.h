#pragma once
#include "AutoPlay/OrderLog.h"
#include "AutoPlay/ShownCounts.h"
#include "Common/Callback.h"
#include "Engine/Clock.h"
#include "Logic/IUIViews.h"
#include "Logic/IUIWindows.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace Kestrola::Vexo::Logic::Fight {
class FightLandData;
}
namespace Kestrola::Vexo::Toolkit {
class Stage;
}

namespace Kestrola::Vexo::AutoPlay {

// Keeps the order log of a game played through the screens. It stands between the logic
// and the screens' windows and views while it lives, so it sees every ask and the answers
// that come back through it (battle tips closed, the result confirmed, a view asked for in
// a game shown, which takes the screens their own frames); it watches the calendar's
// pauses and resumes, the dialogue window and the battles waiting for the map to take a
// flag away; the player's hands give it their orders. Each entry gets its frame and its
// place in the frame: the loop calls AtInput after the frame's events, AfterLogic after the
// logic's update and AtFrameEnd after the frame.
class ScreensRecorder final : public Logic::IUIWindows, public Logic::IUIViews {
public:
    ScreensRecorder(const Engine::ManualClock& clock, const Toolkit::Stage& stage, OrderLog& log);
    ~ScreensRecorder() override;
    ScreensRecorder(const ScreensRecorder&) = delete;
    ScreensRecorder& operator=(const ScreensRecorder&) = delete;

    // The map's flags are watched from here on: after the map has started, so that its
    // own answer to a flag's removal comes before this one looks.
    void WatchFlags();
    // The game has gone and the home screen is back: battles still waiting for their flag
    // are no longer watched, and the views asked for are the start-up's and the home's.
    void GameLeft();

    void AtInput();
    void AfterLogic();
    void AtFrameEnd();
    // An order the player's hands give with a click in the next frame.
    void Order(OrderVerb verb, std::array<uint64_t, 3> args);

    void ShowResultWindow(Common::Callback<> complete) override;
    void ShowDialogueWindow(const std::string& dialogue) override;
    void ShowFadeTips(const std::string& tip, Common::Callback<> showOver) override;
    void ShowFightTipsWindow(const std::shared_ptr<Logic::Fight::FightTips>& tips) override;
    void ShowLoginWindow() override;

    Engine::Task ShowViewSync(Logic::GameView view) override;
    void HideView(Logic::GameView view) override { m_Views.HideView(view); }
    Engine::Task LoadSceneSync(std::string sceneName) override { return m_Views.LoadSceneSync(std::move(sceneName)); }
    Engine::Task LoadUISync(std::string pkgName) override { return m_Views.LoadUISync(std::move(pkgName)); }
    void ShowLoading() override { m_Views.ShowLoading(); }
    void HideLoading() override { m_Views.HideLoading(); }
    void SetModalLayerColor(float r, float g, float b, float a) override { m_Views.SetModalLayerColor(r, g, b, a); }

    // Runs as the result window is asked for, before the screens show it.
    void SetResultShown(std::function<void()> hook) { m_ResultShown = std::move(hook); }
    const ShownCounts& Shown() const { return m_Shown; }
    void ResetCounts() { m_Shown = {}; }
    // Pauses or resumes that came inside the logic's update outside any ask: no replay
    // could put them back where they were.
    int Unplaced() const { return m_Unplaced; }

private:
    // Where the frame is.
    enum class Span : uint8_t { Input, Logic, AfterLogic };

    void Note(OrderVerb verb, std::array<uint64_t, 3> args = {});
    // The calendar's pauses and resumes since the last look.
    void Flush();
    int64_t BeginAsk(AskKind kind);
    void EndAsk();
    // The battles whose flag the map took away since the last look; noted only where the
    // screens could have done it (outside the logic's own update).
    void CheckFlags(bool note);
    void CheckDialogue();
    Common::Callback<> Answer(OrderVerb verb, int64_t ask, Common::Callback<> inner);
    void OnFlagRemove(std::shared_ptr<Logic::Fight::FightLandData> fight);
    Engine::Task NoteWhenShown(Engine::Task inner, Logic::GameView view);

    const Engine::ManualClock& m_Clock;
    const Toolkit::Stage& m_Stage;
    OrderLog& m_Log;
    Logic::IUIWindows& m_Screens;
    Logic::IUIViews& m_Views;
    // From the choice of a game until the home screen is back.
    bool m_InGame = false;
    Span m_Span = Span::Input;
    int64_t m_InputFrame;
    int32_t m_Depth;
    std::vector<int64_t> m_Asks;
    int64_t m_OpenDialogue = 0;
    // Held until the flag is taken away: the battle may end and go in the same step.
    std::vector<std::shared_ptr<Logic::Fight::FightLandData>> m_Flags;
    Common::Callback<std::shared_ptr<Logic::Fight::FightLandData>> m_FlagListener;
    bool m_WatchingFlags = false;
    std::function<void()> m_ResultShown;
    ShownCounts m_Shown;
    int m_Unplaced = 0;
};

} // namespace Kestrola::Vexo::AutoPlay
