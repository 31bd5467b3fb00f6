/*
 * Runs a strip of boat slots that can be paged, retracted and clicked to select a boat. OnShown
 * takes a weak copy of the fleet and sets the slot count, and RenderListItem fills each slot from
 * that copy, so a change in the fleet's membership appears with the next OnShown. Between
 * showings, the OnRefresh methods update slots in place for the boats they hold. A click is
 * broadcast as a message, while retracting goes to the callback given in OnInit.
 */
#include "UI/Ship/UI_MainUI_BoatCtrl.h"

#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Data/Tips/SystemTips.h"
#include "Logic/Boat/BoatData.h"
#include "Logic/Boat/BoatLogic.h"
#include "Toolkit/ScrollPane.h"
#include "UI/UIWindows.h"

#include <algorithm>
#include <cmath>

namespace Kestrola::Vexo::UI::Ship {

using Common::MessengerEventDef;
using Common::MessengerMode;

UI_MainUI_BoatCtrl::UI_MainUI_BoatCtrl(Toolkit::ObjectPtr root)
{
    UI_MainUI_BoatCtrl::OnCreate(std::move(root));
    if (m_BoatList) {
        // Wired after OnCreate, which has looked up the list and the buttons; a widget missing
        // from the layout is skipped.
        m_BoatList->SetItemRenderer([this](int index, Toolkit::Object& obj) { RenderListItem(index, obj); });
        // OnPageEvent does not update the page buttons itself; they follow the position through
        // this scroll callback.
        if (auto* pane = m_BoatList->GetScrollPane())
            pane->SetOnScroll([this] { RefreshPageBtns(); });
    }
    if (m_PrevBtn)
        m_PrevBtn->OnClick([this](Toolkit::Event&) { OnPageEvent(-1); });
    if (m_NextBtn)
        m_NextBtn->OnClick([this](Toolkit::Event&) { OnPageEvent(1); });
    if (m_DetailBtn)
        m_DetailBtn->OnClick([this](Toolkit::Event&) { OnShowDetailEvent(); });
    if (m_RetractBtn)
        m_RetractBtn->OnClick([this](Toolkit::Event&) { OnRetractListEvent(); });
}

void UI_MainUI_BoatCtrl::OnCreate(Toolkit::ObjectPtr root)
{
    UIBase::OnCreate(std::move(root));
    if (!m_RootComponent)
        return;
    m_BoatList = m_RootComponent->GetChildAs<Toolkit::List>("list");
    m_DetailBtn = m_RootComponent->GetChildAs<Toolkit::Button>("detailBtn");
    m_RetractBtn = m_RootComponent->GetChildAs<Toolkit::Button>("retractBtn");
    m_PrevBtn = m_RootComponent->GetChildAs<Toolkit::Button>("prevBtn");
    m_NextBtn = m_RootComponent->GetChildAs<Toolkit::Button>("nextBtn");
    m_Controller = m_RootComponent->GetController("RetractCtrl");
}

// Stores the callback that OnRetractListEvent calls with the new state, so it belongs before the
// first press of the retract button.
void UI_MainUI_BoatCtrl::OnInit(Common::Callback<bool> retractEvent)
{
    m_RetractEvent = std::move(retractEvent);
}

void UI_MainUI_BoatCtrl::OnShown()
{
    UIBase::OnShown();
    m_AllBoatList.assign(Logic::Boat::BoatLogic::CurAllBoatDataList().begin(),
                         Logic::Boat::BoatLogic::CurAllBoatDataList().end());
    m_CurSelectItem = nullptr;
    if (m_BoatList) {
        m_BoatList->ClearSelection();
        // Three boats still give five slots, the last two empty; eight boats give eight.
        m_BoatList->SetItemCount(std::max(m_ShowMaxNum, static_cast<int>(m_AllBoatList.size())));
    }
    RefreshPageBtns();
}

void UI_MainUI_BoatCtrl::OnHide()
{
    UIBase::OnHide();
    m_AllBoatList.clear();
    // The slot items are kept for reuse, so each must drop its boat here.
    m_dicBoatItemMap.ForEach([](UI_MainUI_BoatItem& item) { item.OnHide(); });
    if (m_BoatList) {
        m_BoatList->SetItemCount(0);
        m_BoatList->ClearSelection();
    }
    m_CurSelectItem = nullptr;
}

void UI_MainUI_BoatCtrl::RenderListItem(int index, Toolkit::Object& obj)
{
    auto& item = m_dicBoatItemMap.Get(obj, [this](Toolkit::ObjectPtr object) {
        return std::make_unique<UI_MainUI_BoatItem>(object, [this](UI_MainUI_BoatItem& clicked) { OnBoatItemClickEvent(clicked); });
    });
    std::shared_ptr<Logic::Boat::BoatData> boat;
    // A slot beyond the last boat, or one whose boat has expired, is passed null and drawn as
    // empty.
    if (index >= 0 && index < static_cast<int>(m_AllBoatList.size()))
        boat = m_AllBoatList[static_cast<size_t>(index)].lock();
    // Must come before RefreshItem: it silently sets the slot's controllers to -1, so that
    // choosing the index again counts as a change. Otherwise a slot going from one boat to another
    // would stay at index 1 and keep showing the first boat's details.
    item.OnHide();
    item.RefreshItem(boat);
}

void UI_MainUI_BoatCtrl::OnBoatItemClickEvent(UI_MainUI_BoatItem& item)
{
    auto boat = item.CurBoatData();
    if (!boat)
        return;
    // A fighting boat takes no orders from here, so the click ends in a tip and no selection is
    // broadcast.
    if (boat->CurBoatState() == Common::BoatState::Fight) {
        UIWindows::ShowFadeTips(Data::Tips::SystemTips::GetTipsContent("Boat_Operate_FightTips"));
        return;
    }
    m_CurSelectItem = &item;
    Common::Messenger<std::shared_ptr<Logic::Boat::BoatData>>::Broadcast(MessengerEventDef::LAND_BOAT_SELECT, boat,
                                                                        MessengerMode::DONT_REQUIRE_LISTENER);
}

void UI_MainUI_BoatCtrl::OnPageEvent(int direction)
{
    auto* pane = m_BoatList ? m_BoatList->GetScrollPane() : nullptr;
    auto first = m_BoatList ? m_BoatList->GetChildAt(0) : nullptr;
    if (!pane || !first)
        return;
    // One slot along, landing on a slot's edge.
    float step = first->Width() + m_BoatList->ColumnGap();
    // Guards the division below against a slot without width.
    if (step <= 0)
        return;
    // Rounds to the nearest slot before moving. With a step of 100 and a position of 230, the
    // nearest slot is 2, so next goes to 300 and previous to 100.
    float slot = std::round(pane->PosX() / step) + static_cast<float>(direction);
    pane->SetPosX(slot * step);
}

void UI_MainUI_BoatCtrl::RefreshPageBtns()
{
    auto* pane = m_BoatList ? m_BoatList->GetScrollPane() : nullptr;
    // Without a scroll pane both values are 0, which hides and disables both buttons. With a
    // maximum of 300 and a position of 300, only the previous button is usable.
    float max = pane ? pane->MaxPosition().x : 0;
    float pos = pane ? pane->PosX() : 0;
    // Shown only while some boats are out of view, each usable while there is more its way.
    for (const auto& [button, more] : {std::pair{m_PrevBtn, pos > 0}, std::pair{m_NextBtn, pos < max}}) {
        if (!button)
            continue;
        button->SetVisible(max > 0);
        button->SetEnabled(more);
    }
}

void UI_MainUI_BoatCtrl::OnShowDetailEvent()
{
    UIWindows::ShowHomeBoatsDetailWindow();
}

void UI_MainUI_BoatCtrl::OnRetractListEvent()
{
    // Flipped before the callback, which therefore receives the new state and not the old one.
    SetRetractState(!m_IsRetract);
    m_RetractEvent(m_IsRetract);
}

// Does not call the retract callback, so the owner can set the state from outside without being
// called back.
void UI_MainUI_BoatCtrl::SetRetractState(bool isRetract)
{
    m_IsRetract = isRetract;
    if (m_Controller)
        m_Controller->SetSelectedIndex(m_IsRetract ? 1 : 0);
}

void UI_MainUI_BoatCtrl::ClearSelectBoatEvent()
{
    m_CurSelectItem = nullptr;
    if (m_BoatList)
        m_BoatList->ClearSelection();
}

void UI_MainUI_BoatCtrl::OnRefreshBoatState()
{
    // Items kept for reuse are visited too; those without a boat are passed over.
    m_dicBoatItemMap.ForEach([](UI_MainUI_BoatItem& item) {
        if (item.CurBoatData())
            item.RefreshState();
    });
}

UI_MainUI_BoatItem* UI_MainUI_BoatCtrl::ItemOf(const std::shared_ptr<Logic::Boat::BoatData>& boat)
{
    UI_MainUI_BoatItem* found = nullptr;
    // The null test matters: empty slots hold no boat either, so a null argument would match the
    // first of them.
    if (boat)
        m_dicBoatItemMap.ForEach([&](UI_MainUI_BoatItem& item) {
            // ForEach goes on after a match, so the test on found keeps the first one.
            if (!found && item.CurBoatData() == boat)
                found = &item;
        });
    return found;
}

// A boat that has no slot in the strip is ignored, as in the fire and target refreshes below.
void UI_MainUI_BoatCtrl::OnRefreshBoatBlood(const std::shared_ptr<Logic::Boat::BoatData>& boat)
{
    if (auto* item = ItemOf(boat))
        item->RefreshBlood();
}

void UI_MainUI_BoatCtrl::OnRefreshBoatFire(const std::shared_ptr<Logic::Boat::BoatData>& boat)
{
    if (auto* item = ItemOf(boat))
        item->RefreshFire();
}

void UI_MainUI_BoatCtrl::OnRefreshBoatTarget(const std::shared_ptr<Logic::Boat::BoatData>& boat)
{
    if (auto* item = ItemOf(boat))
        item->RefreshTarget();
}

} // namespace Kestrola::Vexo::UI::Ship
