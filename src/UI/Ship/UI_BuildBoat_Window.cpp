/*
 * Lets the player choose a boat type, pay for it and cancel queued orders. Choosing a type, by
 * click or by OnShown's default, stores it weakly in m_CurSelectBoatData and fills the details
 * through OnRefreshSelectEvent. The build button reads the same selection, takes the coins and
 * adds a queue row. Cancelling takes the order out of BoatLogic at once, but its row stays in
 * m_BuildBoatList until its transition ends and OnBuildingItemGone removes it. OnShown and OnHide
 * are a pair: one registers the coin listener and fills both lists, the other undoes this.
 */
#include "UI/Ship/UI_BuildBoat_Window.h"

#include "Common/EnumTraits.h"
#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Common/SafeConvert.h"
#include "Data/Boat/BoatInfo.h"
#include "Data/Tips/SystemTips.h"
#include "Engine/Log.h"
#include "Logic/Boat/BoatBaseData.h"
#include "Logic/Boat/BoatLogic.h"
#include "Logic/Boat/BuildingBoatData.h"
#include "Logic/Buff/BuffData.h"
#include "Logic/Buff/BuffLogic.h"
#include "Logic/Player/PlayerLogic.h"
#include "UI/Ship/BoatUnlockHint.h"
#include "UI/UIPkgNames.h"
#include "UI/UIWindows.h"
#include "UI/WindowHandler.h"
#include "UI/WindowPane.h"

#include <algorithm>
#include <utility>

namespace Kestrola::Vexo::UI::Ship {

using Common::BoatAttr;
using Data::Tips::SystemTips;
using Logic::Boat::BoatLogic;

UI_BuildBoat_Window::UI_BuildBoat_Window() : WindowEx(WindowData(UIPkgNames::PKG_GAMING, true))
{
    // Kept as a member so that AddListener and RemoveListener are given the same callback.
    m_OnCoinChange = Common::Callback<>::WithToken(this, [this] { RefreshCost(); });
}

void UI_BuildBoat_Window::OnInit()
{
    auto pane = SetGrownCentredPane(*this, UIPkgNames::PKG_GAMING, "BuildBoatWindow");
    if (!pane)
        return;
    m_SelectedCtrl = pane->GetController("SelectCtrl");
    if ((m_BoatList = pane->GetChildAs<Toolkit::List>("boatList")))
        m_BoatList->SetItemRenderer([this](int index, Toolkit::Object& obj) { RenderListBoatItem(index, obj); });
    m_BuildingBoatList = pane->GetChildAs<Toolkit::List>("buildingList");
    // The enum's names double as the child names. Both ends of the range count, Fire is left out,
    // and an attribute without a text field gets no map entry, so the later loop needs no null
    // check.
    for (auto attr = Common::Underlying(BoatAttr::Speed); attr <= Common::Underlying(BoatAttr::Fight); ++attr) {
        auto eAttr = static_cast<BoatAttr>(attr);
        if (eAttr == BoatAttr::Fire)
            continue;
        if (auto text = pane->GetChildAs<Toolkit::TextField>(Common::EnumName(eAttr)))
            m_dicBoatAttrTextMap[eAttr] = text;
    }
    m_TextSpendTime = pane->GetChildAs<Toolkit::TextField>("spendTime");
    m_TextCostMoney.Bind(pane->GetChildAs<Toolkit::TextField>("cost"));
    m_QueueHint = pane->GetChild("queueEmpty");
    m_LockHint = pane->GetChildAs<Toolkit::TextField>("lockHint");
    m_BuildBtn = BindClick<Toolkit::Button>(*pane, "buildBtn", *this, &UI_BuildBoat_Window::OnSelectBoatBuildEvent);
    WindowEx::OnInit();
}

void UI_BuildBoat_Window::OnShown()
{
    WindowEx::OnShown();
    // The cost's colour follows the purse while the window is open (builds, refunds).
    if (!std::exchange(m_ListensToCoin, true))
        Common::Messenger<>::AddListener(Common::MessengerEventDef::REFRESH_COIN, m_OnCoinChange);
    const auto& catalogue = BoatLogic::AllBoatTypeBaseList();
    m_AllBoatList.assign(catalogue.begin(), catalogue.end());
    if (m_BoatList)
        m_BoatList->SetItemCount(static_cast<int>(m_AllBoatList.size()));
    m_AllBuildingBoatList = BoatLogic::AllBuildingBoatList();
    for (const auto& entry : m_AllBuildingBoatList)
        AddBuildingBoat(entry);
    RefreshQueueHint();
    // The buildable type with the highest id, the first in list order among equal ids.
    int best = -1;
    // Ids 3, 5 (locked), 4, 4 give index 2: the locked 5 is skipped and the second 4 is not
    // greater than the first.
    for (size_t i = 0; i < catalogue.size(); ++i)
        if (catalogue[i]->IsOpen() && (best < 0 || catalogue[i]->CurBoatId() > catalogue[static_cast<size_t>(best)]->CurBoatId()))
            best = static_cast<int>(i);
    if (best >= 0) {
        if (m_BoatList)
            m_BoatList->SetSelectedIndex(best);
        OnSelectBoatEvent(catalogue[static_cast<size_t>(best)]);
    }
}

void UI_BuildBoat_Window::RenderListBoatItem(int index, Toolkit::Object& obj)
{
    auto& item = m_dicBoatMap.Get(obj, [this](Toolkit::ObjectPtr object) {
        return std::make_unique<UI_BuildBoat_BoatItem>(
            object, [this](std::shared_ptr<Logic::Boat::BoatBaseData> boat) { OnSelectBoatEvent(std::move(boat)); });
    });
    // An index outside the list, or an entry that no longer exists, reaches the row as null, which
    // clears what its click would choose.
    bool inList = index >= 0 && index < static_cast<int>(m_AllBoatList.size());
    item.RefreshItem(inList ? m_AllBoatList[static_cast<size_t>(index)].lock() : nullptr);
}

void UI_BuildBoat_Window::OnSelectBoatEvent(std::shared_ptr<Logic::Boat::BoatBaseData> boat)
{
    m_CurSelectBoatData = boat;
    if (m_SelectedCtrl)
        m_SelectedCtrl->SetSelectedIndex(1);
    OnRefreshSelectEvent();
}

uint64_t UI_BuildBoat_Window::BuildingBoatCoinBuff(int32_t coin)
{
    const auto* buff = Logic::Buff::BuffLogic::GetBuffData(static_cast<int32_t>(Common::BuffType::BuildingBoatCoin));
    if (!buff)
        return Common::SaturateInt<uint64_t>(coin);
    int32_t result = buff->BuildingBoatCoin(coin);
    Engine::Log::Debug("造船花费减少Buff 当前={}buff减少后={}", coin, result);
    // A plain cast would turn a result of -1 into a huge price, hence the saturating conversion.
    return Common::SaturateInt<uint64_t>(result);
}

void UI_BuildBoat_Window::OnRefreshSelectEvent()
{
    auto boat = m_CurSelectBoatData.lock();
    if (!boat || !boat->CurBoatInfo()) {
        Engine::Log::Error("UI_BuildBoat_Window OnChangeSelectEvent selectBoatData is null");
        return;
    }
    const auto& map = boat->AttributeMap();
    // An attribute the type lacks is shown as 0 instead of keeping the previous type's value.
    for (const auto& [attr, text] : m_dicBoatAttrTextMap)
        text->SetText(SystemTips::GetTipsContent("Boat_Attr_" + Common::EnumName(attr)) +
                      (map.Contains(attr) ? std::to_string(map.Get(attr)) : "0"));
    if (m_TextSpendTime)
        m_TextSpendTime->SetText(SystemTips::GetTipsContent(
            "BuildBoat_SpendTime", {std::to_string(BoatLogic::BuildingBoatBuff(boat->CurBoatInfo()->SpendTime()))}));
    RefreshCost();
    if (m_BuildBtn)
        m_BuildBtn->SetVisible(boat->IsOpen());
    if (m_LockHint) {
        m_LockHint->SetVisible(!boat->IsOpen());
        m_LockHint->SetText(boat->IsOpen() ? std::string() : BoatUnlockHint(boat->CurBoatId()));
    }
}

void UI_BuildBoat_Window::RefreshCost()
{
    auto boat = m_CurSelectBoatData.lock();
    // REFRESH_COIN can arrive while no type is chosen, for example when none is open.
    if (!boat || !boat->CurBoatInfo())
        return;
    // OnSelectBoatBuildEvent computes the price in the same way, so the shown and charged amounts
    // agree while the buff is unchanged.
    const uint64_t cost = BuildingBoatCoinBuff(boat->CurBoatInfo()->Price());
    m_TextCostMoney.Show(std::to_string(cost), cost);
}

void UI_BuildBoat_Window::RefreshQueueHint()
{
    // Rows still playing their way out count as queued here, since m_BuildBoatList shrinks when
    // the transition ends.
    if (m_QueueHint)
        m_QueueHint->SetVisible(m_BuildBoatList.empty());
}

void UI_BuildBoat_Window::OnSelectBoatBuildEvent()
{
    auto boat = m_CurSelectBoatData.lock();
    // A locked type cannot be ordered, however the press came.
    if (!boat || !boat->CurBoatInfo() || !boat->IsOpen())
        return;
    // Checked before the coins are taken, so a full queue costs nothing.
    if (!BoatLogic::CanAddBuild()) {
        UIWindows::ShowFadeTips(SystemTips::GetTipsContent("BuildBoat_Limit"));
        return;
    }
    uint64_t cost = BuildingBoatCoinBuff(boat->CurBoatInfo()->Price());
    if (!Logic::Player::PlayerLogic::OnReduceCoinEvent(cost)) {
        UIWindows::ShowFadeTips(SystemTips::GetTipsContent("Coin_Less"));
        return;
    }
    // The price paid is passed on with the order; if no entry comes back, the same amount is
    // returned.
    if (auto entry = BoatLogic::AddBuildBoatEvent(boat->CurBoatId(), cost))
        AddBuildingBoat(entry);
    else
        Logic::Player::PlayerLogic::OnAddCoinEvent(cost);
}

void UI_BuildBoat_Window::AddBuildingBoat(const std::shared_ptr<Logic::Boat::BuildingBoatData>& entry)
{
    if (!m_BuildingBoatList || !entry)
        return;
    auto object = m_BuildingBoatList->AddItemFromPool();
    if (!object)
        return;
    auto& item = m_dicBuildingBoatMap.Get(*object, [this](Toolkit::ObjectPtr queueObject) {
        return std::make_unique<UI_BuildBoat_BuildingItem>(
            queueObject, [this](UI_BuildBoat_BuildingItem& cancelled) { OnCancelBuildingEvent(cancelled); });
    });
    // The list holds plain pointers to items kept in m_dicBuildingBoatMap, in the order they were
    // added. The push comes before RefreshQueueHint, which looks at whether this list is empty.
    m_BuildBoatList.push_back(&item);
    item.RefreshItem(entry, true);
    RefreshQueueHint();
}

void UI_BuildBoat_Window::OnCancelBuildingEvent(UI_BuildBoat_BuildingItem& item)
{
    auto entry = item.CurBuildingBoat();
    // A row that has already left the list, or has no entry, is ignored.
    if (!entry || std::find(m_BuildBoatList.begin(), m_BuildBoatList.end(), &item) == m_BuildBoatList.end())
        return;
    m_CurSelectBuildingItem = &item;
    // Taken off the queue first: only an order still queued is refunded, and only once.
    if (BoatLogic::RemoveBuildBoatEvent(entry))
        Logic::Player::PlayerLogic::OnAddCoinEvent(entry->CostPrice());
    std::erase(m_AllBuildingBoatList, entry);
    item.PlayFinishOrCancel([this, &item] { OnBuildingItemGone(item); });
}

void UI_BuildBoat_Window::OnBuildingItemGone(UI_BuildBoat_BuildingItem& item)
{
    auto at = std::find(m_BuildBoatList.begin(), m_BuildBoatList.end(), &item);
    // If the window was hidden in the meantime, OnHide has emptied the list, and a late callback
    // ends here.
    if (at == m_BuildBoatList.end())
        return;
    // Read before the erase, which invalidates the iterator.
    bool wasFirst = at == m_BuildBoatList.begin();
    m_BuildBoatList.erase(at);
    auto queueObject = item.ParentCom();
    item.OnHide();
    if (m_BuildingBoatList && queueObject)
        m_BuildingBoatList->RemoveChildToPool(*queueObject);
    if (m_CurSelectBuildingItem == &item)
        m_CurSelectBuildingItem = nullptr;
    // When the first row leaves, the next order may have started building, so its page is worked
    // out again from its total time.
    if (wasFirst && !m_BuildBoatList.empty())
        m_BuildBoatList.front()->RefreshProgress();
    RefreshQueueHint();
}

void UI_BuildBoat_Window::OnHide()
{
    WindowEx::OnHide();
    // The exchange ties removal to an earlier registration, so a hide without a showing before it
    // removes nothing.
    if (std::exchange(m_ListensToCoin, false))
        Common::Messenger<>::RemoveListener(Common::MessengerEventDef::REFRESH_COIN, m_OnCoinChange);
    m_CurSelectBoatData.reset();
    if (m_SelectedCtrl)
        m_SelectedCtrl->SetSelectedIndex(-1);
    // This clears the window's own copy; the orders stay in BoatLogic and OnShown builds the rows
    // again from there.
    m_AllBuildingBoatList.clear();
    if (m_BoatList) {
        m_BoatList->SetItemCount(0);
        m_BoatList->ClearSelection();
    }
    // The items are reset while the list still points to them, and their objects go back to the
    // pool afterwards.
    for (auto* item : m_BuildBoatList)
        item->OnHide();
    m_BuildBoatList.clear();
    m_CurSelectBuildingItem = nullptr;
    if (m_BuildingBoatList)
        m_BuildingBoatList->RemoveChildrenToPool();
    Common::Messenger<>::Broadcast(Common::MessengerEventDef::MAP_BUILD_PROGRESS, Common::MessengerMode::DONT_REQUIRE_LISTENER);
}

} // namespace Kestrola::Vexo::UI::Ship
