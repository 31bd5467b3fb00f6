/*
 * Gives the lands one replaceable lookup for regimes and one for natives, each starting at an
 * object that finds nothing, so a land can ask before a force logic is installed.
 */
#include "Logic/Player/ForceLookup.h"

namespace Kestrola::Vexo::Logic::Player {

namespace {

class NoRegimes final : public IRegimeForces {
public:
    std::vector<std::shared_ptr<RoleData>> GetRegimeLandDatas(int32_t) const override { return {}; }
};

class NoAboriginals final : public IAboriginalForces {
public:
    std::shared_ptr<RoleData> GetAboriginalData(int32_t) const override { return nullptr; }
    void UpdateAboriginalEnemy(int32_t) override {}
};

NoRegimes s_NoRegimes;
NoAboriginals s_NoAboriginals;
IRegimeForces* s_Regimes = &s_NoRegimes;
IAboriginalForces* s_Aboriginals = &s_NoAboriginals;

} // namespace

IRegimeForces& RegimeForces() { return *s_Regimes; }
// Kept without ownership: the object must live as long as it is installed, and null brings back
// the empty lookup.
void SetRegimeForces(IRegimeForces* forces) { s_Regimes = forces ? forces : &s_NoRegimes; }
IAboriginalForces& AboriginalForces() { return *s_Aboriginals; }
void SetAboriginalForces(IAboriginalForces* forces) { s_Aboriginals = forces ? forces : &s_NoAboriginals; }

} // namespace Kestrola::Vexo::Logic::Player
