/*
 * Walks the live logic state once and gives two results from it: counts and totals for people to
 * read, and one hash that tells whether two games came to the same state. CaptureGameSummary
 * starts both and hands them through the Add helpers, each of which feeds its part of the state to
 * the shared hash and fills its own fields of the summary. The hash depends on the order of the
 * values, so the order of the helpers and of the lines inside them is part of the result. Nothing
 * is stored here between calls.
 */
#include "AutoPlay/GameSummary.h"

#include "AutoPlay/StateHash.h"
#include "Logic/Boat/BoatLogic.h"
#include "Logic/Building/BuildingLogic.h"
#include "Logic/Land/LandLogic.h"
#include "Logic/Player/AboriginalLogic.h"
#include "Logic/Player/PlayerLogic.h"
#include "Logic/Player/RegimeLogic.h"
#include "Logic/Time/TimeLogic.h"

#include <fmt/format.h>

namespace Kestrola::Vexo::AutoPlay {

namespace {

// Each land's values go into the hash one by one, while the summary keeps only sums and counts
// over all lands.
void AddLands(StateHash& hash, GameSummary& summary)
{
    for (const auto& land : Logic::Land::LandLogic::AllLandData()) {
        hash.Add(land->CurLandId());
        hash.Add(land->Explore());
        hash.Add(land->Human());
        hash.Add(land->Prosperity());
        hash.Add(land->Bribery());
        hash.Add(land->CurLandBuildProcess());
        const auto& work = land->CurBuildData();
        // A land without build data still feeds three values, -1, -1 and 0, so each land gives the
        // same number of values here whether it is worked or not.
        hash.Add(work ? work->TaskNum() : -1);
        hash.Add(work ? work->TotalNum() : -1);
        hash.Add(work ? work->CalculateTotalCost() : 0);
        for (const auto& product : land->ProductList())
            hash.Add(product.IsLock());
        if (work)
            ++summary.landsWorked;
        summary.human += land->Human();
        summary.prosperity += land->Prosperity();
    }
    // Counts every listed land, worked or not, so landsWorked can't be larger than this.
    summary.landsKnown = Logic::Land::LandLogic::AllLandData().size();
    summary.settlements = Logic::Land::LandLogic::GetSettlementTotalCount();
    hash.Add(summary.settlements);
}

void AddFleet(StateHash& hash, GameSummary& summary)
{
    using Logic::Boat::BoatLogic;
    // The goods are hashed inside their boat's turn, so moving a cargo from one boat to another
    // changes the hash even when the fleet's totals stay the same.
    for (const auto& boat : BoatLogic::CurAllBoatDataList()) {
        hash.Add(boat->CurBoatId());
        hash.Add(boat->CurBoatState());
        hash.Add(boat->CurExistence());
        hash.Add(boat->DelongLandId());
        hash.Add(boat->WorkLandId());
        hash.Add(boat->CurBlood());
        hash.Add(boat->CurHuman());
        for (const auto& goods : boat->GoodsList()) {
            hash.Add(goods->EGoodsType());
            hash.Add(goods->GoodsId());
            hash.Add(goods->CurNum());
            hash.Add(goods->Price());
        }
    }
    // Boats still being built are a separate list: they count in shipyardQueue and not in fleet.
    for (const auto& entry : BoatLogic::AllBuildingBoatList()) {
        hash.Add(entry->CurBoatId());
        hash.Add(entry->CostPrice());
        hash.Add(entry->TotalTime());
    }
    hash.Add(BoatLogic::BoatNumMax());
    summary.fleet = BoatLogic::CurAllBoatDataList().size();
    summary.shipyardQueue = BoatLogic::AllBuildingBoatList().size();
}

// Every building of every tree goes into the hash with its status, but only those with status
// Finish are counted as researched.
void AddResearch(StateHash& hash, GameSummary& summary)
{
    for (const auto& tree : Logic::Building::BuildingLogic::BuildingDataList())
        for (const auto& row : tree->BuildingDataList())
            for (const auto& building : row) {
                hash.Add(building->BuildingId());
                hash.Add(building->Status());
                if (building->Status() == Common::BuildingStatus::Finish)
                    ++summary.researched;
            }
}

// The part that regime holdings and native forces have in common. Of the boats only the number is
// hashed, not their state. Callers add their own funds and other fields after it.
void AddRole(StateHash& hash, const Logic::Player::RoleData& role)
{
    hash.Add(role.CurLandId());
    hash.Add(role.EnemyValue());
    hash.Add(role.TotalHuman());
    hash.Add(role.CurProsperity());
    hash.Add(role.IsFight());
    hash.Add(role.BoatDatas().size());
}

void AddRivals(StateHash& hash, GameSummary& summary)
{
    for (const auto& regime : Logic::Player::RegimeLogic::RegimeList()) {
        hash.Add(regime->RegimeId());
        hash.Add(regime->TotalHuman());
        hash.Add(regime->TotalFunds());
        hash.Add(regime->TotalInvest());
        for (const auto& record : regime->LandRecords()) {
            AddRole(hash, *record);
            hash.Add(record->CurFunds());
            hash.Add(record->CurInvest());
            hash.Add(record->HasWork());
            // A record without a settlement is still hashed in full above; it is only left out of
            // the holdings count.
            if (record->CurSettlement())
                ++summary.regimeHoldings;
        }
    }
    for (const auto& [landId, natives] : Logic::Player::AboriginalLogic::DicAboriginalMap()) {
        AddRole(hash, *natives);
        hash.Add(natives->CurFunds());
        hash.Add(natives->TotalFunds());
    }
    summary.natives = Logic::Player::AboriginalLogic::DicAboriginalMap().size();
    // The total needs no place in the hash, as AddRole has already put in each force's own number
    // of boats.
    summary.rivalBoats = CountRivalBoats();
}

// The history is hashed entry by entry, with its time in milliseconds, while the summary keeps
// only its length.
void AddPlayer(StateHash& hash, GameSummary& summary)
{
    using Logic::Player::PlayerLogic;
    hash.Add(PlayerLogic::CurCoin());
    for (const auto& sum : PlayerLogic::CurAccumulateList()) {
        hash.Add(sum.EType());
        hash.Add(sum.CurTime().Ms());
        hash.Add(sum.Param());
        hash.Add(sum.Param1());
    }
    summary.coin = PlayerLogic::CurCoin();
    summary.history = PlayerLogic::CurAccumulateList().size();
}

} // namespace

// Adds up the boat lists of all regime records, then those of the natives: records with 3 and 2
// boats and one native force with 1 give 6. The player's fleet is not in it.
size_t CountRivalBoats()
{
    size_t boats = 0;
    for (const auto& regime : Logic::Player::RegimeLogic::RegimeList())
        for (const auto& record : regime->LandRecords())
            boats += record->BoatDatas().size();
    for (const auto& [landId, natives] : Logic::Player::AboriginalLogic::DicAboriginalMap())
        boats += natives->BoatDatas().size();
    return boats;
}

// Must run while the game's state still stands; HeadlessGame calls it as the result window is
// shown. The date goes in first, then each helper once. Changing this order changes every hash, so
// hashes taken before and after such a change can't be compared.
GameSummary CaptureGameSummary()
{
    GameSummary summary;
    StateHash hash;
    const auto date = Logic::Time::TimeLogic::CurTime();
    summary.year = date.Year();
    summary.month = date.Month();
    hash.Add(summary.year);
    hash.Add(summary.month);
    AddPlayer(hash, summary);
    AddLands(hash, summary);
    AddFleet(hash, summary);
    AddResearch(hash, summary);
    AddRivals(hash, summary);
    summary.hash = hash.Value();
    return summary;
}

std::string FormatSummary(const GameSummary& s)
{
    // The arguments fill the fields by position, so a new field needs its name and its value at
    // the same place. Year 5, month 3 prints as 0005-03. The hash is not part of the line.
    return fmt::format("date={:04}-{:02} coin={} lands={} worked={} settlements={} human={} prosperity={} fleet={} "
                       "queued={} researched={} regime_holdings={} natives={} rival_boats={} history={}",
                       s.year, s.month, s.coin, s.landsKnown, s.landsWorked, s.settlements, s.human, s.prosperity,
                       s.fleet, s.shipyardQueue, s.researched, s.regimeHoldings, s.natives, s.rivalBoats, s.history);
}

} // namespace Kestrola::Vexo::AutoPlay
