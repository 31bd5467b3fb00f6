#pragma once

namespace Kestrola::Vexo::UI {

// The four UI packages.
struct UIPkgNames {
    // Shared components: tips window, boat icons, national emblems, common windows.
    static constexpr const char* PKG_COMMON = "package_common";
    // The in-game main screen and every in-game window.
    static constexpr const char* PKG_GAMING = "package_game";
    // The land map and all its markers.
    static constexpr const char* PKG_MAP = "package_map";
    // The home (mode selection) screen, the regime selection window, the login window.
    static constexpr const char* PKG_HOME = "package_home";
};

} // namespace Kestrola::Vexo::UI
