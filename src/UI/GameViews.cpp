/*
 * Gives the game logic one place to show and hide its views, load its scene and packages, and
 * switch the loading screen. The two views are created with the single instance and live as long
 * as it does; the other calls pass straight on to the UI manager, the land map, the loading screen
 * or the stage.
 */
#include "UI/GameViews.h"

#include "Engine/Log.h"
#include "Toolkit/Stage.h"
#include "UI/Land/UI_Land_Map.h"
#include "UI/Mode/UI_Mode_Wnd.h"
#include "UI/MainUI/UI_MainUI_Wnd.h"
#include "UI/UIBigLoading.h"
#include "UI/UIFlag.h"
#include "UI/UIMgr.h"

namespace Kestrola::Vexo::UI {

namespace {
constexpr const char* kSeaScene = "sea";
} // namespace

GameViews& GameViews::Instance()
{
    static GameViews instance;
    return instance;
}

GameViews::GameViews()
    : s_ModeView(std::make_unique<Mode::UI_Mode_Wnd>()),
      s_MainUIView(std::make_unique<MainUI::UI_MainUI_Wnd>())
{
}

ViewBase& GameViews::ModeView()
{
    return *s_ModeView;
}

ViewBase& GameViews::MainUIView()
{
    return *s_MainUIView;
}

ViewBase& GameViews::View(Logic::GameView view)
{
    // Any view other than Home means the main UI.
    return view == Logic::GameView::Home ? *s_ModeView : *s_MainUIView;
}

Engine::Task GameViews::ShowViewSync(Logic::GameView view)
{
    return UIMgr::ShowUISync(View(view));
}

void GameViews::HideView(Logic::GameView view)
{
    UIMgr::HideUI(View(view).ViewInfo());
}

Engine::Task GameViews::LoadSceneSync(std::string sceneName)
{
    // The sea is the one scene known here; another name is logged, and the task still finishes
    // normally.
    if (sceneName == kSeaScene)
        Land::UI_Land_Map::Load();
    else
        Engine::Log::Error("GameViews: no scene {}", sceneName);
    co_return;
}

void GameViews::UpdateScenes()
{
    // There is no map to update until the sea has been loaded.
    if (auto* map = Land::UI_Land_Map::Instance())
        map->Update();
}

void GameViews::UnloadScenes()
{
    Land::UI_Land_Map::Unload();
}

Engine::Task GameViews::LoadUISync(std::string pkgName)
{
    return UIMgr::LoadUISync(std::move(pkgName));
}

void GameViews::ShowLoading()
{
    UIBigLoading::Show();
}

void GameViews::HideLoading()
{
    UIBigLoading::Hide();
}

void GameViews::SetModalLayerColor(float r, float g, float b, float a)
{
    // Without a current stage the colour is dropped, not kept for later.
    if (Toolkit::Stage* stage = Toolkit::Stage::Current())
        stage->SetModalLayerColor({r, g, b, a});
}

} // namespace Kestrola::Vexo::UI
