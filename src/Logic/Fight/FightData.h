#pragma once
#include "Common/Callback.h"
#include "Common/Enums.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace Kestrola::Vexo::Logic::Boat {
class BoatData;
}
namespace Kestrola::Vexo::Logic::Buff {
class BuffData;
}
namespace Kestrola::Vexo::Logic::Player {
class RoleData;
}

namespace Kestrola::Vexo::Logic::Fight {

// One side of a battle: the player's land with its free boats there, or a rival force
// with its boats. Every shot it takes comes off one common blood pool and off randomly
// picked boats of the side.
class FightData {
public:
    using Boats = std::vector<std::shared_ptr<Boat::BoatData>>;
    using BuffList = std::vector<std::shared_ptr<Buff::BuffData>>;

    FightData(int32_t landId, Common::ForceType curForceType);
    FightData(const FightData&) = delete;
    FightData& operator=(const FightData&) = delete;

    // The side's people and boats enter the battle; its boats fire into attackEvent.
    // Without a role it is the player's side.
    void OnInit(std::shared_ptr<Player::RoleData> roleData, Common::Callback<int32_t> attackEvent);
    void StartFight();
    // The battle is over for the side: its boats lie free, its force is at peace.
    void StopFight();
    void AddShedBlood(int32_t value);
    // A boat joins the side during the battle.
    void AddBoat(const std::shared_ptr<Boat::BoatData>& boat);
    // A rival force's new boats join the side, with full blood.
    void AddBoats(const Boats& boats);
    void RefreshTempBuff(const std::shared_ptr<Buff::BuffData>& buff);
    void CurBloodAddTempBuff(const Buff::BuffData& buff);
    // The blood advert: the side's blood grows by blood.
    void UpdateBlood(float blood);
    // The full blood is computed again; the pool never falls by it.
    void UpdateBlood();
    void Win(uint64_t human, uint64_t prosperity);
    void Lose();

    // The side's boats fight again for a next enemy, keeping the blood they have left and
    // taking the battle's temporary buffs back (none when it has none).
    void RejoinFight(const BuffList* tempBuffs);
    // Whether any boat of the side still fires shots that hurt.
    bool CanDoDamage() const;
    // The game ends: every boat of the side gives its timer back.
    void DestroyBoats();

    float BloodValue() const { return m_BloodValue; }
    float TotalBloodValue() const { return m_TotalBloodValue; }
    const Boats& BoatList() const { return m_BoatList; }
    std::deque<int32_t>& SheldBloodQueue() { return m_SheldBloodQueue; }
    const std::shared_ptr<Player::RoleData>& CurRoleData() const { return m_CurRoleData; }
    Common::ForceType CurForceType() const { return m_CurForceType; }
    uint64_t Human() const { return m_Human; }
    uint64_t Prospersity() const { return m_prospersity; }

private:
    bool IsSelf() const { return m_CurForceType == Common::ForceType::Self; }
    // The blood of the side's people.
    float PeopleBlood() const;
    // The full blood of the side: its people, its boats and the advert's blood.
    float FullBlood() const;
    void BroadcastBlood() const;
    // A boat joins the side: its blood counts and it starts firing.
    void JoinBoat(const std::shared_ptr<Boat::BoatData>& boat);
    // Takes off the side the boats that died or retreated.
    void CheckBoat();
    // A beaten force's boats that it no longer holds leave with it.
    void DropBoatsLeftBehind(bool forceGone);

    int32_t m_LandId;
    Common::ForceType m_CurForceType;
    float m_BloodValue = 0;
    float m_TotalBloodValue = 0;
    Boats m_BoatList;
    std::shared_ptr<Player::RoleData> m_CurRoleData;
    std::deque<int32_t> m_SheldBloodQueue;
    Common::Callback<int32_t> m_AttackEvent;
    std::deque<std::shared_ptr<Boat::BoatData>> m_WaitDeadQueue;
    uint64_t m_Human = 0;
    uint64_t m_prospersity = 0;
    float m_TempBlood = 0;
};

} // namespace Kestrola::Vexo::Logic::Fight
