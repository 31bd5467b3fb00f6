#pragma once
#include "Logic/Land/RentData.h"

namespace Kestrola::Vexo::Logic::Land {

// The player's hire: the player's hiring buffs act on the cost and length of its tasks.
class LandRentData final : public RentData {
public:
    using RentData::RentData;

    float CalculateBaseCost() const override;
    float CalculateBaseDuration() const override;
};

} // namespace Kestrola::Vexo::Logic::Land
