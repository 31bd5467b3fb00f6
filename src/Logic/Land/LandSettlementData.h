#pragma once
#include "Logic/Land/SettlementData.h"

namespace Kestrola::Vexo::Logic::Land {

// The player's settlement: a tax every twelve months, and the player's building buffs on
// the cost and length of its tasks. Its founding goes into the game's history.
class LandSettlementData final : public SettlementData {
public:
    LandSettlementData(LandBaseDate& landData, bool needTimer);

    void CalculateColonialGains() override;
    void DoTask() override;
    float CalculateBaseCost() const override;
    float CalculateBaseDuration() const override;
    uint64_t TaxationIncreaseBuff(uint64_t taxation) const;

    uint64_t TotalTax() const { return m_TotalTax; }
    uint64_t EachTax() const { return m_nEachTax; }

private:
    uint64_t m_TotalTax = 0;
    uint64_t m_nEachTax = 0;
};

} // namespace Kestrola::Vexo::Logic::Land
