#include "Logic/Game/GameLogic.h"

#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Data/StaticData.h"
#include "Loader/MainTaskRunner.h"
#include "Logic/Buff/BuffLogic.h"
#include "Logic/Building/BuildingLogic.h"
#include "Logic/Fight/FightLogic.h"
#include "Logic/Game/GameReset.h"
#include "Logic/Land/LandLogic.h"
#include "Logic/Player/AboriginalLogic.h"
#include "Logic/Player/PlayerLogic.h"
#include "Logic/Player/RegimeLogic.h"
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

void GameLogic::OnSelectCountryEvent(const Data::Initial::InitialInfo& info)
{
    // The map comes first: the rivals found their settlements on it, and they read the
    // chosen mode, which the home view has set by now. Battles are reachable before any
    // force can grow hostile.
    Land::LandLogic::OnInit(info);
    Fight::FightLogic::OnInit();
    Player::RegimeLogic::InitRegime();
    Player::AboriginalLogic::InitAboriginal();
    Building::BuildingLogic::OnInit();
    Buff::BuffLogic::OnInit(info);
    Player::PlayerLogic::OnInit();
    if (auto* runner = Common::MainTaskRunner::Instance())
        runner->Start(SwitchEnterGameSync());
}

Engine::Task GameLogic::SwitchEnterGameSync()
{
    UIViews().ShowLoading();
    UIViews().HideView(GameView::Home);
    co_await StepEachFrame(UIViews().ShowViewSync(GameView::Gaming));
    // In a game, open windows darken the map behind them: the colour 9, 12, 14 of 255.
    UIViews().SetModalLayerColor(0.03529412f, 0.047058824f, 0.05490196f, 0.72f);
    // The calendar starts first, so the rivals' and natives' years run from the game
    // clock's own start.
    Time::TimeLogic::OnStart();
    Player::RegimeLogic::StartRegime();
    Player::AboriginalLogic::StartAboriginal();
    // The dialogue window pauses the calendar, so the first month starts when it closes.
    if (const auto* dialogue = Data::StaticData::DialogueMgr().GetDialogueInfo(Common::DialogueType::Start, 0))
        UIWindows().ShowDialogueWindow(dialogue->Dialogue());
    Common::Messenger<>::Broadcast(MessengerEventDef::GAME_START, MessengerMode::DONT_REQUIRE_LISTENER);
    UIViews().HideLoading();
}

void GameLogic::OnDestroyGame()
{
    UIViews().HideView(GameView::Gaming);
    ResetGameState(ResultWindow::Open);
}

} // namespace Kestrola::Vexo::Logic::Game
