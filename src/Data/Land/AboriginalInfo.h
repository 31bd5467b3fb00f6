/*
 * Describes the natives of a land as one table record: starting amounts, how much they grow, and
 * the boats and cannons they hold. LandInfo embeds it and passes it to the Io only when the land's
 * type is not RegimeLead. For a home land the fields therefore keep their defaults, and LandInfo
 * hands out null instead of this record.
 */
#pragma once
#include "Data/Land/DefaultUnlockInfo.h"
#include "Data/RecordIo.h"

namespace Kestrola::Vexo::Data::Land {

// The native force of a land that is no regime's home.
class AboriginalInfo : public TableRecord<AboriginalInfo> {
public:
    // The size with an empty name and empty lists: the name (2), five ints (20), three ranges at 4
    // (12) and three list counts (12) make 46.
    static constexpr size_t kMinBytes = 46;

    const TableText& Name() const { return m_Name; }
    int32_t OriProsperity() const { return m_OriProsperity; }
    const Range& ProsperityIncrease() const { return m_ProsperityIncrease; }
    int32_t AboriginalHuman() const { return m_AboriginalHuman; }
    const Range& HumanIncrease() const { return m_HumanIncrease; }
    // The accessor is spelled Enumy, while the field and its label in Layout are Enemy.
    int32_t Enumy() const { return m_Enemy; }
    // A single number, unlike the increases of prosperity, humans and funds, which are ranges.
    int32_t EnumyIncrease() const { return m_EnemyIncrease; }
    int32_t Funds() const { return m_Funds; }
    const Range& FundsIncrease() const { return m_FundsIncrease; }
    const TableList<int32_t>& BoatList() const { return m_BoatList; }
    const TableList<int32_t>& CannonList() const { return m_CannonList; }
    // These are nested records of boat and cannons; the list of the same name in LandDataMgr holds
    // plain land ids.
    const TableList<DefaultUnlockInfo>& DefaultUnlockList() const { return m_DefaultUnlockList; }

    // The order of calls is the order in the file. The record comes last in a land, so a wrong
    // field here also misplaces the start of the next land.
    template <typename Self, typename Io>
    static void Layout(Self& s, Io& io)
    {
        io.Text("Name", s.m_Name);
        io.Int("OriProsperity", s.m_OriProsperity);
        io.Range("ProsperityIncrease", s.m_ProsperityIncrease);
        io.Int("AboriginalHuman", s.m_AboriginalHuman);
        io.Range("HumanIncrease", s.m_HumanIncrease);
        io.Int("Enemy", s.m_Enemy);
        io.Int("EnemyIncrease", s.m_EnemyIncrease);
        io.Int("Funds", s.m_Funds);
        io.Range("FundsIncrease", s.m_FundsIncrease);
        io.Ints("BoatList", s.m_BoatList);
        io.Ints("CannonList", s.m_CannonList);
        io.Records("DefaultUnlockList", s.m_DefaultUnlockList);
    }

private:
    TableText m_Name;
    int32_t m_OriProsperity = 0;
    Range m_ProsperityIncrease{};
    int32_t m_AboriginalHuman = 0;
    Range m_HumanIncrease{};
    int32_t m_Enemy = 0;
    int32_t m_EnemyIncrease = 0;
    int32_t m_Funds = 0;
    Range m_FundsIncrease{};
    TableList<int32_t> m_BoatList;
    TableList<int32_t> m_CannonList;
    TableList<DefaultUnlockInfo> m_DefaultUnlockList;
};

} // namespace Kestrola::Vexo::Data::Land
