#pragma once
#include "Engine/Task.h"

namespace Kestrola::Vexo {

// The game's global component: the engine's entry points. The main loop calls them at
// their moments: creation, once before the first frame, every frame, focus changes, quit.
class GameMain {
public:
    // Without screens nothing of the UI is prepared or loaded: what the caller installed
    // answers the logic's seams. Without loading the world the caller has loaded it.
    GameMain(bool screens, bool loadWorld) : m_Screens(screens), m_LoadWorld(loadWorld) {}

    // Creation: the loaders, then the UI manager's set-up.
    void Awake();
    // Before the first frame: the start sequence on the global task runner.
    void Start();
    // Every frame: the logic, then the visible views.
    void UpdateLogic();
    void UpdateViews();
    // Losing focus pauses the calendar and gaining it resumes it; before the first frame
    // there is no calendar, and nothing changes.
    void OnApplicationFocus(bool hasFocus);
    // Quit: every view, its package and its windows.
    void OnApplicationQuit();

private:
    void InitGameLoader() const;
    // Behind the loading cover, each inner task one step a frame: tips, tables, UI
    // packages, home; then the channel line, and the cover goes. Without a world to play
    // or a home package the start stops there (see StartFailure).
    static Engine::Task InitLoadSync(bool screens, bool loadWorld);

    bool m_Screens;
    bool m_LoadWorld;
};

} // namespace Kestrola::Vexo
