/*
 * Owns the native forces of a game, in an ordered map for walking them and a hash index for quick
 * lookup. InitAboriginal installs the instance as the lands' lookup and builds the forces, and
 * StartAboriginal then starts their timers. Removal and game end must keep both containers in
 * step.
 */
#include "Logic/Player/AboriginalLogic.h"

#include "Data/Land/LandDataMgr.h"
#include "Data/StaticData.h"
#include "Logic/Boat/BoatData.h"
#include "Logic/ReleaseLater.h"

namespace Kestrola::Vexo::Logic::Player {

std::map<int32_t, std::shared_ptr<AboriginalData>> AboriginalLogic::s_DicAboriginalMap;
// Points at the shared_ptr inside the map node. Map nodes do not move on insertion, so an entry
// stays valid until its own node is erased.
std::unordered_map<int32_t, std::shared_ptr<AboriginalData>*> AboriginalLogic::s_ByLand;

AboriginalLogic& AboriginalLogic::Instance()
{
    static AboriginalLogic instance;
    return instance;
}

void AboriginalLogic::InitAboriginal()
{
    SetAboriginalForces(&Instance());
    for (const auto& [landId, land] : Data::StaticData::LandMgr().AllLand())
        if (land->AboriginalInfo())
            if (auto [it, added] = s_DicAboriginalMap.emplace(landId, std::make_shared<AboriginalData>(*land)); added)
                s_ByLand.emplace(landId, &it->second);
}

void AboriginalLogic::StartAboriginal()
{
    for (auto& [landId, force] : s_DicAboriginalMap)
        force->Start();
}

void AboriginalLogic::OnDestroy()
{
    // The natives' fleets are most of a big world's boats: freed over the next frames, and
    // the forces after them.
    for (auto& [landId, force] : s_DicAboriginalMap) {
        // Comes before OnDestroy, which destroys at once the boats it still finds in the list.
        force->LetBoatsGoAtGameEnd();
        force->OnDestroy();
        ReleaseLater::Keep(std::move(force));
    }
    s_ByLand.clear();
    s_DicAboriginalMap.clear();
}

std::shared_ptr<AboriginalData> AboriginalLogic::GetRegimeLandData(int32_t landId)
{
    auto it = s_ByLand.find(landId);
    return it == s_ByLand.end() ? nullptr : *it->second;
}

void AboriginalLogic::UpdateAboriginalEnemy(int32_t landId)
{
    if (auto force = GetRegimeLandData(landId))
        force->UpdateEnemyValue(force->HostilityReduce());
}

void AboriginalLogic::RemoveAboriginalData(int32_t landId)
{
    auto it = s_DicAboriginalMap.find(landId);
    if (it == s_DicAboriginalMap.end())
        return;
    auto force = it->second; // kept alive while its battle may still be ending
    // The index entry goes first, because it points into the node freed next.
    s_ByLand.erase(landId);
    s_DicAboriginalMap.erase(it);
    force->OnDestroy();
}

void AboriginalLogic::ReduceEnemyValue(int32_t value)
{
    // The value is negated, so a positive argument lowers hostility.
    for (auto& [landId, force] : s_DicAboriginalMap)
        force->UpdateEnemyValue(-value);
}

} // namespace Kestrola::Vexo::Logic::Player
