/*
 * Lays out one tree as a grid of equal rows and hands each filled cell to a UI_Building_Item.
 * RefreshItem sizes and centres the list and sets its item count; the list's renderer,
 * OnRenderCell, looks up the building for an index. The cell items are kept in m_DicMap by their
 * toolkit object, so a cell used again is only refreshed.
 */
#include "UI/Building/UI_BuildingList_Item.h"

#include "Data/Building/BuildingInfo.h"
#include "Data/Tips/SystemTips.h"
#include "Logic/Building/BuildingListData.h"

#include <cmath>
#include <string>

namespace Kestrola::Vexo::UI::Building {

namespace {

constexpr float kCellWidth = 350;
constexpr float kPairGap = 110;

} // namespace

UI_BuildingList_Item::UI_BuildingList_Item(Toolkit::ObjectPtr root, Common::Callback<> refreshAllCallback)
    : m_RefreshAllCallback(std::move(refreshAllCallback))
{
    UI_BuildingList_Item::OnCreate(std::move(root));
    if (m_BuildingItemList)
        m_BuildingItemList->SetItemRenderer([this](int index, Toolkit::Object& obj) { OnRenderCell(index, obj); });
}

void UI_BuildingList_Item::OnCreate(Toolkit::ObjectPtr root)
{
    UIBase::OnCreate(std::move(root));
    if (!m_RootComponent)
        return;
    if (auto icon = m_RootComponent->GetChildAs<Toolkit::Component>("buildingIcon")) {
        m_TextBuildingName = icon->GetChildAs<Toolkit::TextField>("name");
        m_Controller = icon->GetController("BuildingIconCtrl");
    }
    m_BuildingItemList = m_RootComponent->GetChildAs<Toolkit::List>("buildingItmList");
}

// A cell is 350 wide and each pair in an even count adds 110: three columns take 1050, four take
// 1400 + 220 = 1620.
float UI_BuildingList_Item::GroupWidth(int32_t columns)
{
    const float width = static_cast<float>(columns) * kCellWidth;
    return columns % 2 == 0 ? width + static_cast<float>(columns / 2) * kPairGap : width;
}

void UI_BuildingList_Item::RefreshItem(const Logic::Building::BuildingListData* buildingList, int index)
{
    m_BuildingListData = buildingList;
    if (m_TextBuildingName)
        m_TextBuildingName->SetText(Data::Tips::SystemTips::GetTipsContent("Building_Title_" + std::to_string(index + 1)));
    if (!m_BuildingListData || !m_BuildingItemList || !m_RootComponent)
        return;
    if (const auto* root = m_BuildingListData->GetRootBuildingData(); root && m_Controller)
        m_Controller->SetSelectedIndex(root->CurBuildingInfo().Type() - 1);
    // At least one column, or a tree with none would get zero width and no cells.
    const int32_t columns = std::max(m_BuildingListData->Column(), 1);
    const float width = GroupWidth(columns);
    // The root grows but doesn't shrink here, and is sized first because the centring reads its
    // width: a grid of 1050 in a root of 1620 starts at 285.
    m_RootComponent->SetWidth(std::max(width, m_RootComponent->Width()));
    m_BuildingItemList->SetWidth(width);
    m_BuildingItemList->SetX(std::round((m_RootComponent->Width() - width) / 2));
    m_BuildingItemList->SetLineItemCount(columns);
    // The pair gaps are spread evenly: four columns leave 220 for three gaps, about 73 each, while
    // an odd count leaves none.
    const float spare = width - static_cast<float>(columns) * kCellWidth;
    m_BuildingItemList->SetGaps(m_BuildingItemList->LineGap(), columns > 1 ? spare / static_cast<float>(columns - 1) : 0);
    // Every row has its columns of cells, so a short row keeps the grid's shape and no
    // building is left out.
    const auto rows = static_cast<int>(m_BuildingListData->BuildingDataList().size());
    m_BuildingItemList->SetItemCount(rows * columns);
    // Fitted before its height is read, as the root ends where the list ends.
    m_BuildingItemList->ResizeToFit();
    m_RootComponent->SetHeight(m_BuildingItemList->Y() + m_BuildingItemList->Height());
}

void UI_BuildingList_Item::OnRenderCell(int index, Toolkit::Object& obj)
{
    obj.SetName("cell" + std::to_string(index + 1));
    auto* building = m_BuildingListData ? m_BuildingListData->GetBuildingData(index) : nullptr;
    obj.SetVisible(building && building->BuildingId() != 0);
    if (!obj.Visible())
        return;
    // One item per cell object: its constructor adds a click handler, so a second item would
    // handle a tap twice.
    auto& item = m_DicMap[&obj];
    if (!item)
        item = std::make_unique<UI_Building_Item>(obj.shared_from_this(), m_RefreshAllCallback);
    item->RefreshItem(building);
}

} // namespace Kestrola::Vexo::UI::Building
