#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace Kestrola::Vexo::Logic::Boat {
class BoatData;
}
namespace Kestrola::Vexo::Logic::Buff {
class BuffData;
}

namespace Kestrola::Vexo::Logic::Player {

class RoleData;

// Where the lands, forces and boats meet the battles. The battle logic installs its own;
// until then no battle runs anywhere and a launched battle is only recorded by the force.
class IFightEntry {
public:
    virtual ~IFightEntry() = default;
    // A battle on the role's land against the role: automatic when the role attacks on its
    // own (hostility at 100), not automatic when the player attacks it. False when no
    // battle can take the role (the land has no state).
    virtual bool StartFight(const std::shared_ptr<RoleData>& role, bool isAuto) = 0;
    // Whether a battle runs on the land.
    virtual bool HasFight(int32_t landId) const = 0;
    // A player's boat arrives where a battle runs and joins the player's side.
    virtual void AddNewBoatEvent(int32_t landId, const std::shared_ptr<Boat::BoatData>& boat) = 0;
    // The temporary buffs that the battle on the land gives the boats joining it.
    virtual std::vector<std::shared_ptr<Buff::BuffData>> TempBuffList(int32_t landId) const = 0;
    // A fighting force's new boats join its battle when it is that battle's current enemy.
    virtual void AddEnemyBoats(const RoleData& role, const std::vector<std::shared_ptr<Boat::BoatData>>& boats) = 0;
};

// The installed entry; with none installed there are no battles.
IFightEntry& FightEntry();
void SetFightEntry(IFightEntry* entry);

} // namespace Kestrola::Vexo::Logic::Player
