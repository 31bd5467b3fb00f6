/*
 * Owns the rival regimes of a running game and answers lookups by regime and by land. InitRegime
 * builds the regimes and indexes their land records, StartRegime then starts them, and OnDestroy
 * hands the records to ReleaseLater and empties both containers. The land index shares its records
 * with the regimes, so a change made through one is seen through the other.
 */
#include "Logic/Player/RegimeLogic.h"

#include "Data/Regime/RegimeDataMgr.h"
#include "Data/StaticData.h"
#include "Logic/Boat/BoatData.h"
#include "Logic/Land/LandLogic.h"
#include "Logic/ReleaseLater.h"

namespace Kestrola::Vexo::Logic::Player {

std::vector<std::unique_ptr<RegimeData>> RegimeLogic::s_RegimeList;
std::unordered_map<int32_t, std::vector<std::shared_ptr<RegimeLandData>>> RegimeLogic::s_RecordsByLand;

RegimeLogic& RegimeLogic::Instance()
{
    static RegimeLogic instance;
    return instance;
}

void RegimeLogic::InitRegime()
{
    // Registers this object as the source of regime forces behind the IRegimeForces interface.
    SetRegimeForces(&Instance());
    int32_t home = Land::LandLogic::CurMainLandId();
    for (const auto* regime : Data::StaticData::RegimeMgr().GetAllRegimeList()) {
        // The player's country is recognised by comparing the regime id with the main land's id.
        if (regime->RegimeId() == home)
            continue;
        // Appends without clearing, so a second game needs OnDestroy first or its regimes would be
        // listed twice. The unique_ptr keeps a regime's address stable while the list grows.
        s_RegimeList.push_back(std::make_unique<RegimeData>(*regime));
        for (const auto& record : s_RegimeList.back()->LandRecords())
            s_RecordsByLand[record->CurLandId()].push_back(record);
    }
}

void RegimeLogic::StartRegime()
{
    for (auto& regime : s_RegimeList)
        regime->Start();
}

void RegimeLogic::OnDestroy()
{
    for (auto& regime : s_RegimeList) {
        // The rivals' fleets are freed over the next frames, and their holdings after them.
        for (const auto& record : regime->LandRecords()) {
            // Boats are queued before their record. ReleaseLater frees the oldest first, so the
            // record is already without boats when its turn comes.
            record->LetBoatsGoAtGameEnd();
            ReleaseLater::Keep(record);
        }
        regime->OnDestroy();
    }
    s_RegimeList.clear();
    s_RecordsByLand.clear();
}

std::vector<std::shared_ptr<RoleData>> RegimeLogic::GetRegimeLandDatas(int32_t landId) const
{
    std::vector<std::shared_ptr<RoleData>> out;
    if (auto it = s_RecordsByLand.find(landId); it != s_RecordsByLand.end())
        for (const auto& record : it->second)
            if (record->CurSettlement())
                out.push_back(record);
    return out;
}

std::vector<const Data::Land::SettlementInfo*> RegimeLogic::GetRegimeSettlementDatas(int32_t landId)
{
    std::vector<const Data::Land::SettlementInfo*> out;
    if (auto it = s_RecordsByLand.find(landId); it != s_RecordsByLand.end())
        for (const auto& record : it->second)
            out.push_back(record->CurSettlement());
    return out;
}

RegimeData* RegimeLogic::GetRegimeDataByRegimeId(int32_t regimeId)
{
    for (auto& regime : s_RegimeList)
        if (regime->RegimeId() == regimeId)
            return regime.get();
    return nullptr;
}

void RegimeLogic::ReduceEnemyValue(int32_t value)
{
    // The sign is turned: a value of 40 takes hostility from 30 down to 0, where the clamp stops
    // it. A negative value raises hostility and can launch battles.
    for (auto& regime : s_RegimeList)
        for (auto& record : regime->LandRecords())
            record->UpdateEnemyValue(-value);
}

} // namespace Kestrola::Vexo::Logic::Player
