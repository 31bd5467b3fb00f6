/*
 * Holds one regime record together with the single field list that describes its stored form.
 * Layout passes each field, with its name, to whatever io object it is given, and the accessors
 * then give read-only access to the result. The supply and land-weight lists hold records that
 * have a Layout of their own.
 */
#pragma once
#include "Data/Land/DefaultUnlockInfo.h"
#include "Data/RecordIo.h"
#include "Data/Regime/LandSelectWeight.h"
#include "Data/Regime/SupplyInfo.h"

namespace Kestrola::Vexo::Data::Regime {

// A rival regime: its economy, the boats and cannons it fields over time, the lands it
// invests in and the boats it founds a settlement with.
class RegimeInfo : public TableRecord<RegimeInfo> {
public:
    static constexpr size_t kMinBytes = 50;
    // A regime draws from at most this many land-weight groups.
    static constexpr size_t kMaxWeightGroups = 3;

    int32_t RegimeId() const { return m_RegimeId; }
    const TableText& Name() const { return m_Name; }
    int32_t Funds() const { return m_Funds; }
    const Range& Increase() const { return m_Increase; }
    // The lists are returned by reference and last no longer than the record. A copied list owns
    // heap memory, even when the original lies in a table's arena.
    const TableList<SupplyInfo>& BoatList() const { return m_BoatList; }
    const TableList<SupplyInfo>& CannonList() const { return m_CannonList; }
    const Range& CannonParam() const { return m_CannonParam; }
    int32_t Human() const { return m_Human; }
    const Range& HumanIncrease() const { return m_HumanIncrease; }
    int32_t Invest() const { return m_Invest; }
    const Range& InvestIncrease() const { return m_InvestIncrease; }
    const TableList<LandSelectWeight>& LandWeightList() const { return m_LandWeightList; }
    const TableList<Land::DefaultUnlockInfo>& DefaultUnlockList() const { return m_DefaultUnlockList; }

    // Self can be deduced as const or not, so one list can serve both filling a record and reading
    // it out. The io calls run in the order written, which a sequential reader depends on.
    template <typename Self, typename Io>
    static void Layout(Self& s, Io& io)
    {
        io.Int("RegimeId", s.m_RegimeId);
        io.Text("Name", s.m_Name);
        io.Int("Funds", s.m_Funds);
        io.Range("Increase", s.m_Increase);
        io.Records("BoatList", s.m_BoatList);
        io.Records("CannonList", s.m_CannonList);
        io.Range("CannonParam", s.m_CannonParam);
        io.Int("Human", s.m_Human);
        io.Range("HumanIncrease", s.m_HumanIncrease);
        io.Int("Invest", s.m_Invest);
        io.Range("InvestIncrease", s.m_InvestIncrease);
        // Nested lists: each group brings its own list of ints besides its weight.
        io.Records("LandWeightList", s.m_LandWeightList);
        io.Records("DefaultUnlockList", s.m_DefaultUnlockList);
    }

private:
    // The initializers give a default-built record defined values before Layout has filled it.
    int32_t m_RegimeId = 0;
    TableText m_Name;
    int32_t m_Funds = 0;
    Range m_Increase{};
    TableList<SupplyInfo> m_BoatList;
    TableList<SupplyInfo> m_CannonList;
    Range m_CannonParam{};
    int32_t m_Human = 0;
    Range m_HumanIncrease{};
    int32_t m_Invest = 0;
    Range m_InvestIncrease{};
    TableList<LandSelectWeight> m_LandWeightList;
    TableList<Land::DefaultUnlockInfo> m_DefaultUnlockList;
};

} // namespace Kestrola::Vexo::Data::Regime
