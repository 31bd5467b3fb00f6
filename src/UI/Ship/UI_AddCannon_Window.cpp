/*
 * Sells cannons into the hold of one boat. OnShown works out the free room and chooses the best
 * buyable cannon; OnSelectCannonEvent takes its price and fire and sets how many can be bought.
 * The number buttons move m_CurNum between 0 and m_MaxNum, and RefreshNum then updates totals and
 * buttons. Confirming pays, adds the goods, runs the confirm event and hides. The boat must be set
 * before the show, as its room is read only there.
 */
#include "UI/Ship/UI_AddCannon_Window.h"

#include "Common/GameFunc.h"
#include "Common/SafeConvert.h"
#include "Data/Cannnon/CannonInfo.h"
#include "Data/Tips/SystemTips.h"
#include "Logic/Boat/BoatData.h"
#include "Logic/Boat/BoatLogic.h"
#include "Logic/Boat/CannonData.h"
#include "Logic/Boat/GoodsData.h"
#include "Logic/Player/PlayerLogic.h"
#include "UI/UIPkgNames.h"
#include "UI/UIWindows.h"
#include "UI/WindowHandler.h"
#include "UI/WindowPane.h"

#include <algorithm>

namespace Kestrola::Vexo::UI::Ship {

using Logic::Player::PlayerLogic;

UI_AddCannon_Window::UI_AddCannon_Window() : WindowEx(WindowData(UIPkgNames::PKG_GAMING, true)) {}

void UI_AddCannon_Window::OnInit()
{
    auto pane = SetGrownCentredPane(*this, UIPkgNames::PKG_GAMING, "AddCannonWindow");
    if (!pane)
        return;
    WindowEx::OnInit();
    if ((m_CannonList = pane->GetChildAs<Toolkit::List>("list")))
        m_CannonList->SetItemRenderer([this](int index, Toolkit::Object& obj) { RenderListItem(index, obj); });
    m_TextCap = pane->GetChildAs<Toolkit::TextField>("cap");
    m_TextCurNum = pane->GetChildAs<Toolkit::TextField>("curNum");
    m_MinBtn = BindClick<Toolkit::Button>(*pane, "minBtn", *this, &UI_AddCannon_Window::OnMinEvent);
    m_MaxBtn = BindClick<Toolkit::Button>(*pane, "maxBtn", *this, &UI_AddCannon_Window::OnMaxEvent);
    m_AddBtn = BindClick<Toolkit::Button>(*pane, "addBtn", *this, &UI_AddCannon_Window::OnAddEvent);
    m_ReduceBtn = BindClick<Toolkit::Button>(*pane, "reduceBtn", *this, &UI_AddCannon_Window::OnReduceEvent);
    m_TextFire = pane->GetChildAs<Toolkit::TextField>("fire");
    m_TextCost = pane->GetChildAs<Toolkit::TextField>("cost");
    m_ConfirmBtn = BindClick<Toolkit::Button>(*pane, "confirmBtn", *this, &UI_AddCannon_Window::OnConfirmEvent);
}

void UI_AddCannon_Window::OnShown()
{
    WindowEx::OnShown();
    const auto& cannons = Logic::Boat::BoatLogic::AllCannons();
    m_AllCannons.assign(cannons.begin(), cannons.end());
    m_CurSelectItem = nullptr;
    // Reset first, so that with no buyable cannon the window shows 0 and nothing can be confirmed.
    m_CurNum = m_MaxNum = 0;
    m_nPrice = 0;
    m_nFire = 0;
    // Capacity 50 with 20 goods leaves room for 30; capacity 20 with 25 goods gives 0, as does a
    // boat that is gone.
    auto boat = m_CurBoatData.lock();
    // A hold over its capacity has no room, not a negative one.
    m_SubCap = boat ? std::max(0, Common::SaturateSub(boat->GetAttributeValue(Common::BoatAttr::Cap), boat->GetCurGoodsNum())) : 0;
    if (m_TextCap)
        m_TextCap->SetText(std::to_string(m_SubCap));
    // Rendering the rows makes the item wrappers that the Find below looks for, so the count comes
    // first.
    if (m_CannonList)
        m_CannonList->SetItemCount(static_cast<int>(m_AllCannons.size()));
    // The buyable cannon with the highest id, the last in list order among equal ids.
    int best = -1;
    // Ids 3, 7 and 5 with 7 locked give index 2, the row of id 5.
    for (size_t i = 0; i < cannons.size(); ++i)
        if (cannons[i]->IsOpen() && (best < 0 || cannons[i]->Id() >= cannons[static_cast<size_t>(best)]->Id()))
            best = static_cast<int>(i);
    if (best >= 0 && m_CannonList) {
        m_CannonList->SetSelectedIndex(best);
        if (auto object = m_CannonList->GetChildAt(best))
            if (auto* item = m_dicCannonItem.Find(*object))
                OnSelectCannonEvent(*item);
    }
    // Needed when no cannon was chosen above, since then nothing has refreshed the texts and
    // buttons yet.
    RefreshNum();
}

void UI_AddCannon_Window::RenderListItem(int index, Toolkit::Object& obj)
{
    auto& item = m_dicCannonItem.Get(obj, [this](Toolkit::ObjectPtr object) {
        return std::make_unique<UI_AddCannon_Item>(object, [this](UI_AddCannon_Item& chosen) { OnSelectCannonEvent(chosen); });
    });
    bool inList = index >= 0 && index < static_cast<int>(m_AllCannons.size());
    // An index outside the list or a cannon that is gone refreshes the row with none, which clears
    // its old reference.
    item.RefreshItem(inList ? m_AllCannons[static_cast<size_t>(index)].lock() : nullptr);
}

int32_t UI_AddCannon_Window::MaxCannons(int32_t subCap, uint64_t coin, uint64_t price)
{
    if (subCap <= 0)
        return 0;
    // Avoids dividing by zero; a free cannon is limited by room alone.
    if (price == 0)
        return subCap;
    // With room 30 and 1000 coins, price 45 allows 22, while price 20 would allow 50 but the room
    // stops it at 30. The result is at most subCap, so the narrowing cast loses nothing.
    return static_cast<int32_t>(std::min<uint64_t>(static_cast<uint64_t>(subCap), coin / price));
}

void UI_AddCannon_Window::OnSelectCannonEvent(UI_AddCannon_Item& item)
{
    auto cannon = item.CurCannonData();
    if (!cannon)
        return;
    m_CurSelectItem = &item;
    m_nPrice = Common::SaturateInt<uint64_t>(cannon->Price());
    m_nFire = cannon->CurCannonInfo().Fire();
    // Worked out afresh for every cannon, so no maximum of an earlier choice is left over.
    m_MaxNum = MaxCannons(m_SubCap, PlayerLogic::CurCoin(), m_nPrice);
    m_CurNum = m_MaxNum > 0 ? 1 : 0;
    RefreshNum();
}

bool UI_AddCannon_Window::CanConfirm() const
{
    auto cannon = m_CurSelectItem ? m_CurSelectItem->CurCannonData() : nullptr;
    return cannon && cannon->IsOpen() && m_MaxNum > 0 && m_CurNum > 0 && m_CurNum <= m_MaxNum;
}

void UI_AddCannon_Window::RefreshNum()
{
    if (m_TextCurNum)
        m_TextCurNum->SetText(std::to_string(m_CurNum));
    // The totals saturate, so a huge product stays at the type's limit instead of wrapping.
    if (m_TextFire)
        m_TextFire->SetText(Common::GameFunc::ParseNum(static_cast<double>(Common::SaturateMul<int64_t>(m_nFire, m_CurNum))));
    if (m_TextCost)
        m_TextCost->SetText(Common::GameFunc::ParseNum(static_cast<double>(Common::SaturateMul<uint64_t>(m_nPrice, Common::SaturateInt<uint64_t>(m_CurNum)))));
    auto cannon = m_CurSelectItem ? m_CurSelectItem->CurCannonData() : nullptr;
    if (m_ConfirmBtn) {
        // A locked cannon hides the button; an open one that cannot be paid for or stowed leaves
        // it visible but disabled.
        m_ConfirmBtn->SetVisible(cannon && cannon->IsOpen());
        m_ConfirmBtn->SetEnabled(CanConfirm());
    }
    if (m_AddBtn)
        m_AddBtn->SetEnabled(m_CurNum < m_MaxNum);
    if (m_ReduceBtn)
        m_ReduceBtn->SetEnabled(m_CurNum > 0);
}

void UI_AddCannon_Window::OnMinEvent()
{
    // The coins are read again here, as they may have fallen since m_MaxNum was worked out.
    m_CurNum = m_MaxNum > 0 && PlayerLogic::CurCoin() >= m_nPrice ? 1 : 0;
    RefreshNum();
}

void UI_AddCannon_Window::OnMaxEvent()
{
    m_CurNum = std::max(0, m_MaxNum);
    RefreshNum();
}

void UI_AddCannon_Window::OnAddEvent()
{
    if (m_CurNum < m_MaxNum)
        ++m_CurNum;
    RefreshNum();
}

void UI_AddCannon_Window::OnReduceEvent()
{
    if (m_CurNum > 0)
        --m_CurNum;
    RefreshNum();
}

void UI_AddCannon_Window::OnConfirmEvent()
{
    auto boat = m_CurBoatData.lock();
    auto cannon = m_CurSelectItem ? m_CurSelectItem->CurCannonData() : nullptr;
    if (!boat || !cannon || !CanConfirm())
        return;
    uint64_t cost = Common::SaturateMul<uint64_t>(m_nPrice, static_cast<uint64_t>(m_CurNum));
    // Paying comes first: if it fails, the hold is unchanged and the window stays open for another
    // choice.
    if (!PlayerLogic::OnReduceCoinEvent(cost)) {
        UIWindows::ShowFadeTips(Data::Tips::SystemTips::GetTipsContent("Coin_Less"));
        return;
    }
    boat->AddGoods(std::make_shared<Logic::Boat::GoodsData>(Common::GoodsType::Cannon, cannon->Id(),
                                                           static_cast<float>(m_nPrice), m_CurNum));
    // Runs after the goods are added and before OnHide drops the selection.
    m_ConfrimEvent();
    Hide();
}

void UI_AddCannon_Window::OnHide()
{
    WindowEx::OnHide();
    m_dicCannonItem.ForEach([](UI_AddCannon_Item& item) { item.OnHide(); });
    if (m_CannonList) {
        m_CannonList->SetItemCount(0);
        m_CannonList->ClearSelection();
    }
    m_CurSelectItem = nullptr;
    m_AllCannons.clear();
}

} // namespace Kestrola::Vexo::UI::Ship
