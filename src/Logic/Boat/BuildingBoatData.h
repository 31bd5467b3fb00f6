#pragma once
#include "Common/DateTime.h"
#include "Data/Boat/BoatInfo.h"

#include <cstdint>

namespace Kestrola::Vexo::Logic::Boat {

// One boat ordered at the shipyard. Queued until it reaches the front of the build
// queue; its build months are fixed when it starts, with the buffs of that moment.
class BuildingBoatData {
public:
    // The row is looked up in the boat table; none for an id the table lacks.
    BuildingBoatData(int32_t boatId, uint64_t costPrice);

    void StartBuild();
    // The months left, from the current game date to the target date.
    int32_t GetSubTime() const;

    // Started, even when its build months came to 0.
    bool IsBuilding() const { return m_IsBuilding; }
    const Data::Boat::BoatInfo* CurBoatInfo() const { return m_BoatInfo; }
    int32_t TotalTime() const { return m_TotalTime; }
    int32_t CurBoatId() const { return m_CurBoatId; }
    uint64_t CostPrice() const { return m_CostPrice; }
    Common::DateTime StartBuildingTime() const { return m_nStartBuildingTime; }
    Common::DateTime TargetTime() const { return m_nTargetTime; }

private:
    int32_t m_CurBoatId;
    uint64_t m_CostPrice;
    const Data::Boat::BoatInfo* m_BoatInfo;
    Common::DateTime m_nStartBuildingTime;
    Common::DateTime m_nTargetTime;
    int32_t m_TotalTime = 0;
    bool m_IsBuilding = false;
};

} // namespace Kestrola::Vexo::Logic::Boat
