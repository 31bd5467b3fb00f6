/*
 * Lists the research trees, one UI_BuildingList_Item to a row. OnShown counts the trees and
 * RefreshListCallback sets that count on the list, whose renderer OnRenderGroup fills a row from
 * BuildingLogic. The rows get RefreshListCallback as their callback, so a change in one building
 * can renew the rest.
 */
#include "UI/Building/UI_Building_Window.h"

#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Logic/Building/BuildingLogic.h"
#include "UI/UIPkgNames.h"
#include "UI/WindowPane.h"

#include <string>

namespace Kestrola::Vexo::UI::Building {

using Logic::Building::BuildingLogic;

UI_Building_Window::UI_Building_Window() : WindowEx(WindowData(UIPkgNames::PKG_GAMING, true)) {}

void UI_Building_Window::OnInit()
{
    auto pane = SetGrownCentredPane(*this, UIPkgNames::PKG_GAMING, "BuildingWindow");
    if (pane) {
        m_BuildingList = pane->GetChildAs<Toolkit::List>("buildingList");
        if (m_BuildingList)
            m_BuildingList->SetItemRenderer([this](int index, Toolkit::Object& obj) { OnRenderGroup(index, obj); });
    }
    WindowEx::OnInit();
}

void UI_Building_Window::OnShown()
{
    WindowEx::OnShown();
    m_GroupCount = static_cast<int>(BuildingLogic::BuildingDataList().size());
    RefreshListCallback();
}

void UI_Building_Window::RefreshListCallback()
{
    if (m_BuildingList)
        m_BuildingList->SetItemCount(m_GroupCount);
}

void UI_Building_Window::OnRenderGroup(int index, Toolkit::Object& obj)
{
    const auto& groups = BuildingLogic::BuildingDataList();
    // The count dates from OnShown while the groups are read afresh, so an index may lie past the
    // end.
    if (index < 0 || static_cast<size_t>(index) >= groups.size())
        return;
    obj.SetName("group" + std::to_string(index + 1));
    auto& item = m_DicBuildingListItem[&obj];
    if (!item)
        item = std::make_unique<UI_BuildingList_Item>(obj.shared_from_this(), [this] { RefreshListCallback(); });
    item->RefreshItem(groups[static_cast<size_t>(index)].get(), index);
}

void UI_Building_Window::OnHide()
{
    WindowEx::OnHide();
    // Zeroed so that a later RefreshListCallback asks for no rows while the window is hidden.
    m_GroupCount = 0;
    if (m_BuildingList)
        m_BuildingList->SetItemCount(0);
    // The mode lets this pass when nobody listens.
    Common::Messenger<>::Broadcast(Common::MessengerEventDef::MAP_BUILD_PROGRESS, Common::MessengerMode::DONT_REQUIRE_LISTENER);
}

} // namespace Kestrola::Vexo::UI::Building
