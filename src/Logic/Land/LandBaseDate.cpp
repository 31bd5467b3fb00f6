/*
 * Keeps one land's counters and the work on it for one side. Gains pass through the virtual buff
 * hooks, then are added with saturation, and the land's build type decides which hook applies and
 * which work object is made. New settlers also feed prosperity, and a lost battle clears what the
 * settlers brought.
 */
#include "Logic/Land/LandBaseDate.h"

#include "Common/SafeConvert.h"
#include "Data/StaticData.h"
#include "Logic/Land/RentData.h"
#include "Logic/Player/PeopleStrength.h"
#include "Logic/Land/SettlementData.h"

namespace Kestrola::Vexo::Logic::Land {

using Common::CommonType;
using Common::LandBuildType;
using Common::SaturateAdd;
using Common::SaturateCast;

// The build type is read from m_CurLandInfo, so that member must stay declared before
// m_eBuildType. An unknown land gets None, for which no work can be made.
LandBaseDate::LandBaseDate(int32_t nLandId)
    : m_nLandId(nLandId), m_CurLandInfo(Data::StaticData::LandMgr().GetLandById(nLandId)),
      m_eBuildType(m_CurLandInfo ? Common::BuildTypeOf(m_CurLandInfo->Type()) : LandBuildType::None)
{
}

void LandBaseDate::UpdateExplore(uint64_t explore) { m_Explore = SaturateAdd(m_Explore, explore); }

void LandBaseDate::UpdateHuman(uint64_t human)
{
    m_Human = SaturateAdd(m_Human, HumanIncreaseBuff(human));
    if (m_eBuildType == LandBuildType::Settlement) {
        // Prosperity grows with the settlers as they came, before any population buff.
        float perHead = Data::StaticData::CommonMgr().GetCommonValue(CommonType::AddProsperity);
        // At 0.5 per head, 10 settlers ask for 5 prosperity, whatever HumanIncreaseBuff made of
        // the 10. The amount then goes through the virtual UpdateProsperity, so the prosperity
        // buff still applies to it.
        UpdateProsperity(SaturateCast<uint64_t>(perHead * static_cast<float>(human)));
    }
}

void LandBaseDate::UpdateProsperity(uint64_t nValue)
{
    uint64_t gain = m_eBuildType == LandBuildType::Hire ? HireProsperityIncreaseBuff(nValue) : ProsperityIncreaseBuff(nValue);
    m_Prosperity = SaturateAdd(m_Prosperity, gain);
}

void LandBaseDate::UpdateBribery(uint64_t nValue) { m_Bribery = SaturateAdd(m_Bribery, nValue); }

bool LandBaseDate::BuildLandEvent(bool needTimer)
{
    // Work already running keeps its timers; a second one would grow the land twice.
    if (m_CurBuildData)
        return false;
    // MakeWork gives null for a land that cannot be taken, which leaves the land without work and
    // makes the answer false.
    m_CurBuildData = MakeWork(needTimer);
    return m_CurBuildData != nullptr;
}

std::shared_ptr<LandBuildData> LandBaseDate::MakeWork(bool needTimer)
{
    switch (m_eBuildType) {
    case LandBuildType::Settlement: return LandBuildData::Create<SettlementData>(*this, needTimer);
    case LandBuildType::Hire: return LandBuildData::Create<RentData>(*this, needTimer);
    default: return nullptr;
    }
}

uint64_t LandBaseDate::CalculateTotalFight() const { return Player::PeopleStrength(m_Human, m_Prosperity); }

// Exploration and bribery are kept. With the work pointer empty, BuildLandEvent can start anew on
// this land.
void LandBaseDate::FightFail()
{
    m_CurBuildData.reset();
    m_Human = 0;
    m_Prosperity = 0;
}

} // namespace Kestrola::Vexo::Logic::Land
