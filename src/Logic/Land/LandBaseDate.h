#pragma once
#include "Common/Enums.h"
#include "Data/Land/LandInfo.h"
#include "Logic/Land/LandBuildData.h"

#include <cstdint>
#include <memory>

namespace Kestrola::Vexo::Logic::Land {

// The counters of one land for one side: exploration, population, prosperity and bribes,
// and the work on it. The base serves a rival regime's settlement; the player's record is
// LandData. Every amount stops at its limits instead of wrapping.
class LandBaseDate {
public:
    explicit LandBaseDate(int32_t nLandId);
    virtual ~LandBaseDate() = default;
    LandBaseDate(const LandBaseDate&) = delete;
    LandBaseDate& operator=(const LandBaseDate&) = delete;

    virtual void UpdateExplore(uint64_t explore);
    virtual void UpdateHuman(uint64_t human);
    virtual void UpdateProsperity(uint64_t nValue);
    virtual void UpdateBribery(uint64_t nValue);
    virtual uint64_t HireProsperityIncreaseBuff(uint64_t prosperity) const { return prosperity; }
    virtual uint64_t HumanIncreaseBuff(uint64_t human) const { return human; }
    virtual uint64_t ProsperityIncreaseBuff(uint64_t prosperity) const { return prosperity; }
    // Starts work of the land's kind; false (and nothing made) when the land cannot be
    // taken or already has work.
    virtual bool BuildLandEvent(bool needTimer);
    virtual uint64_t CalculateTotalFight() const;
    // The land was lost in battle: the work goes, and with it population and prosperity.
    virtual void FightFail();

    uint64_t Explore() const { return m_Explore; }
    uint64_t Human() const { return m_Human; }
    uint64_t Prosperity() const { return m_Prosperity; }
    uint64_t Bribery() const { return m_Bribery; }
    Common::LandBuildType GetBuildType() const { return m_eBuildType; }
    int32_t CurLandId() const { return m_nLandId; }
    // None for a land id that is not in the land table.
    const Data::Land::LandInfo* CurLandInfo() const { return m_CurLandInfo; }
    const std::shared_ptr<LandBuildData>& CurBuildData() const { return m_CurBuildData; }

protected:
    // The work object of the land's kind, or none for a land that cannot be taken.
    virtual std::shared_ptr<LandBuildData> MakeWork(bool needTimer);

    int32_t m_nLandId;
    std::shared_ptr<LandBuildData> m_CurBuildData;
    const Data::Land::LandInfo* m_CurLandInfo;
    Common::LandBuildType m_eBuildType;
    uint64_t m_Explore = 0;
    uint64_t m_Human = 0;
    uint64_t m_Prosperity = 0;
    uint64_t m_Bribery = 0;
};

} // namespace Kestrola::Vexo::Logic::Land
