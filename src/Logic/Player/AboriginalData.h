#pragma once
#include "Logic/Player/RoleData.h"
#include "Logic/Time/CustomTimer.h"

#include <vector>

namespace Kestrola::Vexo::Data::Land {
class LandInfo;
class AboriginalInfo;
} // namespace Kestrola::Vexo::Data::Land

namespace Kestrola::Vexo::Logic::Player {

// The natives of one land: they grow every year, buy fully armed boats with their funds,
// and grow hostile with every settlement task the player completes on their land.
class AboriginalData final : public RoleData {
public:
    explicit AboriginalData(const Data::Land::LandInfo& curLand);

    void Start();
    void OnDestroy();
    void OnIncreaseEvent();
    // The hostility one finished settlement task of the player adds.
    int32_t HostilityReduce() const;

    const Data::Land::LandInfo& CurBelonyLand() const { return *m_CurBelonyLand; }
    const Data::Land::AboriginalInfo& CurAboriginalInfo() const { return *m_CurAboriginalInfo; }
    std::string RigimeName() const override;
    int32_t CurFunds() const { return m_CurFunds; }
    uint64_t TotalFunds() const { return m_TotalFunds; }

private:
    bool AllocationEquip();

    const Data::Land::LandInfo* m_CurBelonyLand;
    const Data::Land::AboriginalInfo* m_CurAboriginalInfo;
    Time::TimerHandle m_Customtimer;
    int32_t m_BaseHuman = 0;
    float m_BaseFunds = 0;
    int32_t m_BaseProsperity = 0;
    int32_t m_CurFunds = 0;
    uint64_t m_TotalFunds = 0;
    std::vector<int32_t> m_UnlockBoatList;
};

} // namespace Kestrola::Vexo::Logic::Player
