/*
 * Describes a rival regime whose totals grow on a timer and flow into the land records it drew.
 * After construction, Start sets the growth going, and OnDestroy should run before the object is
 * let go, so that the timer is returned while its callback target still exists.
 */
#pragma once
#include "Logic/Player/RegimeLandData.h"
#include "Logic/Time/CustomTimer.h"

#include <array>
#include <map>
#include <memory>
#include <vector>

namespace Kestrola::Vexo::Logic::Player {

// One rival regime: three weighted land groups, one holding drawn from each, and yearly
// growth of its population, funds and investment shared out among them.
class RegimeData {
public:
    explicit RegimeData(const Data::Regime::RegimeInfo& regime);
    // Not copyable: the timer callback is bound to this object's address, and a copy would share
    // its timer handle and land records.
    RegimeData(const RegimeData&) = delete;
    RegimeData& operator=(const RegimeData&) = delete;

    void Start();
    void OnDestroy();
    void OnIncreaseEvent();

    // Null when the regime drew no holding on that land.
    std::shared_ptr<RegimeLandData> GetRegimeLandData(int32_t landId) const;
    void ReleaseRegimeLandData(int32_t landId);

    int32_t RegimeId() const { return m_RegimeId; }
    const Data::Regime::RegimeInfo& CurRegimeInfo() const { return *m_RegimeInfo; }
    int32_t TotalHuman() const { return m_TotalHuman; }
    int32_t TotalFunds() const { return m_TotalFunds; }
    int32_t TotalInvest() const { return m_TotalInvest; }
    const std::array<std::shared_ptr<RegimeLandData>, 3>& RegimeLandDatas() const { return m_RegimeLandDatas; }
    // The land records in the order they were made.
    const std::vector<std::shared_ptr<RegimeLandData>>& LandRecords() const { return m_LandOrder; }

private:
    void CalculateRandom();
    void AllocationLandInvest();
    int32_t HostilityReduce(float value) const;

    int32_t m_RegimeId;
    // Not owned; the table row must outlive this object.
    const Data::Regime::RegimeInfo* m_RegimeInfo;
    int32_t m_BaseHuman = 0;
    float m_BaseFunds = 0;
    int32_t m_BaseInvest = 0;
    int32_t m_TotalHuman = 0;
    int32_t m_TotalFunds = 0;
    int32_t m_TotalInvest = 0;
    Time::TimerHandle m_Customtimer;
    // Group, weight and drawn record share one index across the three arrays.
    std::array<std::vector<int32_t>, 3> m_LandInvestList;
    std::array<int32_t, 3> m_WeightArray{};
    int32_t m_TotalWeight = 0;
    int32_t m_HumanParam = 0;
    int32_t m_InvestParam = 0;
    int32_t m_FundsParam = 0;
    // A slot is null when its group had no lands, and two slots may hold the same record.
    std::array<std::shared_ptr<RegimeLandData>, 3> m_RegimeLandDatas;
    std::map<int32_t, std::shared_ptr<RegimeLandData>> m_DicLandMap;
    std::vector<std::shared_ptr<RegimeLandData>> m_LandOrder;
};

} // namespace Kestrola::Vexo::Logic::Player
