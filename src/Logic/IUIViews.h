#pragma once
#include "Engine/Task.h"

#include <string>

namespace Kestrola::Vexo::Logic {

// The two full-screen views the game flow moves between.
enum class GameView { Home, Gaming };

// What the game flow asks of the screens: the full-screen views, the loading cover and
// the colour of the layer behind modal windows. Like the windows, the logic never
// includes a screen: the UI layer installs its implementation at start-up.
class IUIViews {
public:
    virtual ~IUIViews() = default;
    // Loads the view's package, creates the view once and shows it.
    virtual Engine::Task ShowViewSync(GameView view) = 0;
    virtual void HideView(GameView view) = 0;
    // Loads a scene beside the ones loaded ("sea": the land map), a step a frame until done.
    virtual Engine::Task LoadSceneSync(std::string sceneName) = 0;
    // Makes sure a UI package is loaded and registered.
    virtual Engine::Task LoadUISync(std::string pkgName) = 0;
    virtual void ShowLoading() = 0;
    virtual void HideLoading() = 0;
    // Components from 0 to 1.
    virtual void SetModalLayerColor(float r, float g, float b, float a) = 0;
};

// The installed views; with none installed, requests are logged and dropped.
IUIViews& UIViews();
void SetUIViews(IUIViews* views);

} // namespace Kestrola::Vexo::Logic
