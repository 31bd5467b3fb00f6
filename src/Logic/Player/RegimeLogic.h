#pragma once
#include "Logic/BaseLogic.h"
#include "Logic/Player/ForceLookup.h"
#include "Logic/Player/RegimeData.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace Kestrola::Vexo::Logic::Player {

// The rival regimes of a game: every country of the regime table but the player's.
class RegimeLogic final : public BaseLogic, public IRegimeForces {
public:
    static RegimeLogic& Instance();

    static void InitRegime();
    static void StartRegime();
    void OnDestroy() override;

    // Each regime's record for the land while it holds a settlement there.
    std::vector<std::shared_ptr<RoleData>> GetRegimeLandDatas(int32_t landId) const override;
    // Each regime's current settlement on the land (none for a record that lost it).
    static std::vector<const Data::Land::SettlementInfo*> GetRegimeSettlementDatas(int32_t landId);
    static RegimeData* GetRegimeDataByRegimeId(int32_t regimeId);
    static void ReduceEnemyValue(int32_t value);
    static const std::vector<std::unique_ptr<RegimeData>>& RegimeList() { return s_RegimeList; }

private:
    static std::vector<std::unique_ptr<RegimeData>> s_RegimeList;
    // The regimes' land records by land, in regime order; a regime's records are made with
    // it and kept for the game. Looked up only.
    static std::unordered_map<int32_t, std::vector<std::shared_ptr<RegimeLandData>>> s_RecordsByLand;
};

} // namespace Kestrola::Vexo::Logic::Player
