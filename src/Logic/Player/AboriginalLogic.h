#pragma once
#include "Logic/BaseLogic.h"
#include "Logic/Player/AboriginalData.h"
#include "Logic/Player/ForceLookup.h"

#include <map>
#include <memory>
#include <unordered_map>

namespace Kestrola::Vexo::Logic::Player {

// The native forces of a game, by land.
class AboriginalLogic final : public BaseLogic, public IAboriginalForces {
public:
    static AboriginalLogic& Instance();

    static void InitAboriginal();
    static void StartAboriginal();
    void OnDestroy() override;

    static std::shared_ptr<AboriginalData> GetRegimeLandData(int32_t landId);
    std::shared_ptr<RoleData> GetAboriginalData(int32_t landId) const override { return GetRegimeLandData(landId); }
    void UpdateAboriginalEnemy(int32_t landId) override;
    // The force lost its battle: gone for the rest of the game.
    static void RemoveAboriginalData(int32_t landId);
    static void ReduceEnemyValue(int32_t value);
    static const std::map<int32_t, std::shared_ptr<AboriginalData>>& DicAboriginalMap() { return s_DicAboriginalMap; }

private:
    static std::map<int32_t, std::shared_ptr<AboriginalData>> s_DicAboriginalMap;
    // The same forces by land in a hash index: asked for at every task a settlement runs.
    static std::unordered_map<int32_t, std::shared_ptr<AboriginalData>*> s_ByLand;
};

} // namespace Kestrola::Vexo::Logic::Player
