/*
 * Owns the research trees from OnInit to OnDestroy and searches across them for running research.
 * Starting a building does not stop the others by itself; that is the separate StopOtherResearch
 * call.
 */
#include "Logic/Building/BuildingLogic.h"

#include "Data/Building/BuildingDataMgr.h"
#include "Data/StaticData.h"

namespace Kestrola::Vexo::Logic::Building {

using Common::BuildingStatus;

std::vector<std::unique_ptr<BuildingListData>> BuildingLogic::m_BuildingDataList;

BuildingLogic& BuildingLogic::Instance()
{
    static BuildingLogic instance;
    return instance;
}

void BuildingLogic::OnInit()
{
    // Appends to the list, so OnDestroy must have emptied it before a second game begins.
    for (const auto& [type, group] : Data::StaticData::BuildingMgr().DicBuilding())
        m_BuildingDataList.push_back(std::make_unique<BuildingListData>(type));
}

void BuildingLogic::OnDestroy()
{
    // Destroying a BuildingData does not return its timer, so the timers go back first; one left
    // running would call into a freed building.
    for (auto& tree : m_BuildingDataList)
        for (auto& row : tree->BuildingDataList())
            for (auto& building : row)
                building->ReleaseTimer();
    m_BuildingDataList.clear();
}

void BuildingLogic::StopOtherResearch(int32_t noBuildingId)
{
    // Stopped buildings keep their paused timers and can be resumed. An id that no building has
    // stops all running research.
    for (auto& tree : m_BuildingDataList)
        for (auto& row : tree->BuildingDataList())
            for (auto& building : row)
                if (building->BuildingId() != noBuildingId && building->Status() == BuildingStatus::Research)
                    building->StopResearch();
}

BuildingData* BuildingLogic::GetResearchBuilding()
{
    for (auto& tree : m_BuildingDataList)
        for (auto& row : tree->BuildingDataList())
            for (auto& building : row)
                if (building->Status() == BuildingStatus::Research)
                    return building.get();
    return nullptr;
}

} // namespace Kestrola::Vexo::Logic::Building
