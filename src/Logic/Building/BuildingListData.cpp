/*
 * Builds one research tree from its table rows and opens buildings as the ones before them finish.
 * Each BuildingData gets a callback bound to Unlock on this object, so finished research leads
 * straight back here and the tree must stay at its address.
 */
#include "Logic/Building/BuildingListData.h"

#include "Data/Building/BuildingDataMgr.h"
#include "Data/StaticData.h"

#include <algorithm>

namespace Kestrola::Vexo::Logic::Building {

using Common::BuildingStatus;

BuildingListData::BuildingListData(int32_t type) : m_Type(type)
{
    const auto* rows = Data::StaticData::BuildingMgr().GetBuildingList(type);
    if (!rows)
        return;
    for (size_t i = 0; i < rows->size(); ++i) {
        auto& row = m_BuildingDataList.emplace_back();
        for (size_t j = 0; j < (*rows)[i].size(); ++j) {
            auto status = (i == 0 && j == 0) ? BuildingStatus::Unlock : BuildingStatus::Lock;
            row.push_back(std::make_unique<BuildingData>((*rows)[i][j], status,
                                                         Common::Callback<int32_t>::Bind(this, &BuildingListData::Unlock)));
        }
        // The widest row sets the column count, while m_Count counts real cells: rows of 3 and 2
        // give 3 columns and a count of 5.
        m_Column = std::max(m_Column, static_cast<int32_t>(row.size()));
        m_Count += static_cast<int32_t>(row.size());
    }
}

BuildingData* BuildingListData::GetBuildingData(int32_t index) const
{
    if (index < 0)
        return nullptr;
    // In that tree index 4 is row 1, column 1, and index 5 falls past the short row and gives
    // null. The zero check avoids a division by zero in an empty tree.
    size_t row = m_Column == 0 ? 0 : static_cast<size_t>(index / m_Column);
    size_t column = m_Column == 0 ? static_cast<size_t>(index) : static_cast<size_t>(index % m_Column);
    if (row >= m_BuildingDataList.size() || column >= m_BuildingDataList[row].size())
        return nullptr;
    return m_BuildingDataList[row][column].get();
}

void BuildingListData::Unlock(int32_t buildingId)
{
    for (auto& row : m_BuildingDataList)
        for (auto& building : row) {
            const auto& info = building->CurBuildingInfo();
            // Either predecessor is enough. Testing for Lock keeps running, stopped or finished
            // buildings from being reset.
            if ((info.LeftFront() == buildingId || info.TopFront() == buildingId) &&
                building->Status() == BuildingStatus::Lock)
                building->SetStatus(BuildingStatus::Unlock);
        }
}

} // namespace Kestrola::Vexo::Logic::Building
