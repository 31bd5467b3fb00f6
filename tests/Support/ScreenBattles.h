#pragma once
#include "Logic/Land/LandData.h"
#include "Logic/Land/LandLogic.h"
#include "Logic/Player/AboriginalData.h"
#include "Logic/Player/AboriginalLogic.h"

#include <memory>
#include <string>

namespace Kestrola::Vexo::Testing {

// The third country's neighbours on the default world: no man's land with natives, known
// at the start.
constexpr int32_t kSulphurReef = 32; // 硫磺礁
constexpr int32_t kLavaStrait = 36;  // 熔岩海峡

// What exploration and the player's work would have done: the land is explored and
// settled (a settlement with no people yet).
inline std::shared_ptr<Logic::Land::LandData> SettledLand(int32_t landId)
{
    auto land = Logic::Land::LandLogic::GetLandDataById(landId);
    if (land) {
        land->UpdateExplore(60);
        land->BuildLandEvent();
    }
    return land;
}

// The chart path of a land's picture, which a tap opens its detail with.
inline std::string ChartLand(int32_t landId)
{
    const std::string id = std::to_string(landId);
    return "LandMap.LandMap_Wnd.LandPage." + id + ".Land_" + id + ".img";
}

// The land's natives lose their patience: at full hostility they attack.
inline std::shared_ptr<Logic::Player::AboriginalData> NativesAttack(int32_t landId)
{
    auto natives = Logic::Player::AboriginalLogic::GetRegimeLandData(landId);
    if (natives)
        natives->UpdateEnemyValue(100);
    return natives;
}

} // namespace Kestrola::Vexo::Testing
