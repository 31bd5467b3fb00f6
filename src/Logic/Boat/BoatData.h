#pragma once
#include "Common/Callback.h"
#include "Common/Enums.h"
#include "Logic/Boat/BoatBaseData.h"
#include "Logic/Boat/CargoHold.h"
#include "Logic/Boat/GoodsData.h"
#include "Logic/Time/CustomTimer.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Kestrola::Vexo::Logic::Buff {
class BuffData;
}

namespace Kestrola::Vexo::Logic::Boat {

class BoatWorkData;

// One boat in a game: the player's, a regime's or the natives'. Always made with
// std::make_shared; the boat events of the bus (LAND_BOAT_SAIL, BOAT_CHANGE_FIRE,
// BOAT_CHANGE_BLOOD, MAINLAND_REFRESH_BOAT, REMOVE_BOAT) carry it as
// std::shared_ptr<BoatData>.
class BoatData : public BoatBaseData, public std::enable_shared_from_this<BoatData> {
public:
    using Cargo = CargoHold::Entries;
    using BuffList = std::vector<std::shared_ptr<Buff::BuffData>>;

    // A new boat lies free at the home land with full blood and crew.
    explicit BoatData(int32_t boatId, int32_t boatSerial = 0);
    BoatData(const BoatData&) = delete;
    BoatData& operator=(const BoatData&) = delete;

    // Cargo. Goods of one id and one unit price share an entry.
    void AddGoods(std::shared_ptr<GoodsData> goods);
    // A cannon entry taken off pays half its price; false (and logged) for an entry the
    // boat does not carry.
    bool RemoveGoods(const std::shared_ptr<GoodsData>& goods);
    int32_t GetCurGoodsNum() const;
    bool IsFillBoat() const;
    float GetFillCap() const;

    float MoveSpeed() const;
    float TradeDurationTime() const;
    float CaculateFillBoat() const;
    int32_t GetBoatFireValue() const { return GetAttributeValue(Common::BoatAttr::Fire); }
    uint64_t TradeGoodsPrice() const;
    uint64_t SellBoatPrice() const;

    // The crew goes ashore at the trade land; at home the cargo's value is credited, the
    // products are unloaded and the crew is refilled.
    void TradeStartEvent();
    void TradeFinishEvent();
    // One repair step; true once the blood is clamped at full.
    bool RepairBoat(float blood);
    void ChangeBoatState(Common::BoatState boatState);
    // The task is stopped and dropped, the timer given back, the state None.
    void DestroyBoat();
    // Gives the boat's timer back to the pool (a rival's boat after its battle).
    void ReleaseTimer();

    // Temporary battle buffs.
    void AddTempBuffEvent(const std::shared_ptr<Buff::BuffData>& buff);
    void AddTempBuffEvent(const BuffList& list);
    void AddTempBuffEvent(int32_t targetLand);
    void RemoveTempBuffEvent();
    void CurBloodAddTempBuff(const Buff::BuffData& buff);
    // The boat fights on in the same battle: its battle's buffs again, the blood they gave
    // it already counted.
    void RestoreTempBuffs(const BuffList& list);
    float GetTempBuffData(Common::BuffType eBuffType, float value) const;

    // A new work order; false when it is refused or changes nothing. An order for a land
    // that is not known or that no route reaches is refused and the boat goes on as before.
    bool ChangeWorkTask(Common::BoatState eState, int32_t targetLand);
    // Runs an order deferred while the boat sailed home with its cargo.
    void RefreshWorkDataCallback(Common::BoatState eState, int32_t targetLand);
    // Where a boat under way can turn: the end of its current leg, and the time left on it.
    float CalculateSailDelayTime() const;
    int32_t CurSailStartLand() const;

    // Battle (BoatFight.cpp). The boat enters a battle, firing its shots into attackEvent.
    void ChangeFightState(Common::Callback<int32_t> attackEvent);
    void StartFight();
    void AttackEvent();
    // Takes a hit; returns what is left of it once the boat's blood is gone.
    int32_t ShedBloodEvent(int32_t nBlood, bool isEnemy);
    void CheckDeadEvent(bool isEnemy);
    // The battle is over for the boat: it lies free at the land and repairs.
    void StopFight();
    // A beaten boat retreats home.
    void BackMainLand();

    void FilterAttributeMap() override;
    float GetTotalFight() const override;
    void UpdateBoatProperty() override;

    float CurBlood() const { return m_CurBlood; }
    Common::BoatState CurBoatState() const { return m_eCurBoatState; }
    const Cargo& GoodsList() const { return m_Cargo.List(); }
    int32_t DelongLandId() const { return m_DelongLandId; }
    void SetDelongLandId(int32_t landId);
    int32_t CurHuman() const { return m_CurHuman; }
    void SetCurHuman(int32_t human) { m_CurHuman = human; }
    const std::shared_ptr<BoatWorkData>& CurWorkData() const { return m_CurWorkData; }
    float CurFight() const { return m_nFight; }
    float CurAttackSpeed() const { return m_nAttackSpeed; }
    Common::Existence CurExistence() const { return m_eExistence; }
    Time::TimerHandle& CustomTimer() { return m_CustomTimer; }
    int32_t BoatSerial() const { return m_BoatSerial; }
    const std::optional<BuffList>& TempBuffList() const { return m_TempBuffList; }
    // The task's land, or where the boat lies when it has no task.
    int32_t WorkLandId() const;

private:
    void UpdateFire();
    float CalculateFire() const;
    // The blood a durability buff adds to the boat.
    float TempBloodOf(const Buff::BuffData& buff) const;
    // A task for an order, as the order's state asks.
    std::shared_ptr<BoatWorkData> MakeTask(Common::BoatState eState, int32_t targetLand);
    bool CanSail(Common::BoatState eState, int32_t startLand, int32_t targetLand) const;
    void BroadcastSelf(const char* eventName);
    // Every change of the task or of where the boat lies goes through here, so the fleet
    // can keep its boats by land.
    void SetWorkData(std::shared_ptr<BoatWorkData> task);
    void WorkLandMayHaveChanged();

    Common::BoatState m_eCurBoatState = Common::BoatState::None;
    CargoHold m_Cargo;
    int32_t m_DelongLandId = 0;
    Time::TimerHandle m_CustomTimer;
    std::shared_ptr<BoatWorkData> m_CurWorkData;
    int32_t m_CurHuman = 0;
    float m_CurBlood = 0;
    float m_nFight = 0;
    float m_nAttackSpeed = 0;
    Common::Existence m_eExistence = Common::Existence::Normal;
    Common::Callback<int32_t> m_AttackEvent;
    std::optional<BuffList> m_TempBuffList;
    float m_TempBlood = 0;
    int32_t m_BoatSerial;

    friend class BoatLogic;
    uint64_t m_FleetOrder = 0;  // the boat's place in the fleet; 0 when not in it
    int32_t m_ListedLandId = 0; // the land the fleet lists it under
};

} // namespace Kestrola::Vexo::Logic::Boat
