#pragma once
#include "AutoPlay/WorldLoader.h"
#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Data/StaticData.h"
#include "Engine/Input.h"
#include "GlobalRes.h"
#include "Logic/Game/GameLogic.h"
#include "Logic/Game/GameReset.h"
#include "Logic/Land/LandLogic.h"
#include "Support/ProjectPackages.h"
#include "Support/RecordingWindows.h"
#include "Support/UIScope.h"
#include "Support/WholeGame.h"
#include "UI/Land/UI_LandMap_Item.h"
#include "UI/Land/UI_LandMap_Wnd.h"
#include "UI/Land/UI_Land_Map.h"
#include "UI/UIManager.h"

#include <gtest/gtest.h>

namespace Kestrola::Vexo::Testing {

// The chart of the default world on the Null backend, as start-up leaves it at the home
// screen: the map's scene, its package and the common one, the object pool and the scene's
// resources; the logic's windows recorded. A game can be started on it. When it goes,
// the scene, the game and the world go too.
class ChartScope {
public:
    ChartScope()
    {
        ResetCalendar();
        Engine::GetInput().Reset();
        EXPECT_EQ(AutoPlay::LoadWorld(DefaultResDir()), "");
        EXPECT_TRUE(AddProjectPackage("package_common"));
        EXPECT_TRUE(AddProjectPackage("package_map"));
        EXPECT_TRUE(AddProjectPackage("package_game")); // the windows its taps open
        map = &UI::Land::UI_Land_Map::Load();
        Logic::Land::LandLogic::CheckUnlockFog();
        Common::Messenger<>::Broadcast(Common::MessengerEventDef::LAND_MAP_START, Common::MessengerMode::DONT_REQUIRE_LISTENER);
        ui.StepFrames(1);
    }
    ~ChartScope()
    {
        UI::Land::UI_Land_Map::Unload();
        Engine::GetInput().Reset();
        Logic::Game::ResetGameState(Logic::Game::ResultWindow::Closed);
        AutoPlay::UnloadWorld();
    }
    ChartScope(const ChartScope&) = delete;
    ChartScope& operator=(const ChartScope&) = delete;

    // A game for the country on the first mode, entered as the game flow enters it.
    void StartGame(int32_t countryId)
    {
        Logic::Game::GameLogic::SelectMode(Data::StaticData::ModeMgr().AllModeList().front());
        const auto* country = Data::StaticData::InitialMgr().GetInitialById(countryId);
        ASSERT_TRUE(country);
        Logic::Game::GameLogic::OnSelectCountryEvent(*country);
        ASSERT_GE(ui.RunToEnd(Logic::Game::GameLogic::SwitchEnterGameSync()), 0);
        // The opening dialogue pauses the calendar until it closes.
        windows.CloseDialogue();
    }

    UI::Land::UI_LandMap_Wnd& Wnd() const { return *map->LandWnd(); }
    UI::Land::UI_LandMap_Item& Land(int32_t id) const { return *Wnd().LandItem(id); }
    void StepFrames(int frames) { ui.StepFrames(frames); }

    // Frames as the main loop runs them: the logic, the map, then the toolkit. The player
    // closes the year's tips as they come.
    void RunFrames(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            windows.CloseDialogue();
            ui.Screen().Clock().StepFrames(1);
            Logic::Time::TimeLogic::CurLogic().OnUpdate();
            map->Update();
            ui.Stage().Update();
            Common::SingleTaskRunner::UpdateAll();
        }
    }
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds * static_cast<float>(ui.Screen().Clock().Fps()))); }

    GlobalRes res{GlobalRes::SeaScene()};
    UI::UIManager pool;
    UIScope ui;
    RecordingWindows windows;
    UI::Land::UI_Land_Map* map = nullptr;
};

} // namespace Kestrola::Vexo::Testing
