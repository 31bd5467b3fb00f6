#pragma once
#include "Common/Enums.h"
#include "Data/Land/SettlementInfo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Kestrola::Vexo::Logic::Boat {
class BoatData;
}

namespace Kestrola::Vexo::Logic::Player {

// A foreign force on one land (a rival regime's holding or the natives): its people, its
// boats and its hostility toward the player, 0 to 100. At 100 it attacks the player's
// land on its own. Always held by std::shared_ptr.
class RoleData : public std::enable_shared_from_this<RoleData> {
public:
    using BoatList = std::vector<std::shared_ptr<Boat::BoatData>>;

    RoleData(int32_t landId, Common::ForceType forceType);
    virtual ~RoleData() = default;
    RoleData(const RoleData&) = delete;
    RoleData& operator=(const RoleData&) = delete;

    // Hostility moves by value and stays within 0 to 100; reaching 100 launches a battle.
    virtual void UpdateEnemyValue(int32_t value);
    virtual void OnFightLaunchEvent();
    // The player attacks the force (not automatic); hostility stays as it is.
    virtual void OnFight();
    // The battle is over: at peace, hostility 0.
    virtual void StopFight();
    virtual int32_t EnemyValue() const { return m_EnemyValue; }
    virtual uint64_t CurProsperity() const { return m_TotalProsperity; }
    virtual uint64_t TotalHuman() const { return m_TotalHuman; }
    virtual const BoatList& BoatDatas() const { return m_BoatList; }
    // The force's display name; empty in the base.
    virtual std::string RigimeName() const { return {}; }
    virtual void UpdateHuman(uint64_t human);
    virtual void UpdateProsperity(uint64_t prosperity);
    virtual uint64_t CalculateTotalFight() const;
    virtual uint64_t CalculateTotalBlood() const;
    virtual uint64_t CalculateCurBlood() const;

    uint64_t TotalPower() const;
    void CheckFightBoat();
    // Removes and destroys the boat; false when the force does not have it.
    bool RemoveBoat(const std::shared_ptr<Boat::BoatData>& boatData);
    // The game is over: the boats go to ReleaseLater as they are, none of them touched. No
    // one reads them again, and the calendar's teardown takes back every timer they hold.
    void LetBoatsGoAtGameEnd();

    int32_t CurLandId() const { return m_LandId; }
    Common::ForceType CurForceType() const { return m_CurForceType; }
    const Data::Land::SettlementInfo* CurSettlement() const { return m_CurSettlementInfo; }
    bool IsFight() const { return m_IsFight; }
    void SetIsFight(bool isFight) { m_IsFight = isFight; }

protected:
    // A new boat of the force lying at its land, with cannons in its hold; it joins the
    // force's battle too when one runs.
    void AddArmedBoat(int32_t boatId, int32_t cannonId, int32_t cannonNum, float cannonPrice);
    // Purchases stop at the common ForceBoatLimit; false (logged once a year) when the
    // force holds that many boats.
    bool HasRoomForBoat();

    int32_t m_LandId;
    int32_t m_EnemyValue = 0;
    Common::ForceType m_CurForceType;
    uint64_t m_TotalProsperity = 0;
    uint64_t m_TotalHuman = 0;
    bool m_IsFight = false;
    const Data::Land::SettlementInfo* m_CurSettlementInfo = nullptr;
    BoatList m_BoatList;
    BoatList m_FightNewBoatList;
    int32_t m_BoatLimitLogYear = 0; // the year the limit was last logged
};

} // namespace Kestrola::Vexo::Logic::Player
