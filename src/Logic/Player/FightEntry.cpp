/*
 * Keeps one replaceable pointer to the battle entry, aimed at a do-nothing object until another is
 * installed, so callers get a valid reference without a null check.
 */
#include "Logic/Player/FightEntry.h"

#include "Engine/Log.h"
#include "Logic/Buff/BuffData.h"
#include "Logic/Player/RoleData.h"

namespace Kestrola::Vexo::Logic::Player {

namespace {

class NoFights final : public IFightEntry {
public:
    // Reports the battle as taken; a null role is accepted and logged as land 0.
    bool StartFight(const std::shared_ptr<RoleData>& role, bool) override
    {
        Engine::Log::Debug("FightEntry: no battle logic, land={}", role ? role->CurLandId() : 0);
        return true;
    }
    bool HasFight(int32_t) const override { return false; }
    void AddNewBoatEvent(int32_t, const std::shared_ptr<Boat::BoatData>&) override {}
    std::vector<std::shared_ptr<Buff::BuffData>> TempBuffList(int32_t) const override { return {}; }
    void AddEnemyBoats(const RoleData&, const std::vector<std::shared_ptr<Boat::BoatData>>&) override {}
};

NoFights s_NoFights;
IFightEntry* s_Entry = &s_NoFights;

} // namespace

IFightEntry& FightEntry() { return *s_Entry; }

// Null puts the do-nothing entry back. The pointer is not owned, so the installed entry must
// outlive its use.
void SetFightEntry(IFightEntry* entry) { s_Entry = entry ? entry : &s_NoFights; }

} // namespace Kestrola::Vexo::Logic::Player
