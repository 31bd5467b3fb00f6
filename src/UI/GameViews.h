#pragma once
#include "Logic/IUIViews.h"

#include <memory>

namespace Kestrola::Vexo::UI {

class ViewBase;

// The views the game flow moves between, each made once for the life of the process, and
// the flow's requests for them, the loading cover and the modal layer.
class GameViews final : public Logic::IUIViews {
public:
    static GameViews& Instance();

    Engine::Task ShowViewSync(Logic::GameView view) override;
    void HideView(Logic::GameView view) override;
    // "sea": the land map's scene, loaded once and kept until UnloadScenes.
    Engine::Task LoadSceneSync(std::string sceneName) override;
    Engine::Task LoadUISync(std::string pkgName) override;
    void ShowLoading() override;
    void HideLoading() override;
    void SetModalLayerColor(float r, float g, float b, float a) override;

    // Every frame, after the views: the loaded scenes.
    void UpdateScenes();
    // At quit: the scenes go.
    void UnloadScenes();

    // The home view (VIEW_HOME) and the in-game main view (VIEW_GAMING).
    ViewBase& ModeView();
    ViewBase& MainUIView();

private:
    GameViews();
    ViewBase& View(Logic::GameView view);

    std::unique_ptr<ViewBase> s_ModeView;
    std::unique_ptr<ViewBase> s_MainUIView;
};

} // namespace Kestrola::Vexo::UI
