/*
 * Runs one rival regime from its table row. The constructor sets the starting totals, copies the
 * weighted land groups, and has CalculateRandom draw the growth rates and a land for each group
 * that has any. Start arms the timer; each firing first raises hostility, then grows the totals
 * and last shares them out by weight. The land records are held by slot, by land id and in
 * creation order, so OnDestroy clears all three.
 */
#include "Logic/Player/RegimeData.h"

#include "Common/SafeConvert.h"
#include "Data/Common/CommonDataMgr.h"
#include "Data/Mode/ModeInfo.h"
#include "Data/Regime/RegimeInfo.h"
#include "Data/StaticData.h"
#include "Engine/Log.h"
#include "Logic/Buff/BuffLogic.h"
#include "Logic/Game/GameLogic.h"
#include "Logic/GameRandom.h"
#include "Logic/Land/LandData.h"
#include "Logic/Land/LandLogic.h"
#include "Logic/Time/TimeLogic.h"

#include <cmath>

namespace Kestrola::Vexo::Logic::Player {

using Common::SaturateCast;
using Time::TimeLogic;

namespace {

// A table range [a, b] drawn with both bounds included.
int32_t Draw(const Data::Range& range) { return GameRandom().RangeInclusive(range[0], range[1]); }

// value × (1 + percent / 100) in single precision, saturating.
int32_t Grow(int32_t value, int32_t percent)
{
    return SaturateCast<int32_t>(static_cast<float>(value) * (1.0f + static_cast<float>(percent) / 100.0f));
}

} // namespace

RegimeData::RegimeData(const Data::Regime::RegimeInfo& regime) : m_RegimeId(regime.RegimeId()), m_RegimeInfo(&regime)
{
    const auto* mode = Game::GameLogic::SelectModeInfo();
    float fundsPercent = mode ? static_cast<float>(mode->RegimeFunds()) : 0.0f;
    m_BaseHuman = regime.Human();
    // The mode's percent raises the funds once, at the start: 2000 under a mode percent of 25
    // become 2500.
    m_BaseFunds = static_cast<float>(regime.Funds()) * (1.0f + fundsPercent / 100.0f);
    m_BaseInvest = regime.Invest();
    m_TotalHuman = m_BaseHuman;
    m_TotalFunds = SaturateCast<int32_t>(m_BaseFunds);
    m_TotalInvest = m_BaseInvest;
    const auto& weights = regime.LandWeightList();
    // Stops at the shorter list: table groups beyond the slots are ignored, and slots without a
    // group stay empty with weight 0.
    for (size_t i = 0; i < m_LandInvestList.size() && i < weights.size(); ++i) {
        m_LandInvestList[i].assign(weights[i].CurList().begin(), weights[i].CurList().end());
        m_WeightArray[i] = weights[i].Weight();
        // The weight counts even when the group has no lands; that group's share then goes to
        // nobody. With weights 50, 30 and 20 and the last group empty, a fifth is not handed out.
        m_TotalWeight = Common::SaturateAdd(m_TotalWeight, weights[i].Weight());
    }
    // Must follow the copying above, since it draws from those groups.
    CalculateRandom();
    m_Customtimer = TimeLogic::GetCustomTimer();
}

void RegimeData::CalculateRandom()
{
    // These rates are drawn once and kept for later years, unlike the natives' rates, which are
    // drawn anew at each growth.
    m_HumanParam = Draw(m_RegimeInfo->HumanIncrease());
    m_InvestParam = Draw(m_RegimeInfo->InvestIncrease());
    m_FundsParam = Draw(m_RegimeInfo->Increase());
    for (size_t i = 0; i < m_LandInvestList.size(); ++i) {
        const auto& group = m_LandInvestList[i];
        // A group without lands leaves its slot empty.
        if (group.empty())
            continue;
        int32_t landId = group[static_cast<size_t>(GameRandom().Range(0, static_cast<int>(group.size())))];
        // Two groups can draw the same land. They then share one record, which is initialised once
        // and listed once but receives the shares of both slots.
        auto record = GetRegimeLandData(landId);
        if (!record) {
            record = std::make_shared<RegimeLandData>(landId);
            record->OnInit(*m_RegimeInfo);
            m_DicLandMap.emplace(landId, record);
            m_LandOrder.push_back(record);
        }
        m_RegimeLandDatas[i] = record;
    }
}

void RegimeData::Start()
{
    m_Customtimer.Start(Common::Callback<>::Bind(this, &RegimeData::OnIncreaseEvent), 12, -1);
}

void RegimeData::OnDestroy()
{
    if (m_Customtimer.IsValid())
        TimeLogic::Respwan(m_Customtimer);
    // Walks the creation list because it holds each record once, while the slots may repeat one.
    // The records must fail before the containers let go of them.
    for (auto& record : m_LandOrder)
        record->FightFail();
    m_DicLandMap.clear();
    m_LandOrder.clear();
    m_RegimeLandDatas = {};
}

std::shared_ptr<RegimeLandData> RegimeData::GetRegimeLandData(int32_t landId) const
{
    auto it = m_DicLandMap.find(landId);
    return it == m_DicLandMap.end() ? nullptr : it->second;
}

void RegimeData::ReleaseRegimeLandData(int32_t landId)
{
    // The record is not taken out of the containers here, so a later lookup can still find it.
    if (auto record = GetRegimeLandData(landId))
        record->FightFail();
}

int32_t RegimeData::HostilityReduce(float value) const
{
    // Without the buff the value is passed on unreduced, apart from the cast to a whole number.
    const auto* buff = Buff::BuffLogic::GetBuffData(static_cast<int32_t>(Common::BuffType::RegimeHostilityReduce));
    if (!buff)
        return SaturateCast<int32_t>(value);
    int32_t result = buff->HostilityReduce(value);
    Engine::Log::Debug("他国增长的敌意 enemyValue={}降低后={}", value, result);
    return result;
}

void RegimeData::OnIncreaseEvent()
{
    // Hostility grows where the player works and this regime's prosperity is at least twice
    // the player's.
    float increased = Data::StaticData::CommonMgr().GetCommonValue(Common::CommonType::HostilityIncreased);
    for (const auto& record : m_LandOrder) {
        auto land = Land::LandLogic::GetLandDataById(record->CurLandId());
        // Lands without building data do not count as worked by the player, so hostility stays as
        // it is there.
        if (!land || !land->CurBuildData())
            continue;
        // Added with saturation so that doubling cannot wrap. With the player at 300 the bar is
        // 600: a record at 600 grows hostile, one at 599 does not. At 0 the bar is 0 and is met at
        // once.
        uint64_t twice = Common::SaturateAdd(land->Prosperity(), land->Prosperity());
        if (record->CurProsperity() >= twice)
            record->UpdateEnemyValue(HostilityReduce(increased));
    }
    // Growth compounds, as each year starts from the last result: 1000 at 50 percent becomes 1500,
    // then 2250. The hostility check above has already run, so it compares prosperity from before
    // this year's shares.
    m_TotalHuman = Grow(m_TotalHuman, m_HumanParam);
    m_TotalFunds = Grow(m_TotalFunds, m_FundsParam);
    m_TotalInvest = Grow(m_TotalInvest, m_InvestParam);
    AllocationLandInvest();
}

void RegimeData::AllocationLandInvest()
{
    // Whole months are counted, each 1,000,000,000 units of elapsed time: 2.9 months give 2, so a
    // supply unlocking at 3 has to wait.
    int64_t months = TimeLogic::CurElapsedTime() / 1'000'000'000;
    std::vector<int32_t> boats, cannons;
    for (const auto& supply : m_RegimeInfo->BoatList())
        if (supply.UnlockTime() <= months)
            boats.push_back(supply.Id());
    for (const auto& supply : m_RegimeInfo->CannonList())
        if (supply.UnlockTime() <= months)
            cannons.push_back(supply.Id());
    // Keeps the division below from a zero divisor; in that case no land gets a share.
    if (m_TotalWeight <= 0)
        return;
    for (size_t i = 0; i < m_RegimeLandDatas.size(); ++i) {
        auto& record = m_RegimeLandDatas[i];
        if (!record)
            continue;
        // A weight of 1 in a total of 4 gives 0.25, so 1001 investment yields 250.25, floored to
        // 250. Each share is floored on its own, and the lost fractions are not passed to another
        // land. The totals themselves are not reduced by sharing.
        float ratio = static_cast<float>(m_WeightArray[i]) / static_cast<float>(m_TotalWeight);
        record->AllocationInvest(SaturateCast<int32_t>(std::floor(ratio * static_cast<float>(m_TotalInvest))));
        record->AllocationHuman(SaturateCast<int32_t>(std::floor(ratio * static_cast<float>(m_TotalHuman))));
        record->AllocationEquip(boats, cannons, SaturateCast<int32_t>(std::floor(ratio * static_cast<float>(m_TotalFunds))));
    }
}

} // namespace Kestrola::Vexo::Logic::Player
