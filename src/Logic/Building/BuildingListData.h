#pragma once
#include "Logic/Building/BuildingData.h"

#include <memory>
#include <vector>

namespace Kestrola::Vexo::Logic::Building {

// One research tree: rows of buildings in table order. Only the first is open at first;
// finishing a building opens those that depend on it (above or to the left).
class BuildingListData {
public:
    explicit BuildingListData(int32_t type);
    BuildingListData(const BuildingListData&) = delete;
    BuildingListData& operator=(const BuildingListData&) = delete;

    int32_t Type() const { return m_Type; }
    int32_t Column() const { return m_Column; }
    int32_t Count() const { return m_Count; }
    const std::vector<std::vector<std::unique_ptr<BuildingData>>>& BuildingDataList() const { return m_BuildingDataList; }

    // The cell of a grid of Column() columns; none outside the rows.
    BuildingData* GetBuildingData(int32_t index) const;
    BuildingData* GetRootBuildingData() const { return GetBuildingData(0); }
    void Unlock(int32_t buildingId);

private:
    int32_t m_Type = 0;
    int32_t m_Count = 0;
    int32_t m_Column = 0;
    std::vector<std::vector<std::unique_ptr<BuildingData>>> m_BuildingDataList;
};

} // namespace Kestrola::Vexo::Logic::Building
