/*
 * Holds one buff as five ints and a description. The same layout is read inside lands and inside
 * starting setups, so a change to it alters both tables.
 */
#pragma once
#include "Data/RecordIo.h"

namespace Kestrola::Vexo::Data::Land {

// A buff a land grants once its thresholds are reached; starting setups reuse it.
class LandBuffInfo : public TableRecord<LandBuffInfo> {
public:
    // Five ints of four bytes and an empty text of 2: 5 * 4 + 2 = 22.
    static constexpr size_t kMinBytes = 22;

    int32_t BuffId() const { return m_BuffId; }
    int32_t Value() const { return m_Value; }
    int32_t SearchParam() const { return m_SearchParam; }
    int32_t ProsperityParam() const { return m_ProsperityParam; }
    int32_t BriberyParam() const { return m_BriberyParam; }
    const TableText& Describe() const { return m_Describe; }

    // The fields go to the Io in file order, with the text last because its length varies from
    // record to record.
    template <typename Self, typename Io>
    static void Layout(Self& s, Io& io)
    {
        io.Int("BuffId", s.m_BuffId);
        io.Int("Value", s.m_Value);
        io.Int("SearchParam", s.m_SearchParam);
        io.Int("ProsperityParam", s.m_ProsperityParam);
        io.Int("BriberyParam", s.m_BriberyParam);
        io.Text("Describe", s.m_Describe);
    }

private:
    int32_t m_BuffId = 0;
    int32_t m_Value = 0;
    int32_t m_SearchParam = 0;
    int32_t m_ProsperityParam = 0;
    int32_t m_BriberyParam = 0;
    TableText m_Describe;
};

} // namespace Kestrola::Vexo::Data::Land
