#pragma once
#include "Common/Enums.h"

#include <cstdint>
#include <memory>

namespace Kestrola::Vexo::Logic::Boat {
class BoatData;
class BuildingBoatData;
class CannonData;
} // namespace Kestrola::Vexo::Logic::Boat
namespace Kestrola::Vexo::Logic::Building {
class BuildingData;
}
namespace Kestrola::Vexo::Logic::Land {
class LandData;
}
namespace Kestrola::Vexo::Logic::Player {
class RoleData;
}

namespace Kestrola::Vexo::AutoPlay {

// What a player can do in a game, one operation per order a screen gives: the scripted
// player decides, its hands carry the orders out, on the seams at once (SeamHands) or by
// clicks through the screens (ScreenHands). Each tells whether the logic took the order.
class PlayerHands {
public:
    using BoatPtr = std::shared_ptr<Logic::Boat::BoatData>;
    using LandPtr = std::shared_ptr<Logic::Land::LandData>;

    virtual ~PlayerHands() = default;

    // The order window: trade with, explore or sail to the land.
    virtual bool SendBoat(const BoatPtr& boat, Common::BoatState state, int32_t landId) = 0;
    // The land detail: found the settlement (or the hire), queue a paid task, cancel one.
    virtual bool Settle(const LandPtr& land) = 0;
    virtual bool QueueTask(const LandPtr& land) = 0;
    virtual bool CancelTask(const LandPtr& land) = 0;
    // The research window's button on the building: start, pause or resume its research.
    virtual bool Research(Logic::Building::BuildingData& building) = 0;
    // The shipyard: build a boat of the type, take the queue's last order off.
    virtual bool BuildBoat(int32_t boatId) = 0;
    virtual bool CancelLastBuild() = 0;
    // The fleet details: cannons for the boat, or its sale.
    virtual bool AddCannons(const BoatPtr& boat, const Logic::Boat::CannonData& cannon, int32_t num) = 0;
    virtual bool SellBoat(const BoatPtr& boat) = 0;
    // The hostility list: a battle against the land's most hostile force.
    virtual bool Battle(const LandPtr& land) = 0;
    // The ship information of a battle on the land: an advert of the kind.
    virtual bool Advert(Common::AdType kind, int32_t landId) = 0;
};

} // namespace Kestrola::Vexo::AutoPlay
