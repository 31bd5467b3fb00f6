#pragma once
#include "Common/Callback.h"
#include "Common/Enums.h"
#include "Logic/Time/CustomTimer.h"

#include <cstdint>
#include <string>

namespace Kestrola::Vexo::Data::Building {
class BuildingInfo;
}

namespace Kestrola::Vexo::Logic::Building {

// One building's research state in a game.
class BuildingData {
public:
    BuildingData(const Data::Building::BuildingInfo& info, Common::BuildingStatus status,
                 Common::Callback<int32_t> finishEvent);
    BuildingData(const BuildingData&) = delete;
    BuildingData& operator=(const BuildingData&) = delete;

    const Data::Building::BuildingInfo& CurBuildingInfo() const { return *m_CurBuildingInfo; }
    Common::BuildingStatus Status() const { return status; }
    void SetStatus(Common::BuildingStatus s) { status = s; }
    const std::string& Describe() const { return m_Describe; }
    int32_t BuildingId() const { return m_BuildingId; }

    // Takes the cost and starts the timer; without the coin shows the tip and changes
    // nothing. False when it did not start.
    bool StartResearch();
    void StopResearch();
    void RecoverResearch();
    void FinishResearch();
    int32_t CurResearchProgress() const;
    // Gives the research timer back (the game's teardown).
    void ReleaseTimer();

private:
    Common::BuildingStatus status;
    int32_t m_TotalTime = 0;
    std::string m_Describe;
    int32_t m_BuildingId = 0;
    const Data::Building::BuildingInfo* m_CurBuildingInfo;
    Time::TimerHandle m_Timer;
    Common::Callback<int32_t> m_FinishEvent;
};

} // namespace Kestrola::Vexo::Logic::Building
