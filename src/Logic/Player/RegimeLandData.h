#pragma once
#include "Data/RecordIo.h"
#include "Logic/Land/LandBaseDate.h"
#include "Logic/Player/RoleData.h"

#include <memory>
#include <vector>

namespace Kestrola::Vexo::Data::Regime {
class RegimeInfo;
}

namespace Kestrola::Vexo::Logic::Player {

// A rival regime's presence on one land: its own record of the land, its settlement,
// its boats, and the funds and investment it has not spent yet.
class RegimeLandData final : public RoleData {
public:
    explicit RegimeLandData(int32_t landId);

    void OnInit(const Data::Regime::RegimeInfo& regime);
    // Founds (again) the settlement: work without timers, the flag, the default boats.
    void BuildLandWork();
    void AllocationInvest(int32_t invest);
    void AllocationHuman(int32_t human);
    void AllocationEquip(std::vector<int32_t> boatList, std::vector<int32_t> cannonList, int32_t funds);
    // The land is lost in battle: boats, work, people and settlement are gone.
    void FightFail();

    int32_t RegimeId() const { return m_RegimeId; }
    void SetRegimeId(int32_t id) { m_RegimeId = id; }
    uint64_t CurProsperity() const override { return m_CurLandData.Prosperity(); }
    std::string RigimeName() const override;
    int32_t CurFunds() const { return m_CurFunds; }
    int32_t CurInvest() const { return m_CurInvest; }
    const Land::LandBaseDate& CurLandData() const { return m_CurLandData; }
    bool HasWork() const { return m_CurLandData.CurBuildData() != nullptr; }

private:
    // One boat bought from the offer; false when it cannot be bought.
    bool AllocationEquip();

    int32_t m_RegimeId = 0;
    const Data::Regime::RegimeInfo* m_CurRegimeInfo = nullptr;
    int32_t m_CurFunds = 0;
    int32_t m_CurInvest = 0;
    Land::LandBaseDate m_CurLandData;
    Data::Range m_CannonIncreaseParam{};
    std::vector<int32_t> m_UnlockBoatList;
    std::vector<int32_t> m_UnlockCannonList;
};

} // namespace Kestrola::Vexo::Logic::Player
