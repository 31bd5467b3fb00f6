/*
 * A timer drives two phases: Result ends the voyage or credits one exploration step to the land,
 * then calls StartWork, which times the next one-second step.
 */
#include "Logic/Boat/BoatExplore.h"

#include "Common/SafeConvert.h"
#include "Logic/Boat/BoatData.h"
#include "Logic/Land/LandData.h"

namespace Kestrola::Vexo::Logic::Boat {

BoatExplore::BoatExplore(BoatData& boat, int32_t landId) : BoatWorkData(boat, landId)
{
    m_ResultNum = boat.GetAttributeValue(Common::BoatAttr::Search);
}

void BoatExplore::StartWork()
{
    if (m_eProcess == ExploreProcess::Work) {
        m_DurationTime = 1;
        StartTimer(m_DurationTime, -1);
        m_IsSail = false;
        return;
    }
    BoatWorkData::StartWork();
}

void BoatExplore::Result()
{
    if (m_eProcess == ExploreProcess::Work) {
        if (m_CurLand)
            m_CurLand->UpdateExplore(Common::SaturateInt<uint64_t>(m_ResultNum));
    } else {
        BoatWorkData::Result();
        m_eProcess = ExploreProcess::Work;
    }
    StartWork();
}

// Resetting the process makes a later StartWork take the base voyage path instead of the
// one-second exploration step.
void BoatExplore::StopWork()
{
    BoatWorkData::StopWork();
    m_eProcess = ExploreProcess::None;
}

} // namespace Kestrola::Vexo::Logic::Boat
