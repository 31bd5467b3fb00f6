// The show operations of the game's windows: the result, dialogue, battle tips, land
// detail, building, hostility, ship information and advert windows. None is registered
// under its package: each is made on first use and kept for the process.
#include "Logic/Fight/FightTips.h"
#include "Logic/Land/LandData.h"
#include "Logic/Player/RoleData.h"
#include "Toolkit/Stage.h"
#include "UI/Ad/UI_Ad_Window.h"
#include "UI/Building/BuildingReaearchData.h"
#include "UI/Building/UI_BuildingReaearch_Window.h"
#include "UI/Building/UI_Building_Window.h"
#include "UI/Fight/UI_Fight_TipsWindow.h"
#include "UI/Land/UI_Land_DetailWindow.h"
#include "UI/Ship/UI_HostilityList_Window.h"
#include "UI/Ship/UI_ShipInfo_Window.h"
#include "UI/UIWindow/UI_Dialogue_Window.h"
#include "UI/UIWindow/UI_Result_Window.h"
#include "UI/UIWindows.h"

namespace Kestrola::Vexo::UI {

namespace {

// Fills the given pointer on the first call and hands back the same window on later ones. The
// pointer comes in by reference so that the new window lands in the caller's static; with a copy
// the static would stay empty and every call would make another window.
template <typename T>
T& Made(std::shared_ptr<T>& window)
{
    if (!window)
        window = std::make_shared<T>();
    return *window;
}

std::shared_ptr<UIWindow::UI_Result_Window> s_ResultWindow;
std::shared_ptr<UIWindow::UI_Dialogue_Window> s_DialogueWindow;
std::shared_ptr<Fight::UI_Fight_TipsWindow> s_FightTipsWindow;
std::shared_ptr<Land::UI_Land_DetailWindow> s_LandDetailWindow;
std::shared_ptr<Ship::UI_HostilityList_Window> s_HostilityListWindow;
std::shared_ptr<Ship::UI_ShipInfo_Window> s_ShipInfoWindow;
std::shared_ptr<Building::UI_Building_Window> s_BuildingWindow;
std::shared_ptr<Building::UI_BuildingReaearch_Window> s_BuildingReaearchWindow;
std::shared_ptr<Ad::UI_Ad_Window> s_AdWindow;
std::shared_ptr<Ad::AdData> s_AdData;

// With no current stage the request is dropped silently, although the window has been made and
// given its data by then.
void ShowPopup(const Toolkit::WindowPtr& window)
{
    if (Toolkit::Stage* stage = Toolkit::Stage::Current())
        stage->ShowPopup(window);
}

} // namespace

void UIWindows::ShowResultWindow(Common::Callback<> complete)
{
    // The data goes in before Show, so the window already has its callback when it opens.
    auto& window = Made(s_ResultWindow);
    window.SetData(std::move(complete));
    window.Show();
}

void UIWindows::ShowDialogueWindow(const std::string& dialogue)
{
    auto& window = Made(s_DialogueWindow);
    window.SetData(dialogue);
    window.Show();
}

void UIWindows::ShowFightTipsWindow(const std::shared_ptr<Logic::Fight::FightTips>& fight)
{
    Made(s_FightTipsWindow).SetData(fight);
    ShowPopup(s_FightTipsWindow);
}

void UIWindows::ShowLandDetailWindow(const std::shared_ptr<Logic::Land::LandData>& land)
{
    // Only a land the player knows has a state to show.
    if (!land)
        return;
    Made(s_LandDetailWindow).SetData(land);
    ReShowWindow(s_LandDetailWindow, false, true);
}

void UIWindows::ShowHostilityListWindow(const std::shared_ptr<Logic::Land::LandData>& landData)
{
    // A null land returns before Made, so the call neither creates the window nor touches the data
    // of one made earlier.
    if (!landData)
        return;
    Made(s_HostilityListWindow).SetData(landData);
    ReShowWindow(s_HostilityListWindow, true, false);
}

void UIWindows::ShowShipInfoWindow(const std::shared_ptr<Logic::Player::RoleData>& role)
{
    if (!role)
        return;
    Made(s_ShipInfoWindow).SetData(role);
    ReShowWindow(s_ShipInfoWindow, true, false);
}

void UIWindows::ShowBuildingWindow()
{
    // There is no data to set, so the returned reference is ignored. The call is there to fill
    // s_BuildingWindow, which would otherwise still be empty at the first ReShowWindow.
    Made(s_BuildingWindow);
    ReShowWindow(s_BuildingWindow, true, false);
}

void UIWindows::ShowBuildingReaearchWindow(Logic::Building::BuildingData* buildingData, Common::Callback<> callback,
                                            Common::Callback<> refreshCallback)
{
    // Both callbacks are moved because this is their last use. Mind the order: buildingData comes
    // first among the parameters but last in the data object.
    Made(s_BuildingReaearchWindow)
        .SetData(Building::BuildingReaearchData(std::move(callback), std::move(refreshCallback), buildingData));
    ReShowWindow(s_BuildingReaearchWindow, true, false);
}

void UIWindows::ShowAdWindow(Common::AdType eType, Common::Callback<> complete)
{
    // One AdData object serves all calls. The first call constructs it; a later one overwrites
    // both the type and the callback in place, so a holder of the shared pointer sees the new
    // request. Only one branch runs, so the callback is moved once.
    if (!s_AdData) {
        s_AdData = std::make_shared<Ad::AdData>(eType, std::move(complete));
    } else {
        s_AdData->SetEType(eType);
        s_AdData->SetComplete(std::move(complete));
    }
    Made(s_AdWindow).SetData(s_AdData);
    ShowPopup(s_AdWindow);
}

} // namespace Kestrola::Vexo::UI
