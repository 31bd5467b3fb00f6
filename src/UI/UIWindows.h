#pragma once
#include "Common/Callback.h"
#include "Common/Enums.h"
#include "Toolkit/Backend.h"
#include "Toolkit/Window.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Kestrola::Vexo::Logic::Boat {
class BoatData;
}
namespace Kestrola::Vexo::Logic::Building {
class BuildingData;
}
namespace Kestrola::Vexo::Logic::Fight {
class FightTips;
}
namespace Kestrola::Vexo::Logic::Land {
class LandData;
}
namespace Kestrola::Vexo::Logic::Player {
class RoleData;
}

namespace Kestrola::Vexo::UI {

class FadeTipWindow;
namespace Mode {
class UI_Login_Window;
class UI_Mode_SelectRegimeWindow;
} // namespace Mode
namespace Ship {
class SellBoatData;
class UI_AddCannon_Window;
class UI_Boat_DetailWindow;
class UI_Boat_OperationSpecifyWindow;
class UI_Boat_OperationWindow;
class UI_BuildBoat_Window;
class UI_MainUI_BoatsDetailWindow;
class UI_SellBoat_ConfirmWindow;
} // namespace Ship

// The factory and registry of the game's windows: one show operation per kind of window,
// which makes the window on first use, hands it its data and shows it; the count of open
// game windows; and the teardown of a package's windows. It also answers the logic's
// window requests (installed by Prepare).
class UIWindows {
public:
    // A full-screen window hosting something the game draws itself.
    class CommonWindow;

    // Once, from UIMgr::Prepare: the modal layer colour of a game, Escape for the top window
    // (in a game with none, the quit question), the speed keys,
    // and the logic's window seam.
    static void Prepare();

    // Registers a window under its package (the pause flag is the window's own business).
    static void AddWindow(const std::string& packageName, Toolkit::WindowPtr win, bool isPauseTime);
    static void AddWindow(const std::string& packageName, Toolkit::WindowPtr win);
    // Each returns the count before the change.
    static int Increase();
    static int decrease();
    static int CurShowWindowCount() { return s_CurShowWindowCount; }
    static void CurShowWindowCount(int count) { s_CurShowWindowCount = count; }

    // The windows of "package_map", "package_game" or "package_common"; nothing for others.
    static void DestroyWindow(const std::string& pkgName);
    static void DestroyMap();
    static void DestroyGame();
    static void DestoryCommon();
    // Hides, disposes and unregisters every window of the package, in order.
    static void DestroyPackage(const std::string& pkgName);

    // Shows a window (as a popup or a window), hiding it first when it is open so that its
    // OnShown runs again with new data. With keepCount the open-window count is held through
    // the hide and the show, so neither end of the count is reached on the way.
    static void ReShowWindow(const Toolkit::WindowPtr& window, bool asPopup, bool keepCount);

    // A floating tip; a second tip cuts the first short without its showOver.
    static void ShowFadeTips(const std::string& tip, Common::Callback<> showOver = {});
    static void ShowTipsBoxWindow(std::shared_ptr<Toolkit::IDrawable> canvasObj);
    static void HideTipsBoxWindow();
    static void ShowLoginWindow();
    // The country choice; backEvent runs when it closes other than by starting a game.
    static void ShowSelectRegimeWindow(Common::Callback<> backEvent);

    // The game's windows (UIWindowsGame.cpp), each made on first use and kept for the
    // process.
    static void ShowResultWindow(Common::Callback<> complete);
    static void ShowDialogueWindow(const std::string& dialogue);
    static void ShowFightTipsWindow(const std::shared_ptr<Logic::Fight::FightTips>& fight);
    // Shown again for another land while open, with the open-window count kept.
    static void ShowLandDetailWindow(const std::shared_ptr<Logic::Land::LandData>& land);
    static void ShowHostilityListWindow(const std::shared_ptr<Logic::Land::LandData>& landData);
    static void ShowShipInfoWindow(const std::shared_ptr<Logic::Player::RoleData>& role);
    static void ShowBuildingWindow();
    static void ShowBuildingReaearchWindow(Logic::Building::BuildingData* buildingData, Common::Callback<> callback,
                                           Common::Callback<> refreshCallback);
    // One record serves every advert: each offer refills it; complete runs once the advert
    // has been watched.
    static void ShowAdWindow(Common::AdType eType, Common::Callback<> complete);

    // The fleet's windows (UIWindowsFleet.cpp), registered under the game package: made on
    // first use, made anew after the package's windows are destroyed.
    static void ShowBuildBoatWindwo();
    static void ShowHomeBoatsDetailWindow();
    static void ShowSellBoatConfirm(const std::shared_ptr<Logic::Boat::BoatData>& boat, Common::Callback<> cancelEvent,
                                    Common::Callback<> sellEvent);
    static void ShowAddCannonWindow(Common::Callback<> AddCannnonEvent, const std::shared_ptr<Logic::Boat::BoatData>& boat);
    // pos: the stage point beside the boat's marker; the popup sits above it.
    static void ShowBoatOperationWindow(const std::shared_ptr<Logic::Boat::BoatData>& boat, Toolkit::Vec2 pos);
    static void ShowBoatOperationSpcifyWindow(const std::shared_ptr<Logic::Boat::BoatData>& boat, Common::OperateType eType,
                                              Common::Callback<int32_t> confirmEvent);
    static void ShowBoatDetailWindow(const std::shared_ptr<Logic::Boat::BoatData>& boat, bool isEnemy);

    static const std::vector<Toolkit::WindowPtr>& WindowList() { return s_WindowList; }
    // The registered windows of a package; empty when it has none.
    static std::vector<Toolkit::WindowPtr> PackageWindows(const std::string& pkgName);

private:
    // Disposed with the game package: the next show makes them anew.
    static void ForgetFleetWindows();

    static inline std::vector<Toolkit::WindowPtr> s_WindowList;
    // In the order the packages registered their first window.
    static inline std::vector<std::pair<std::string, std::vector<Toolkit::WindowPtr>>> s_dicWindow;
    static inline int s_CurShowWindowCount = 0;
    static inline std::shared_ptr<FadeTipWindow> m_FadeTipWin;
    static inline std::shared_ptr<CommonWindow> s_TipsBoxWindow;
    static inline std::shared_ptr<Mode::UI_Login_Window> s_LoginWindow;
    static inline std::shared_ptr<Mode::UI_Mode_SelectRegimeWindow> s_SelectRegimeWindow;
    static inline std::shared_ptr<Ship::UI_BuildBoat_Window> s_BuildBoatWindow;
    static inline std::shared_ptr<Ship::UI_MainUI_BoatsDetailWindow> s_HomeBoatsDetailWindow;
    static inline std::shared_ptr<Ship::UI_SellBoat_ConfirmWindow> s_SellBoatConfirmWindow;
    static inline std::shared_ptr<Ship::SellBoatData> s_SellBoatData;
    static inline std::shared_ptr<Ship::UI_AddCannon_Window> s_AddCannonWindow;
    static inline std::shared_ptr<Ship::UI_Boat_OperationWindow> s_BoatOperationWindow;
    static inline std::shared_ptr<Ship::UI_Boat_OperationSpecifyWindow> s_BoatOperationSpecifyWindow;
    static inline std::shared_ptr<Ship::UI_Boat_DetailWindow> s_SingleBoatDetailWindow;
};

} // namespace Kestrola::Vexo::UI
