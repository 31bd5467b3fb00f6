#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace Kestrola::Vexo::Logic::Player {

class RoleData;

// How the lands find the rival regimes on them. The regime logic installs its own; until
// then no regime is on any land.
class IRegimeForces {
public:
    virtual ~IRegimeForces() = default;
    // Every regime's record for the land, whether it holds a settlement there or not.
    virtual std::vector<std::shared_ptr<RoleData>> GetRegimeLandDatas(int32_t landId) const = 0;
};

// How the lands find the natives on them. The aboriginal logic installs its own; until
// then no land has natives.
class IAboriginalForces {
public:
    virtual ~IAboriginalForces() = default;
    virtual std::shared_ptr<RoleData> GetAboriginalData(int32_t landId) const = 0;
    // A settlement task finished on the land: its natives grow more hostile.
    virtual void UpdateAboriginalEnemy(int32_t landId) = 0;
};

IRegimeForces& RegimeForces();
void SetRegimeForces(IRegimeForces* forces);
IAboriginalForces& AboriginalForces();
void SetAboriginalForces(IAboriginalForces* forces);

} // namespace Kestrola::Vexo::Logic::Player
