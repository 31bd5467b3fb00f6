/*
 * Adds the player's side to a settlement: a history entry at founding, a tax paid as coin, and
 * buffs on cost and duration. Each call of CalculateColonialGains counts as one month and runs the
 * base step first; a call that completes the year also sets the last tax, pays it out and adds it
 * to the total.
 */
#include "Logic/Land/LandSettlementData.h"

#include "Common/SafeConvert.h"
#include "Logic/Land/LandBaseDate.h"
#include "Logic/Land/PlayerBuffs.h"
#include "Logic/Player/ForceLookup.h"
#include "Logic/Player/PlayerLogic.h"
#include "Logic/Time/TimeLogic.h"

namespace Kestrola::Vexo::Logic::Land {

using Common::BuffType;
using Common::SafeDivide;
using Common::SaturateAdd;

namespace {
constexpr int32_t kMonthsPerTax = 12;
}

LandSettlementData::LandSettlementData(LandBaseDate& landData, bool needTimer) : SettlementData(landData, needTimer)
{
    // The base constructor has already picked the site. It is null when none is free, and the
    // entry then carries an empty name.
    Player::PlayerLogic::AddSumData(Player::SumData(Common::DialogueType::Settlement, Time::TimeLogic::CurTime(),
                                                    m_CurSettlement ? m_CurSettlement->Name() : std::string(),
                                                    landData.CurLandId()));
}

void LandSettlementData::CalculateColonialGains()
{
    SettlementData::CalculateColonialGains();
    // After a reset, eleven calls stop here and the twelfth, with the count at 12, goes on to the
    // tax.
    if (++m_nCountMonth < kMonthsPerTax)
        return;
    // A divisor of 0 in the table gives nothing for its term.
    uint64_t tax = SaturateAdd(SafeDivide(m_CurLandData->Human(), m_BaseHumanTax),
                               SafeDivide(m_CurLandData->Prosperity(), m_BaseProsperityTax));
    m_nEachTax = TaxationIncreaseBuff(tax);
    Player::PlayerLogic::OnAddCoinEvent(m_nEachTax);
    m_nCountMonth = 0;
    m_TotalTax = SaturateAdd(m_TotalTax, m_nEachTax);
}

uint64_t LandSettlementData::TaxationIncreaseBuff(uint64_t taxation) const
{
    return RaiseByBuff(BuffType::TaxationIncrease, taxation);
}

void LandSettlementData::DoTask()
{
    // Runs before the base step, so the forces are updated while the task's prosperity rise is
    // still to come.
    Player::AboriginalForces().UpdateAboriginalEnemy(m_CurLandData->CurLandId());
    SettlementData::DoTask();
}

float LandSettlementData::CalculateBaseCost() const { return LowerByBuff(BuffType::BuildingSpend, m_BaseCost); }

float LandSettlementData::CalculateBaseDuration() const { return DivideByBuff(BuffType::Building, m_BaseDuration); }

} // namespace Kestrola::Vexo::Logic::Land
