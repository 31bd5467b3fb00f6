// The main screen in a busy game: 20 boats under way, 5 battles, a research and a shipyard
// order running. The game is started by clicks on the real screens (headless stage, the
// build's resources), then made busy through the logic. Measured: the screen's per-frame
// update, its tree's layout, one round of the events a busy month sends it (spread over the
// month's 60 frames), and the whole frame for comparison. It prints and never fails.
//
// The resources are read from Res_Android beside the build's bench folder, or from $VEXO_RES.
#include "Backend/Null/NullBackend.h"
#include "Common/GameFunc.h"
#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Engine/Clock.h"
#include "Engine/Log.h"
#include "GameDriver.h"
#include "Logic/Boat/BoatData.h"
#include "Logic/Boat/BoatLogic.h"
#include "Logic/Building/BuildingData.h"
#include "Logic/Building/BuildingListData.h"
#include "Logic/Building/BuildingLogic.h"
#include "Logic/Fight/FightLogic.h"
#include "Logic/Game/GameLogic.h"
#include "Logic/Land/LandLogic.h"
#include "Logic/Player/FightEntry.h"
#include "Logic/Player/ForceLookup.h"
#include "Logic/Player/PlayerLogic.h"
#include "MainLoop.h"
#include "Toolkit/Stage.h"
#include "UI/GameViews.h"
#include "UI/MainUI/UI_MainUI_Wnd.h"
#include "UI/UIBigLoading.h"
#include "UI/UIMgr.h"
#include "UI/ViewBase.h"

#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace Kestrola::Vexo;
using Common::MessengerEventDef;
using Logic::Boat::BoatData;
using Logic::Boat::BoatLogic;

namespace {

std::string ResDir()
{
    if (const char* res = std::getenv("VEXO_RES"); res && *res)
        return res;
    return Common::GameFunc::GetAppDir() + "../Res_Android/";
}

// The busy game, made once for every benchmark of the program.
class BusyGame {
public:
    static BusyGame& Get()
    {
        static BusyGame game;
        return game;
    }

    Engine::ManualClock clock{60};
    Backend::NullFontMetrics fonts;
    std::unique_ptr<Toolkit::Stage> stage;
    std::unique_ptr<MainLoop> loop;
    std::unique_ptr<GameDriver> driver;
    int battles = 0;

    UI::ViewBase& Hud() { return UI::GameViews::Instance().MainUIView(); }

private:
    BusyGame()
    {
        Engine::Log::SetMinimumLevel(Engine::LogLevel::Error);
        if (auto logger = spdlog::get("vexo"))
            logger->set_level(spdlog::level::off);
        Engine::SetClock(&clock);
        Common::GameFunc::s_strBundlePath = ResDir();
        stage = std::make_unique<Toolkit::Stage>(fonts, Toolkit::Vec2{1280, 720});
        loop = std::make_unique<MainLoop>(*stage);
        driver = std::make_unique<GameDriver>(*loop, clock);
        for (int i = 0; i < 600 && (i == 0 || UI::UIBigLoading::IsShowing()); ++i)
            driver->RunFrames(1);
        for (const char* path : {"login.LoginBtn", "view_mode.modeList.mode2", "view_mode.OkBtn",
                                 "SelecMainRegimeWindow.regimeList.regime3", "SelecMainRegimeWindow.startBtn"})
            Click(path);
        driver->RunFrames(60);
        CloseWindows();
        MakeBusy();
        CloseWindows();
        driver->RunFrames(120);
        CloseWindows();
        std::printf("busy game: %zu boats, %zu battles, research %s, shipyard queue %zu\n",
                    BoatLogic::CurAllBoatDataList().size(), Logic::Fight::FightLogic::DicFightLandMap().size(),
                    Logic::Building::BuildingLogic::GetResearchBuilding() ? "running" : "idle",
                    BoatLogic::AllBuildingBoatList().size());
    }

    void Click(const char* path)
    {
        if (!driver->Click(path))
            std::printf("click %s failed\n", path);
    }
    // The game's own popups are closed by their buttons, as a player would.
    void CloseWindows()
    {
        for (int round = 0; round < 20; ++round) {
            bool closed = false;
            for (const char* path : {"DialogueWindow.okBtn", "FightTipWindow.confirmBtn"})
                if (driver->Driver().Find(path) && driver->Click(path).ok) {
                    closed = true;
                    break;
                }
            if (!closed)
                return;
        }
    }
    void MakeBusy()
    {
        Logic::Player::PlayerLogic::OnAddCoinEvent(1'000'000);
        BoatLogic::IncreaseBoatLimitNum(30);
        while (BoatLogic::CurAllBoatDataList().size() < 20)
            BoatLogic::AddNewBoat(std::make_shared<BoatData>(2, BoatLogic::BoatSerial() + 100));
        // Every boat under way: exploring the known lands in turn.
        auto lands = Logic::Land::LandLogic::GetUnlockLandList();
        size_t next = 0;
        for (const auto& boat : BoatLogic::CurAllBoatDataList())
            for (size_t tries = 0; tries < lands.size(); ++tries) {
                const auto& land = lands[next++ % lands.size()];
                if (land->CurLandId() != Logic::Land::LandLogic::CurMainLandId() &&
                    BoatLogic::OnBoatTaskEvent(boat, Common::BoatState::Search, land->CurLandId()))
                    break;
            }
        // Five battles against the natives of the known lands.
        for (const auto& land : Logic::Land::LandLogic::AllLandData()) {
            if (battles == 5)
                break;
            if (auto natives = Logic::Player::AboriginalForces().GetAboriginalData(land->CurLandId()))
                battles += Logic::Player::FightEntry().StartFight(natives, false) ? 1 : 0;
        }
        if (auto* building = Logic::Building::BuildingLogic::BuildingDataList().front()->GetRootBuildingData())
            building->StartResearch();
        for (int i = 0; i < 3; ++i)
            BoatLogic::AddBuildBoatEvent(1, 900);
        Common::Messenger<>::Broadcast(MessengerEventDef::MAP_BUILD_PROGRESS);
    }
};

} // namespace

// What the main screen does every frame: its date (made again only when the month turns).
static void BM_MainScreenOnUpdate(benchmark::State& state)
{
    auto& game = BusyGame::Get();
    for (auto _ : state)
        game.Hud().OnUpdate();
}
BENCHMARK(BM_MainScreenOnUpdate);

// The layout of the main screen's tree (the toolkit's per-frame part for it).
static void BM_MainScreenLayout(benchmark::State& state)
{
    auto& game = BusyGame::Get();
    for (auto _ : state)
        game.Hud().RootComponent()->UpdateLayout();
}
BENCHMARK(BM_MainScreenLayout);

// One round of what a busy month asks of the main screen, through its handlers (the bus
// would reach the chart too): every boat's blood and destination, the states, the battle
// list, the progress bars and the coin. Divide by 60 for a frame's share.
static void BM_MainScreenMonthOfEvents(benchmark::State& state)
{
    auto& game = BusyGame::Get();
    auto& hud = static_cast<UI::MainUI::UI_MainUI_Wnd&>(game.Hud());
    auto* strip = hud.BoatDetailCtrl();
    const auto boats = BoatLogic::CurAllBoatDataList();
    for (auto _ : state) {
        for (const auto& boat : boats) {
            strip->OnRefreshBoatBlood(boat);
            strip->OnRefreshBoatTarget(boat);
        }
        strip->OnRefreshBoatState();
        hud.OnLandFightEvent(0);
        hud.OnRefreshStatus();
        hud.OnRefresCoin();
    }
    benchmark::DoNotOptimize(game.battles);
}
BENCHMARK(BM_MainScreenMonthOfEvents);

// The whole frame of the busy game (logic, every view, the chart, the toolkit), for scale.
static void BM_BusyGameFrame(benchmark::State& state)
{
    auto& game = BusyGame::Get();
    for (auto _ : state)
        game.driver->RunFrames(1);
}
BENCHMARK(BM_BusyGameFrame);

BENCHMARK_MAIN();
