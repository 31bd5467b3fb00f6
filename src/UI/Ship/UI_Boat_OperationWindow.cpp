/*
 * Turns a press on a boat's popup into an order or the details view. OnShown takes the boat and
 * the position from the BoatOperate passed as the window's data; the three order buttons then meet
 * in OnOrder, which opens the land window with a callback and hides the popup. The chosen land
 * comes back through that callback to SendOrder, which hands the order to BoatLogic. The pressed
 * button is kept in m_CurSelectBtn, and OnHide reads it to decide whether to broadcast.
 */
#include "UI/Ship/UI_Boat_OperationWindow.h"

#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Data/Tips/SystemTips.h"
#include "Logic/Boat/BoatData.h"
#include "Logic/Boat/BoatLogic.h"
#include "Logic/Boat/BoatWorkData.h"
#include "Toolkit/Stage.h"
#include "UI/Ship/BoatOperate.h"
#include "UI/UIPkgNames.h"
#include "UI/UIWindows.h"
#include "UI/WindowHandler.h"
#include "UI/WindowPane.h"

#include <algorithm>

namespace Kestrola::Vexo::UI::Ship {

using Common::BoatState;
using Common::MessengerEventDef;
using Common::MessengerMode;
using Common::OperateType;
using Data::Tips::SystemTips;

namespace {

// GoTo has no case of its own and becomes Sail through the default.
BoatState OrderState(OperateType type)
{
    switch (type) {
    case OperateType::Trade:
        return BoatState::Trade;
    case OperateType::Explore:
        return BoatState::Search;
    default:
        return BoatState::Sail;
    }
}

// The order for the boat it was given for, whatever the window shows by the time it is
// confirmed.
void SendOrder(const std::weak_ptr<Logic::Boat::BoatData>& weakBoat, OperateType type, int32_t landId)
{
    auto boat = weakBoat.lock();
    if (!boat)
        return;
    // OnOrder checks this too, but a battle can begin while the land window is open.
    if (boat->CurBoatState() == BoatState::Fight) {
        UIWindows::ShowFadeTips(SystemTips::GetTipsContent("Boat_Operate_FightTips"));
        return;
    }
    // A boat trading at land 7 and told to trade at 7 stops here; told to explore 7 it goes on,
    // because Search differs from Trade.
    const auto& work = boat->CurWorkData();
    // The order the boat already follows changes nothing and needs no answer.
    if (boat->CurBoatState() == OrderState(type) && work && work->WorkLandId() == landId)
        return;
    if (!Logic::Boat::BoatLogic::OnBoatTaskEvent(boat, OrderState(type), landId))
        UIWindows::ShowFadeTips(SystemTips::GetTipsContent("Boat_Operate_Refused"));
}

} // namespace

UI_Boat_OperationWindow::UI_Boat_OperationWindow() : WindowEx(WindowData(UIPkgNames::PKG_GAMING, true)) {}

void UI_Boat_OperationWindow::OnInit()
{
    auto pane = SetGrownCentredPane(*this, UIPkgNames::PKG_GAMING, "BoatOperationWindow");
    if (!pane)
        return;
    WindowEx::OnInit();
    m_GoToBtn = BindClick<Toolkit::Button>(*pane, "goToBtn", *this, &UI_Boat_OperationWindow::OnGoToEvent);
    m_TradeBtn = BindClick<Toolkit::Button>(*pane, "tradeBtn", *this, &UI_Boat_OperationWindow::OnTradeEvent);
    m_DetailBtn = BindClick<Toolkit::Button>(*pane, "detailBtn", *this, &UI_Boat_OperationWindow::OnDetailEvent);
    m_ExploreBtn = BindClick<Toolkit::Button>(*pane, "exploreBtn", *this, &UI_Boat_OperationWindow::OnExploreEvent);
}

void UI_Boat_OperationWindow::PlaceBeside(Toolkit::Vec2 pos)
{
    // Centred over the point, above it, and kept on the screen.
    const Toolkit::Vec2 size = Size() * Scale();
    // With a 200 by 100 popup and the point at (50, 300) this gives (-50, 200), and the clamp
    // below moves x to 0.
    Toolkit::Vec2 at{pos.x - size.x / 2, pos.y - size.y};
    if (Toolkit::Stage* stage = Toolkit::Stage::Current()) {
        // The inner max keeps the upper bound from falling below 0 when the popup is larger than
        // the stage; std::clamp needs its bounds in order.
        at.x = std::clamp(at.x, 0.0f, std::max(0.0f, stage->Size().x - size.x));
        at.y = std::clamp(at.y, 0.0f, std::max(0.0f, stage->Size().y - size.y));
    }
    SetPosition(at);
}

void UI_Boat_OperationWindow::OnShown()
{
    WindowEx::OnShown();
    const auto* data = DataAs<std::shared_ptr<BoatOperate>>();
    if (!data || !*data)
        return;
    PlaceBeside((*data)->Pos());
    m_CurBoatData = (*data)->BoatData();
}

void UI_Boat_OperationWindow::Press(const std::shared_ptr<Toolkit::Button>& button)
{
    if (m_CurSelectBtn)
        m_CurSelectBtn->SetSelected(false);
    m_CurSelectBtn = button;
}

void UI_Boat_OperationWindow::OnOrder(const std::shared_ptr<Toolkit::Button>& button, OperateType type)
{
    Press(button);
    auto boat = m_CurBoatData.lock();
    if (!boat)
        return;
    if (boat->CurBoatState() == BoatState::Fight) {
        UIWindows::ShowFadeTips(SystemTips::GetTipsContent("Boat_Operate_FightTips"));
        return;
    }
    m_CurOperateType = type;
    // The callback captures the boat and type by value instead of this window, so reopening the
    // popup for another boat leaves a pending order unchanged, and the weak pointer does not keep
    // the boat alive.
    std::weak_ptr<Logic::Boat::BoatData> weakBoat = boat;
    UIWindows::ShowBoatOperationSpcifyWindow(boat, type, [weakBoat, type](int32_t landId) { SendOrder(weakBoat, type, landId); });
    Hide();
}

void UI_Boat_OperationWindow::ConfirmEvent(int32_t landId)
{
    SendOrder(m_CurBoatData, m_CurOperateType, landId);
}

void UI_Boat_OperationWindow::OnGoToEvent()
{
    OnOrder(m_GoToBtn, OperateType::GoTo);
}

void UI_Boat_OperationWindow::OnTradeEvent()
{
    OnOrder(m_TradeBtn, OperateType::Trade);
}

void UI_Boat_OperationWindow::OnExploreEvent()
{
    OnOrder(m_ExploreBtn, OperateType::Explore);
}

void UI_Boat_OperationWindow::OnDetailEvent()
{
    Press(m_DetailBtn);
    auto boat = m_CurBoatData.lock();
    if (!boat)
        return;
    UIWindows::ShowBoatDetailWindow(boat, false);
    Hide();
}

void UI_Boat_OperationWindow::OnHide()
{
    WindowEx::OnHide();
    // Both broadcasts go out when no button was pressed since the last hide. OnOrder and
    // OnDetailEvent hide the popup after Press, so handing over to the next window skips them.
    if (!m_CurSelectBtn) {
        Common::Messenger<>::Broadcast(MessengerEventDef::LAND_CLEAR_LINE, MessengerMode::DONT_REQUIRE_LISTENER);
        Common::Messenger<>::Broadcast(MessengerEventDef::BOAT_SELECT_CANCEL, MessengerMode::DONT_REQUIRE_LISTENER);
        return;
    }
    m_CurSelectBtn->SetSelected(false);
    m_CurSelectBtn.reset();
}

} // namespace Kestrola::Vexo::UI::Ship
