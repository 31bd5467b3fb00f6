/*
 * Builds a land's native force from its table row, then lets a repeating timer grow it. Start arms
 * the timer taken in the constructor; each firing raises the totals, pays the grown funds into the
 * purse and spends that purse on random boats. OnDestroy gives the timer back and destroys the
 * boats. The land must have a native row, because the constructor reads it straight away.
 */
#include "Logic/Player/AboriginalData.h"

#include "Common/SafeConvert.h"
#include "Data/Boat/BoatDataMgr.h"
#include "Data/Cannnon/CannonDataMgr.h"
#include "Data/Land/LandInfo.h"
#include "Data/Mode/ModeInfo.h"
#include "Data/StaticData.h"
#include "Logic/Boat/BoatData.h"
#include "Logic/Buff/BuffLogic.h"
#include "Logic/Game/GameLogic.h"
#include "Logic/GameRandom.h"
#include "Logic/Time/TimeLogic.h"

namespace Kestrola::Vexo::Logic::Player {

using Common::SaturateCast;
using Time::TimeLogic;

namespace {

int32_t Draw(const Data::Range& range) { return GameRandom().RangeInclusive(range[0], range[1]); }

// Works in single precision and then saturates: 200 grown by 25 percent gives 250. Above
// 16,777,216 a float cannot hold each whole number, so large totals are rounded.
template <typename T>
T Grow(T value, int32_t percent)
{
    return SaturateCast<T>(static_cast<float>(value) * (1.0f + static_cast<float>(percent) / 100.0f));
}

} // namespace

AboriginalData::AboriginalData(const Data::Land::LandInfo& curLand)
    : RoleData(curLand.LandID(), Common::ForceType::Aboriginal), m_CurBelonyLand(&curLand),
      m_CurAboriginalInfo(curLand.AboriginalInfo())
{
    // The first site marked in the table wins; with none marked, m_CurSettlementInfo keeps the
    // value it had from the base.
    for (const auto& site : curLand.SettlementList())
        if (site.IsSpecify()) {
            m_CurSettlementInfo = &site;
            break;
        }
    const auto& row = *m_CurAboriginalInfo;
    const auto* mode = Game::GameLogic::SelectModeInfo();
    // With no mode chosen the bonus is 0. A row of 1000 funds under a mode percent of 50 starts
    // with 1500.
    float fundsPercent = mode ? static_cast<float>(mode->AboriginalFunds()) : 0.0f;
    m_BaseHuman = row.AboriginalHuman();
    m_BaseFunds = static_cast<float>(row.Funds()) * (1.0f + fundsPercent / 100.0f);
    m_BaseProsperity = row.OriProsperity();
    m_TotalFunds = SaturateCast<uint64_t>(m_BaseFunds);
    m_CurFunds = SaturateCast<int32_t>(m_BaseFunds);
    m_TotalProsperity = Common::SaturateInt<uint64_t>(row.OriProsperity());
    m_TotalHuman = Common::SaturateInt<uint64_t>(row.AboriginalHuman());
    // The table's start value keeps to the hostility range too.
    m_EnemyValue = std::clamp(row.Enumy(), 0, 100);
    m_Customtimer = TimeLogic::GetCustomTimer();
    // Starting boats leave the purse untouched, and their cannon price goes in as 0.
    for (const auto& unlock : row.DefaultUnlockList())
        AddArmedBoat(unlock.BoatId(), unlock.CannonId(), unlock.CannonNum(), 0.0f);
}

std::string AboriginalData::RigimeName() const { return m_CurAboriginalInfo->Name(); }

void AboriginalData::Start()
{
    m_Customtimer.Start(Common::Callback<>::Bind(this, &AboriginalData::OnIncreaseEvent), 12, -1);
}

void AboriginalData::OnDestroy()
{
    if (m_Customtimer.IsValid())
        TimeLogic::Respwan(m_Customtimer);
    for (auto& boat : m_BoatList)
        boat->DestroyBoat();
    m_BoatList.clear();
}

void AboriginalData::OnIncreaseEvent()
{
    const auto& row = *m_CurAboriginalInfo;
    int32_t h = Draw(row.HumanIncrease());
    int32_t p = Draw(row.ProsperityIncrease());
    int32_t f = Draw(row.FundsIncrease());
    // The total serves as yearly income: it grows first, then all of it is added to what is left
    // in the purse. A total of 1000, a draw of 25 and 300 left over give 1250 and a purse of 1550.
    // The sum is made in double, so it saturates instead of overflowing.
    m_TotalFunds = Grow(m_TotalFunds, f);
    m_CurFunds = SaturateCast<int32_t>(static_cast<double>(m_CurFunds) + static_cast<double>(m_TotalFunds));
    m_TotalProsperity = Grow(m_TotalProsperity, p);
    m_TotalHuman = Grow(m_TotalHuman, h);
    m_UnlockBoatList.assign(row.BoatList().begin(), row.BoatList().end());
    // AllocationEquip indexes this list, so an empty one must not reach it. Buying ends at the
    // first failed purchase, even if a cheaper boat could still be paid for.
    if (!m_UnlockBoatList.empty())
        while (m_CurFunds > 0 && HasRoomForBoat() && AllocationEquip()) {
        }
    CheckFightBoat();
}

bool AboriginalData::AllocationEquip()
{
    auto& random = GameRandom();
    int32_t boatId = m_UnlockBoatList[static_cast<size_t>(random.Range(0, static_cast<int>(m_UnlockBoatList.size())))];
    const auto* boat = Data::StaticData::BoatMgr().GetBoatInfo(boatId);
    if (!boat)
        return false;
    const auto& cannons = m_CurAboriginalInfo->CannonList();
    // With no cannon in the table the id is 0; when the lookup finds no cannon, the boat is bought
    // unarmed at its bare price.
    int32_t cannonId = cannons.empty() ? 0 : cannons[static_cast<size_t>(random.Range(0, static_cast<int>(cannons.size())))];
    const auto* cannon = Data::StaticData::CannonMgr().GetCannonInfo(cannonId);
    // The price covers the boat and one cannon for each unit of Cap: 500 + 10 × 20 = 700. It is
    // 64-bit so that the product cannot overflow.
    int64_t price = static_cast<int64_t>(boat->Price()) + static_cast<int64_t>(boat->Cap()) * (cannon ? cannon->Price() : 0);
    // A boat that costs nothing would be bought without end.
    if (price <= 0 || m_CurFunds < price)
        return false;
    m_CurFunds = static_cast<int32_t>(m_CurFunds - price);
    AddArmedBoat(boatId, cannonId, cannon ? boat->Cap() : 0, cannon ? static_cast<float>(cannon->Price()) : 0.0f);
    return true;
}

int32_t AboriginalData::HostilityReduce() const
{
    float e = static_cast<float>(m_CurAboriginalInfo->EnumyIncrease());
    // A buff takes the raw table value and the mode then has no say. Without a buff, a table value
    // of 10 and a mode value of 50 give 15.
    const auto* buff = Buff::BuffLogic::GetBuffData(static_cast<int32_t>(Common::BuffType::AboriginalHostilityReduce));
    if (buff)
        return buff->HostilityReduce(e);
    const auto* mode = Game::GameLogic::SelectModeInfo();
    float m = mode ? static_cast<float>(mode->RegimeEnemyValue()) / 100.0f : 0.0f;
    return SaturateCast<int32_t>((1.0f + m) * e);
}

} // namespace Kestrola::Vexo::Logic::Player
