/*
 * Runs a rival regime's holding on one land: it founds the settlement, turns investment into land
 * tasks and spends funds on armed boats. OnInit must come first, because it stores the regime and
 * cannon range that the later steps read. The Allocation calls then add to what was left unspent,
 * spend what they can and carry the rest forward. Totals are copied from the land record into the
 * RoleData fields, which the strength sums use.
 */
#include "Logic/Player/RegimeLandData.h"

#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Common/SafeConvert.h"
#include "Data/Boat/BoatDataMgr.h"
#include "Data/Cannnon/CannonDataMgr.h"
#include "Data/Regime/RegimeInfo.h"
#include "Data/StaticData.h"
#include "Logic/Boat/BoatData.h"
#include "Logic/GameRandom.h"
#include "Logic/Land/LandBuildData.h"
#include "Logic/Land/SettlementData.h"

namespace Kestrola::Vexo::Logic::Player {

using Common::SaturateAdd;
using Common::SaturateCast;

RegimeLandData::RegimeLandData(int32_t landId) : RoleData(landId, Common::ForceType::Regime), m_CurLandData(landId) {}

std::string RegimeLandData::RigimeName() const { return m_CurRegimeInfo ? m_CurRegimeInfo->Name() : std::string(); }

void RegimeLandData::OnInit(const Data::Regime::RegimeInfo& regime)
{
    // The regime is set before BuildLandWork, which reads its default unlock list through this
    // pointer. Only the address is kept, so the regime info must outlive this object.
    m_RegimeId = regime.RegimeId();
    m_CurRegimeInfo = &regime;
    m_CannonIncreaseParam = regime.CannonParam();
    BuildLandWork();
}

void RegimeLandData::BuildLandWork()
{
    // shared_from_this below needs a shared_ptr owner, so this can't run from the constructor.
    m_CurLandData.BuildLandEvent(false);
    const auto* work = dynamic_cast<const Land::SettlementData*>(m_CurLandData.CurBuildData().get());
    // Stays null when the current work is not a settlement, and such a record is left out of
    // GetRegimeLandDatas.
    m_CurSettlementInfo = work ? work->CurSettlementInfo() : nullptr;
    Common::Messenger<std::shared_ptr<RoleData>, int32_t>::Broadcast(
        Common::MessengerEventDef::LAND_REGIME_FLAG, shared_from_this(), m_LandId,
        Common::MessengerMode::DONT_REQUIRE_LISTENER);
    // Default boats cost no funds and skip the HasRoomForBoat check.
    for (const auto& unlock : m_CurRegimeInfo->DefaultUnlockList())
        AddArmedBoat(unlock.BoatId(), unlock.CannonId(), unlock.CannonNum(), 0.0f);
}

void RegimeLandData::AllocationInvest(int32_t invest)
{
    m_CurInvest = SaturateAdd(m_CurInvest, invest);
    if (!HasWork())
        BuildLandWork();
    auto work = m_CurLandData.CurBuildData();
    if (!work)
        return;
    float cost = work->CalculateBaseCost();
    // A task that costs nothing would be bought without end: nothing is queued.
    if (!(cost > 0.0f))
        return;
    // Whole tasks only: with 250 invested and a cost of 100, two tasks are added and 50 stays for
    // the next call.
    int32_t n = SaturateCast<int32_t>(std::floor(static_cast<float>(m_CurInvest) / cost));
    for (int32_t i = 0; i < n; ++i)
        work->AddTask();
    m_CurInvest = Common::SaturateSub(m_CurInvest, SaturateCast<int32_t>(static_cast<float>(n) * cost));
    m_TotalProsperity = m_CurLandData.Prosperity();
}

void RegimeLandData::AllocationHuman(int32_t human)
{
    m_CurLandData.UpdateHuman(Common::SaturateInt<uint64_t>(human));
    m_TotalHuman = m_CurLandData.Human();
}

void RegimeLandData::AllocationEquip(std::vector<int32_t> boatList, std::vector<int32_t> cannonList, int32_t funds)
{
    m_CurFunds = SaturateAdd(m_CurFunds, funds);
    m_UnlockBoatList = std::move(boatList);
    m_UnlockCannonList = std::move(cannonList);
    // Buying ends at the first pick that fails, even if another boat on the list would still be
    // affordable.
    if (!m_UnlockBoatList.empty() && !m_UnlockCannonList.empty())
        while (m_CurFunds > 0 && HasRoomForBoat() && AllocationEquip()) {
        }
    // Boats added during a battle wait in a list, and are sent to it here in one batch.
    CheckFightBoat();
}

bool RegimeLandData::AllocationEquip()
{
    auto& random = GameRandom();
    // A list of one takes no random draw, so its length affects the draws that follow.
    int32_t boatId = m_UnlockBoatList.size() == 1
                         ? m_UnlockBoatList[0]
                         : m_UnlockBoatList[static_cast<size_t>(random.Range(0, static_cast<int>(m_UnlockBoatList.size())))];
    const auto* boat = Data::StaticData::BoatMgr().GetBoatInfo(boatId);
    if (!boat)
        return false;
    int32_t p = random.RangeInclusive(m_CannonIncreaseParam[0], m_CannonIncreaseParam[1]);
    int32_t cannonId = m_UnlockCannonList[static_cast<size_t>(random.Range(0, static_cast<int>(m_UnlockCannonList.size())))];
    const auto* cannon = Data::StaticData::CannonMgr().GetCannonInfo(cannonId);
    // The draw is a percentage of the boat's capacity: 50 with a capacity of 30 gives 15 cannons.
    // At 1000 for the boat and 20 per cannon the price is 1300.
    int32_t count = SaturateCast<int32_t>(std::floor(static_cast<float>(p) / 100.0f * static_cast<float>(boat->Cap())));
    // Summed in 64 bits so that count times price can't overflow. An unknown cannon adds nothing
    // to the price, and the boat is then bought without cannons.
    int64_t price = static_cast<int64_t>(boat->Price()) + static_cast<int64_t>(count) * (cannon ? cannon->Price() : 0);
    // A boat that costs nothing would be bought without end.
    if (price <= 0 || m_CurFunds < price)
        return false;
    m_CurFunds = static_cast<int32_t>(m_CurFunds - price);
    AddArmedBoat(boatId, cannonId, cannon ? count : 0, cannon ? static_cast<float>(cannon->Price()) : 0.0f);
    return true;
}

void RegimeLandData::FightFail()
{
    // Unspent funds and investment are not reset, so they still count at the next allocation.
    for (auto& boat : m_BoatList)
        boat->DestroyBoat();
    m_BoatList.clear();
    m_CurLandData.FightFail();
    m_TotalHuman = 0;
    m_TotalProsperity = 0;
    m_CurSettlementInfo = nullptr;
}

} // namespace Kestrola::Vexo::Logic::Player
