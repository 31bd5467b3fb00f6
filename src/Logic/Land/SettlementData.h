#pragma once
#include "Data/Land/SettlementInfo.h"
#include "Logic/Land/LandBuildData.h"

namespace Kestrola::Vexo::Logic::Land {

// A settlement: monthly population growth and building tasks that raise prosperity. The
// base serves a rival regime's settlement; the player's is LandSettlementData.
class SettlementData : public LandBuildData {
public:
    SettlementData(LandBaseDate& landData, bool needTimer);

    void CalculateColonialGains() override;
    void DoTask() override;
    uint64_t CalculateHuman() const;

    // The settlement's site; none when the land had no free site left.
    const Data::Land::SettlementInfo* CurSettlementInfo() const { return m_CurSettlement; }

protected:
    int32_t m_nCountMonth = 0;
    uint64_t m_BaseHumanTax;
    uint64_t m_BaseProsperityTax;
    float m_BaseProsperityUp;
    const Data::Land::SettlementInfo* m_CurSettlement;
};

} // namespace Kestrola::Vexo::Logic::Land
