#pragma once
#include "AutoPlay/PlayerHands.h"

namespace Kestrola::Vexo::AutoPlay {

// What each of the screens' buttons does to the logic, done as the screen does it: the
// hands of a player on the seams, and what a replayed order log does for the screens.
namespace Orders {

bool SendBoat(const PlayerHands::BoatPtr& boat, Common::BoatState state, int32_t landId);
bool Settle(Logic::Land::LandData& land);
bool QueueTask(Logic::Land::LandData& land);
bool CancelTask(Logic::Land::LandData& land);
bool Research(Logic::Building::BuildingData& building);
bool BuildBoat(int32_t boatId);
bool CancelBuild(const std::shared_ptr<Logic::Boat::BuildingBoatData>& entry);
bool AddCannons(const PlayerHands::BoatPtr& boat, const Logic::Boat::CannonData& cannon, int32_t num);
bool SellBoat(const PlayerHands::BoatPtr& boat);
// Refused while any force of the land fights.
bool Battle(const Logic::Land::LandData& land, const std::shared_ptr<Logic::Player::RoleData>& role);
// Nothing is spent on a land without a battle.
bool Advert(Common::AdType kind, int32_t landId);

} // namespace Orders

// The player's hands on the seams: every order at once, through Orders.
class SeamHands final : public PlayerHands {
public:
    bool SendBoat(const BoatPtr& boat, Common::BoatState state, int32_t landId) override;
    bool Settle(const LandPtr& land) override { return Orders::Settle(*land); }
    bool QueueTask(const LandPtr& land) override { return Orders::QueueTask(*land); }
    bool CancelTask(const LandPtr& land) override { return Orders::CancelTask(*land); }
    bool Research(Logic::Building::BuildingData& building) override { return Orders::Research(building); }
    bool BuildBoat(int32_t boatId) override { return Orders::BuildBoat(boatId); }
    bool CancelLastBuild() override;
    bool AddCannons(const BoatPtr& boat, const Logic::Boat::CannonData& cannon, int32_t num) override;
    bool SellBoat(const BoatPtr& boat) override { return Orders::SellBoat(boat); }
    bool Battle(const LandPtr& land) override;
    bool Advert(Common::AdType kind, int32_t landId) override { return Orders::Advert(kind, landId); }
};

} // namespace Kestrola::Vexo::AutoPlay
