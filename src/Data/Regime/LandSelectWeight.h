#pragma once
#include "Data/RecordIo.h"

namespace Kestrola::Vexo::Data::Regime {

// A group of candidate lands and its weight in sharing out a regime's investment.
class LandSelectWeight : public TableRecord<LandSelectWeight> {
public:
    static constexpr size_t kMinBytes = 8;

    const TableList<int32_t>& CurList() const { return m_List; }
    int32_t Weight() const { return m_Weight; }

    template <typename Self, typename Io>
    static void Layout(Self& s, Io& io)
    {
        io.Ints("List", s.m_List);
        io.Int("Weight", s.m_Weight);
    }

private:
    TableList<int32_t> m_List;
    int32_t m_Weight = 0;
};

} // namespace Kestrola::Vexo::Data::Regime
