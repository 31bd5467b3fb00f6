#include "Logic/Game/GameLogic.h"

#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Data/StaticData.h"
#include "Logic/IUIViews.h"
#include "Logic/IUIWindows.h"
#include "Logic/StepEachFrame.h"
#include "Logic/Time/TimeLogic.h"

namespace Kestrola::Vexo::Logic::Game {

using Common::MessengerEventDef;
using Common::MessengerMode;

const Data::Mode::ModeInfo* GameLogic::s_SelectModeInfo = nullptr;

GameLogic& GameLogic::Instance()
{
    static GameLogic instance;
    return instance;
}

Engine::Task GameLogic::SwitchEnterGameSync()
{
    UIViews().ShowLoading();
    UIViews().HideView(GameView::Home);
    co_await StepEachFrame(UIViews().ShowViewSync(GameView::Gaming));
    // In a game, open windows darken the map behind them: the colour 9, 12, 14 of 255.
    UIViews().SetModalLayerColor(0.03529412f, 0.047058824f, 0.05490196f, 0.72f);
    Time::TimeLogic::OnStart();
    // The dialogue window pauses the calendar, so the first month starts when it closes.
    if (const auto* dialogue = Data::StaticData::DialogueMgr().GetDialogueInfo(Common::DialogueType::Start, 0))
        UIWindows().ShowDialogueWindow(dialogue->Dialogue());
    Common::Messenger<>::Broadcast(MessengerEventDef::GAME_START, MessengerMode::DONT_REQUIRE_LISTENER);
    UIViews().HideLoading();
}

void GameLogic::OnDestroyGame()
{
    Time::TimeLogic::CurLogic().OnDestroy();
}

} // namespace Kestrola::Vexo::Logic::Game
