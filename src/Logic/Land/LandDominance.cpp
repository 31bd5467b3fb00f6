/*
 * Keeps a list of flags for each land, fed by broadcasts, and works out from it whose people are
 * the most numerous there. Raising a flag just extends the list; the leader is worked out anew
 * when a flag is taken down or when a check is asked for. Holders are compared by address, with
 * the empty one standing for the player. OnInit has to run before flags are raised, because it
 * starts from empty lists.
 */
#include "Logic/Land/LandDominance.h"

#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Data/StaticData.h"
#include "Logic/Fight/FightLandData.h"
#include "Logic/Land/LandLogic.h"
#include "Logic/Land/SettlementData.h"
#include "Logic/Player/AboriginalLogic.h"
#include "Logic/Player/PlayerLogic.h"
#include "Logic/ReleaseLater.h"
#include "Logic/Time/TimeLogic.h"

#include <algorithm>
#include <utility>

namespace Kestrola::Vexo::Logic::Land {

using Common::MessengerEventDef;
using FightPtr = std::shared_ptr<Fight::FightLandData>;

void LandDominance::OnInit()
{
    // Clearing first means a second OnInit neither hears a message twice nor keeps the last game's
    // flags.
    OnDestroy();
    s_Listening = true;
    Common::Messenger<Holder, int32_t>::AddListener(MessengerEventDef::LAND_REGIME_FLAG, &LandDominance::OnRegimeFlag);
    Common::Messenger<>::AddListener(MessengerEventDef::GAME_START, &LandDominance::OnGameStart);
    Common::Messenger<FightPtr>::AddListener(MessengerEventDef::LAND_FLAG_REMOVE, &LandDominance::OnFlagRemove);
}

void LandDominance::OnDestroy()
{
    if (s_Listening) {
        Common::Messenger<Holder, int32_t>::RemoveListener(MessengerEventDef::LAND_REGIME_FLAG, &LandDominance::OnRegimeFlag);
        Common::Messenger<>::RemoveListener(MessengerEventDef::GAME_START, &LandDominance::OnGameStart);
        Common::Messenger<FightPtr>::RemoveListener(MessengerEventDef::LAND_FLAG_REMOVE, &LandDominance::OnFlagRemove);
        s_Listening = false;
    }
    // The flags may hold the forces' last references: the forces go over the next frames.
    for (auto& [landId, land] : s_Lands) {
        ReleaseLater::KeepAll(land.flags);
        ReleaseLater::Keep(std::move(land.dominant));
    }
    s_Lands.clear();
}

void LandDominance::OnRegimeFlag(Holder role, int32_t landId)
{
    // The first flag makes the land's entry. Later ones go to the end, which is what lets the
    // earliest win a tie in Check.
    s_Lands[landId].flags.push_back(std::move(role));
}

void LandDominance::OnGameStart()
{
    // The whole land table is walked, so natives on lands the player does not know yet get their
    // flags too; Check passes over those lands until they are known.
    for (const auto& [landId, info] : Data::StaticData::LandMgr().AllLand())
        if (auto natives = Player::AboriginalLogic::GetRegimeLandData(landId); natives && natives->CurSettlement())
            s_Lands[landId].flags.push_back(natives);
}

void LandDominance::OnFlagRemove(FightPtr fight)
{
    if (!fight)
        return;
    // The beaten side loses its first flag on the land: the rival's when the player won.
    Holder loser;
    // Left empty, loser means the player, so an outcome other than Suc makes the search below look
    // for the player's own flag.
    if (fight->CurFightTips() && fight->CurFightTips()->CurTipsType() == Fight::FightTipsType::Suc &&
        fight->EnemyFightData())
        loser = fight->EnemyFightData()->CurRoleData();
    auto& flags = s_Lands[fight->LandId()].flags;
    // A loser without a flag here changes nothing in the list.
    if (auto it = std::find(flags.begin(), flags.end(), loser); it != flags.end())
        flags.erase(it);
    CheckLand(fight->LandId());
}

void LandDominance::CheckRegime()
{
    for (auto& [landId, land] : s_Lands)
        Check(landId, land);
}

void LandDominance::CheckLand(int32_t landId)
{
    if (auto it = s_Lands.find(landId); it != s_Lands.end())
        Check(landId, it->second);
}

void LandDominance::Check(int32_t landId, LandFlags& entry)
{
    const LandData* land = LandLogic::FindLandData(landId);
    // None means neither work nor enough exploration for a settlement. A land at the Settlement
    // stage is already checked, though the player has no work there.
    if (!land || entry.flags.empty() || land->CurLandBuildProcess() == Common::LandBuildProcess::None)
        return;
    // With flags for a rival at 300, the player at 300 and natives at 250, the rival leads, since
    // 300 > 300 fails. best is null for a leading player as well as when all counts are 0, and
    // bestAt leads back to the owning pointer.
    const Player::RoleData* best = nullptr;
    size_t bestAt = entry.flags.size();
    uint64_t most = 0;
    for (size_t i = 0; i < entry.flags.size(); ++i) {
        const Player::RoleData* holder = entry.flags[i].get();
        uint64_t people = holder ? holder->TotalHuman() : land->Human();
        if (people > most) {
            most = people;
            best = holder;
            bestAt = i;
        }
    }
    Holder& current = entry.dominant;
    // A new entry begins with the empty leader, so a player who leads at the first check changes
    // nothing and enters no history. Just taking the lead from a force gets as far as the record
    // below.
    if (best == current.get())
        return;
    current = best ? entry.flags[bestAt] : nullptr;
    if (best)
        return;
    // Without work the cast gives null and nothing is recorded.
    const auto* settlement = dynamic_cast<const SettlementData*>(land->CurBuildData().get());
    if (settlement && land->CurBuildData()->CurBuildType() == Common::LandBuildType::Settlement)
        Player::PlayerLogic::AddSumData(Player::SumData(Common::DialogueType::DominateLand, Time::TimeLogic::CurTime(),
                                                        settlement->CurSettlementInfo()
                                                            ? settlement->CurSettlementInfo()->Name()
                                                            : std::string(),
                                                        landId));
}

LandDominance::Holder LandDominance::DominantRole(int32_t landId)
{
    // Looked up with find, so asking about a land adds no entry for it.
    auto it = s_Lands.find(landId);
    return it == s_Lands.end() ? nullptr : it->second.dominant;
}

const std::vector<LandDominance::Holder>& LandDominance::Flags(int32_t landId)
{
    // Gives lands without an entry a lasting list to refer to. A reference to a real list holds
    // until OnDestroy clears the entries.
    static const std::vector<Holder> kNone;
    auto it = s_Lands.find(landId);
    return it == s_Lands.end() ? kNone : it->second.flags;
}

} // namespace Kestrola::Vexo::Logic::Land
