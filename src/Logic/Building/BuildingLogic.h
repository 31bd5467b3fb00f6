#pragma once
#include "Logic/BaseLogic.h"
#include "Logic/Building/BuildingListData.h"

#include <memory>
#include <vector>

namespace Kestrola::Vexo::Logic::Building {

// The research trees of a game, one per building type in table order.
class BuildingLogic final : public BaseLogic {
public:
    static BuildingLogic& Instance();

    static void OnInit();
    void OnDestroy() override;
    // Only one research runs at a time: every other running one is stopped.
    static void StopOtherResearch(int32_t noBuildingId);
    static BuildingData* GetResearchBuilding();
    static const std::vector<std::unique_ptr<BuildingListData>>& BuildingDataList() { return m_BuildingDataList; }

private:
    static std::vector<std::unique_ptr<BuildingListData>> m_BuildingDataList;
};

} // namespace Kestrola::Vexo::Logic::Building
