/*
 * Works out the hire's cost and duration at each call from the base values, which stay as they
 * were.
 */
#include "Logic/Land/LandRentData.h"

#include "Logic/Land/PlayerBuffs.h"

namespace Kestrola::Vexo::Logic::Land {

float LandRentData::CalculateBaseCost() const { return LowerByBuff(Common::BuffType::RentSpend, m_BaseCost); }

float LandRentData::CalculateBaseDuration() const { return DivideByBuff(Common::BuffType::RentEfficiency, m_BaseDuration); }

} // namespace Kestrola::Vexo::Logic::Land
