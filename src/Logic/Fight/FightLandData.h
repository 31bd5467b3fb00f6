#pragma once
#include "Common/Callback.h"
#include "Common/Enums.h"
#include "Data/Common/ItemInfo.h"
#include "Data/Land/LandInfo.h"
#include "Logic/Fight/FightData.h"
#include "Logic/Fight/FightTips.h"
#include "Logic/Time/CustomTimer.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Kestrola::Vexo::Logic::Fight {

class FightLogic;

// One battle at one land: the player's side against one rival force at a time, further
// rivals waiting their turn. Shots count until one side's pool is gone; the result is then
// shown and applied step by step, one battle at a time (FightLogic's queue).
class FightLandData : public std::enable_shared_from_this<FightLandData> {
public:
    using BuffList = std::vector<std::shared_ptr<Buff::BuffData>>;

    // Game time a step of the result waits for its window or the map before it goes on by
    // itself: a lost acknowledgement must not hold up every later result.
    static constexpr float kAckTimeout = 3;

    // A battle with the player's side set up; none, logged, when the land has no state.
    static std::shared_ptr<FightLandData> Create(int32_t landId, bool isAuto);
    // Made through Create, which sets up the player's side.
    FightLandData(int32_t landId, bool isAuto);
    FightLandData(const FightLandData&) = delete;
    FightLandData& operator=(const FightLandData&) = delete;

    // The role fights now, or waits when the battle already has a rival.
    void AddEnemyFight(const std::shared_ptr<Player::RoleData>& role);
    void StartFight();
    // A player's boat arrives at the land and joins the player's side.
    void AddNewBoatEvent(const std::shared_ptr<Boat::BoatData>& boat);
    // The current rival's new boats join its side.
    void AddEnemyBoats(const Player::RoleData& role, const FightData::Boats& boats);

    // Advert rewards for the player's side.
    void OnAdRewardSucEvent(Common::AdType eType);
    int32_t AdRewardBuffValue(Common::AdType eType) const;
    void AddTempBuffList(std::span<const Data::Common::ItemInfo> list);
    void AddTempBuffList(const Data::Common::ItemInfo& itemInfo);

    // The map's acknowledgement that the beaten side's flag is gone: the result goes on.
    // Nothing when the battle waits for no such acknowledgement.
    void DoEffectEvent();
    // The result waits for that acknowledgement now.
    bool AwaitsFlagRemoval() const { return m_AwaitAck == EffectAck::FlagRemove; }

    // The game ends: the sides' boats and the battle's own timer are given back.
    void OnDestroy();

    const std::shared_ptr<FightData>& SelfFightData() const { return m_SelfFightData; }
    const std::shared_ptr<FightData>& EnemyFightData() const { return m_EnemyFightData; }
    int32_t LandId() const { return m_LandId; }
    const std::shared_ptr<FightTips>& CurFightTips() const { return m_FightTips; }
    const Data::Land::LandInfo* CurLandInfo() const { return m_CurLandInfo; }
    const std::deque<std::shared_ptr<Player::RoleData>>& WaitEnemyQueue() const { return m_WaitEnemyQueue; }
    bool IsAuto() const { return m_IsAuto; }
    bool IsFight() const { return m_IsFight; }
    const std::optional<BuffList>& TempBuffList() const { return m_TempBuffList; }

private:
    friend class FightLogic;

    // What the result sequence waits for before its next step.
    enum class EffectAck : uint8_t { None, TipsClose, FlagRemove };

    void OnAttackEnemyEvent(int32_t shot);
    void OnAttackSelfEvent(int32_t shot);
    void BroadcastShot() const;
    void CheckResult();
    bool PlayerWon() const { return m_FightTips->CurTipsType() == FightTipsType::Suc; }
    // The rival side for the next force.
    void SetEnemy(const std::shared_ptr<Player::RoleData>& role);
    // Neither side can hurt the other: the battle ends without a result.
    void EndWithoutDamage();
    void OnFightEffect();

    // The result sequence (FightResult.cpp).
    void FilterSwitchFightEffect();
    // Runs the next step of the sequence; FightLogic starts a battle's turn with it.
    void RunEffectEvent();
    void AwaitAck(EffectAck ack);
    void Acknowledge(EffectAck ack, uint32_t serial);
    void FightResultEvent();
    void OnFightLossEvent();
    void CheckNextFight();
    void CheckCurFightFinish();
    void StartNextEnemy();
    void OnFightResultFinishEvent();
    void OnFinishFight();
    void ReleaseAckTimer();

    int32_t m_LandId;
    std::shared_ptr<FightData> m_SelfFightData;
    std::shared_ptr<FightData> m_EnemyFightData;
    const Data::Land::LandInfo* m_CurLandInfo = nullptr;
    std::shared_ptr<FightTips> m_FightTips;
    std::deque<std::shared_ptr<Player::RoleData>> m_WaitEnemyQueue;
    bool m_IsAuto = true;
    bool m_IsFight = false;
    std::deque<Common::Callback<>> m_FightEffectQueue;
    std::optional<BuffList> m_TempBuffList;
    EffectAck m_AwaitAck = EffectAck::None;
    uint32_t m_AckSerial = 0;
    Time::TimerHandle m_AckTimer;
};

} // namespace Kestrola::Vexo::Logic::Fight
