/*
 * Keeps a fake fight entry whose two halves do not touch. Requests for battles and boats are only
 * appended to the records, while the answers to queries come from lands and tempBuffs, which a
 * test fills by hand. So a battle that was started does not make HasFight true for its land.
 */
#pragma once
#include "Logic/Boat/BoatData.h"
#include "Logic/Buff/BuffData.h"
#include "Logic/Player/FightEntry.h"
#include "Logic/Player/RoleData.h"

#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace Kestrola::Vexo::Testing {

// Stands in for the battle logic while it lives: records the battles asked for and the
// boats sent to them, and reports battles on the lands a test names.
class SeaFights final : public Logic::Player::IFightEntry {
public:
    using BoatPtr = std::shared_ptr<Logic::Boat::BoatData>;

    // The entry points at this very object, hence no copying; the destructor clears it and does
    // not bring back an earlier entry.
    SeaFights() { Logic::Player::SetFightEntry(this); }
    ~SeaFights() override { Logic::Player::SetFightEntry(nullptr); }
    SeaFights(const SeaFights&) = delete;
    SeaFights& operator=(const SeaFights&) = delete;

    bool StartFight(const std::shared_ptr<Logic::Player::RoleData>& role, bool isAuto) override
    {
        started.emplace_back(role, isAuto);
        return true;
    }
    bool HasFight(int32_t landId) const override { return lands.contains(landId); }
    void AddNewBoatEvent(int32_t landId, const BoatPtr& boat) override { joined.emplace_back(landId, boat); }
    std::vector<std::shared_ptr<Logic::Buff::BuffData>> TempBuffList(int32_t landId) const override
    {
        // One list serves every named land: with lands {2}, land 2 gets tempBuffs and land 3 an
        // empty list.
        return HasFight(landId) ? tempBuffs : std::vector<std::shared_ptr<Logic::Buff::BuffData>>{};
    }
    void AddEnemyBoats(const Logic::Player::RoleData& role, const std::vector<BoatPtr>& boats) override
    {
        reinforcements.emplace_back(role.CurLandId(), boats.size());
    }

    std::set<int32_t> lands;
    std::vector<std::shared_ptr<Logic::Buff::BuffData>> tempBuffs;
    std::vector<std::pair<std::shared_ptr<Logic::Player::RoleData>, bool>> started;
    std::vector<std::pair<int32_t, BoatPtr>> joined;
    std::vector<std::pair<int32_t, size_t>> reinforcements;
};

} // namespace Kestrola::Vexo::Testing
