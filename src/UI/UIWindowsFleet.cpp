/*
 * Makes, fills and shows the fleet's windows. Every show function gets its window through Made,
 * passes in any data and only then shows it, so the data is in place when the window opens. The
 * slots are tied to the game package's teardown: once its windows are disposed, ForgetFleetWindows
 * empties them and the next show builds new ones. The two order windows go through ReShowWindow to
 * pick up new data while open; the others are shown directly as popups.
 */
#include "Logic/Boat/BoatData.h"
#include "Toolkit/Stage.h"
#include "UI/Ship/BoatOperate.h"
#include "UI/Ship/SellBoatData.h"
#include "UI/Ship/UI_AddCannon_Window.h"
#include "UI/Ship/UI_Boat_DetailWindow.h"
#include "UI/Ship/UI_Boat_OperationSpecifyWindow.h"
#include "UI/Ship/UI_Boat_OperationWindow.h"
#include "UI/Ship/UI_BuildBoat_Window.h"
#include "UI/Ship/UI_MainUI_BoatsDetailWindow.h"
#include "UI/Ship/UI_SellBoat_ConfirmWindow.h"
#include "UI/UIPkgNames.h"
#include "UI/UIWindows.h"

namespace Kestrola::Vexo::UI {

namespace {

// The window of that slot, made and registered under the game package on first use.
template <typename W>
W& Made(std::shared_ptr<W>& slot)
{
    if (!slot) {
        slot = std::make_shared<W>();
        UIWindows::AddWindow(UIPkgNames::PKG_GAMING, slot);
    }
    // The reference is good only while the slot holds the window, so use it within one show call
    // and do not store it.
    return *slot;
}

void ShowAsPopup(const Toolkit::WindowPtr& window)
{
    if (Toolkit::Stage* stage = Toolkit::Stage::Current())
        stage->ShowPopup(window);
    else
        window->Show();
}

} // namespace

// Only drops references, so it must run after DestroyPackage has hidden and disposed the windows.
// s_SellBoatData is left alone because ShowSellBoatConfirm replaces it when it finds its window
// slot empty.
void UIWindows::ForgetFleetWindows()
{
    s_BuildBoatWindow.reset();
    s_SellBoatConfirmWindow.reset();
    s_AddCannonWindow.reset();
    s_BoatOperationWindow.reset();
    s_BoatOperationSpecifyWindow.reset();
    s_HomeBoatsDetailWindow.reset();
    s_SingleBoatDetailWindow.reset();
}

void UIWindows::ShowBuildBoatWindwo()
{
    Made(s_BuildBoatWindow);
    ShowAsPopup(s_BuildBoatWindow);
}

void UIWindows::ShowHomeBoatsDetailWindow()
{
    Made(s_HomeBoatsDetailWindow);
    ShowAsPopup(s_HomeBoatsDetailWindow);
}

void UIWindows::ShowSellBoatConfirm(const std::shared_ptr<Logic::Boat::BoatData>& boat, Common::Callback<> cancelEvent,
                                    Common::Callback<> sellEvent)
{
    // This test must come before Made, which fills the slot: afterwards it would never be true,
    // and the first call would use a null s_SellBoatData.
    if (!s_SellBoatConfirmWindow)
        s_SellBoatData = std::make_shared<Ship::SellBoatData>();
    auto& window = Made(s_SellBoatConfirmWindow);
    // One record serves every sale made with this window, so both callbacks and the boat are
    // replaced on each call.
    s_SellBoatData->RefreshItem(boat, std::move(cancelEvent), std::move(sellEvent));
    window.SetData(s_SellBoatData);
    ShowAsPopup(s_SellBoatConfirmWindow);
}

void UIWindows::ShowAddCannonWindow(Common::Callback<> AddCannnonEvent, const std::shared_ptr<Logic::Boat::BoatData>& boat)
{
    auto& window = Made(s_AddCannonWindow);
    window.SetConfrimEvent(std::move(AddCannnonEvent));
    window.SetCurBoatData(boat);
    ShowAsPopup(s_AddCannonWindow);
}

void UIWindows::ShowBoatOperationWindow(const std::shared_ptr<Logic::Boat::BoatData>& boat, Toolkit::Vec2 pos)
{
    auto& window = Made(s_BoatOperationWindow);
    window.SetData(std::make_shared<Ship::BoatOperate>(boat, pos));
    // The popup may still be open for another boat; hiding it first lets it open again with the
    // new boat and position. The count is not held here.
    ReShowWindow(s_BoatOperationWindow, true, false);
}

void UIWindows::ShowBoatOperationSpcifyWindow(const std::shared_ptr<Logic::Boat::BoatData>& boat, Common::OperateType eType,
                                              Common::Callback<int32_t> confirmEvent)
{
    auto& window = Made(s_BoatOperationSpecifyWindow);
    window.SetData(std::make_shared<Ship::OperateSpecifyData>(boat, eType, std::move(confirmEvent)));
    // The map stays usable under it, so another boat's order may come while it is open:
    // shown again, it takes the new order instead of keeping the first one's boat.
    ReShowWindow(s_BoatOperationSpecifyWindow, false, false);
}

void UIWindows::ShowBoatDetailWindow(const std::shared_ptr<Logic::Boat::BoatData>& boat, bool isEnemy)
{
    auto& window = Made(s_SingleBoatDetailWindow);
    window.SetData(boat);
    // One window serves both own and enemy boats, so the flag is set on every call and does not
    // carry over.
    window.SetIsEnemyBoat(isEnemy);
    ShowAsPopup(s_SingleBoatDetailWindow);
}

} // namespace Kestrola::Vexo::UI
