/*
 * Lists the forces of one land and lets the player look over or fight each of them. OnShown takes
 * the land from the window's data and starts listening for finished fights; RefreshList copies the
 * land's roles as weak pointers, and the renderer fills the rows from that copy. Presses in a row
 * come back to OnLookOverEvent and OnBattleEvent. A fight finished on the same land rebuilds the
 * list, and OnHide ends the listening and empties everything again.
 */
#include "UI/Ship/UI_HostilityList_Window.h"

#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Logic/Land/LandData.h"
#include "Logic/Player/RoleData.h"
#include "UI/Ship/BattleReadiness.h"
#include "UI/UIPkgNames.h"
#include "UI/UIWindows.h"
#include "UI/WindowPane.h"

#include <algorithm>
#include <string>

namespace Kestrola::Vexo::UI::Ship {

using Common::MessengerEventDef;

UI_HostilityList_Window::UI_HostilityList_Window() : WindowEx(WindowData(UIPkgNames::PKG_GAMING, true))
{
    // Kept as a member so that OnHide can remove the same callback that OnShown added.
    m_OnFightFinish = Common::Callback<int32_t>::WithToken(this, [this](int32_t landId) { OnLandFightFinish(landId); });
}

void UI_HostilityList_Window::OnInit()
{
    auto pane = SetGrownCentredPane(*this, UIPkgNames::PKG_GAMING, "HostilityListWindow");
    if (pane) {
        m_HostilityList = pane->GetChildAs<Toolkit::List>("hostilityList");
        if (m_HostilityList) {
            // Read once here, before RefreshList first resizes anything; later these sizes could
            // be those of a shortened list.
            m_ListMaxHeight = m_HostilityList->Height();
            m_ListBottom = m_HostilityList->Y() + m_ListMaxHeight;
            m_PaneHeight = pane->Height();
        }
        if (m_HostilityList)
            m_HostilityList->SetItemRenderer(
                [this](int index, Toolkit::Object& obj) { RenderListHostilityItem(index, obj); });
    }
    WindowEx::OnInit();
}

void UI_HostilityList_Window::OnShown()
{
    WindowEx::OnShown();
    const auto* land = DataAs<std::shared_ptr<Logic::Land::LandData>>();
    // Held weakly, so the open window does not keep the land alive. Without a land the id falls
    // back to 0.
    m_LandData = land ? *land : nullptr;
    m_LandId = land && *land ? (*land)->CurLandId() : 0;
    Common::Messenger<int32_t>::AddListener(MessengerEventDef::LAND_FIGHT_FINISH, m_OnFightFinish);
    RefreshList();
}

void UI_HostilityList_Window::RefreshList()
{
    m_RoleDataList.clear();
    if (auto land = m_LandData.lock())
        for (const auto& role : land->GetRoleDatas())
            m_RoleDataList.push_back(role);
    if (!m_HostilityList)
        return;
    m_HostilityList->SetItemCount(static_cast<int>(m_RoleDataList.size()));
    // As tall as its forces, up to the height the package gives it; centred again.
    if (const auto& pane = ContentPane()) {
        // Each fit starts from the package's height, so a shorter list from an earlier refresh
        // does not carry over.
        m_HostilityList->SetHeight(m_ListMaxHeight);
        m_HostilityList->ResizeToFit(static_cast<int>(m_RoleDataList.size()), m_ListMaxHeight);
        // Keeps the margin below the list. With the list at y 80, 400 high at most, in a pane of
        // 520, the margin is 520 - 480 = 40; a list fitted to 250 gives a pane of 80 + 250 + 40 =
        // 370.
        pane->SetHeight(m_HostilityList->Y() + m_HostilityList->Height() + (m_PaneHeight - m_ListBottom));
        SetSize(pane->Size());
        Center();
    }
}

void UI_HostilityList_Window::RenderListHostilityItem(int index, Toolkit::Object& obj)
{
    if (index < 0 || static_cast<size_t>(index) >= m_RoleDataList.size())
        return;
    obj.SetName("force" + std::to_string(index + 1));
    // The list's objects are reused, so each gets one item, found by its address. A first lookup
    // inserts a null pointer, which the test below replaces.
    auto& item = m_DicHostilityMap[&obj];
    if (!item)
        item = std::make_unique<UI_HostilityInfo_Item>(
            obj.shared_from_this(), [this](const auto& role) { OnLookOverEvent(role); },
            [this](const auto& role) { OnBattleEvent(role); });
    // The role may have expired since the list was built; RefreshItem accepts null and disables
    // the battle button.
    item->RefreshItem(m_RoleDataList[static_cast<size_t>(index)].lock(), !AnyFights(), PlayerBattleReadiness(m_LandId));
    if (index >= 3 && index <= 5)
        item->PlayShow();
}

bool UI_HostilityList_Window::AnyFights() const
{
    return std::any_of(m_RoleDataList.begin(), m_RoleDataList.end(), [](const auto& weak) {
        auto shown = weak.lock();
        return shown && shown->IsFight();
    });
}

void UI_HostilityList_Window::OnLookOverEvent(const std::shared_ptr<Logic::Player::RoleData>& role)
{
    if (role)
        UIWindows::ShowShipInfoWindow(role);
}

// Checks again at press time, since fights and boats may have changed after the row was drawn. The
// checks come before Hide because OnHide clears the role list and sets the land id to 0, on which
// they depend.
void UI_HostilityList_Window::OnBattleEvent(const std::shared_ptr<Logic::Player::RoleData>& role)
{
    // Refused without a boat of the player's to fight, however the press came.
    if (!role || AnyFights() || PlayerBattleReadiness(m_LandId) == BattleReadiness::NoBoat)
        return;
    // Hidden first: the battle's tips then open over the map.
    Hide();
    // The row's press handler holds a locked pointer during this call, so role stays valid
    // although OnHide drops the weak ones.
    role->OnFight();
}

void UI_HostilityList_Window::OnLandFightFinish(int32_t landId)
{
    if (landId == m_LandId)
        RefreshList();
}

void UI_HostilityList_Window::OnHide()
{
    WindowEx::OnHide();
    Common::Messenger<int32_t>::RemoveListener(MessengerEventDef::LAND_FIGHT_FINISH, m_OnFightFinish);
    // The items stay in the map for the next opening and only let go of their roles.
    for (auto& [obj, item] : m_DicHostilityMap)
        item->OnHide();
    m_RoleDataList.clear();
    m_LandData.reset();
    m_LandId = 0;
    if (m_HostilityList)
        m_HostilityList->SetItemCount(0);
}

} // namespace Kestrola::Vexo::UI::Ship
