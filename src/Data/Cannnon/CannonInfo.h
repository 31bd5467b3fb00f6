/*
 * Holds one row of the cannon table, filled through Layout and read through getters; the two flags
 * are only stored here and are left for callers to apply.
 */
#pragma once
#include "Data/RecordIo.h"

namespace Kestrola::Vexo::Data::Cannnon {

// A cannon type.
class CannonInfo : public TableRecord<CannonInfo> {
public:
    // Two ints (8), an empty text's 2-byte length, two bools and two single bytes: 8 + 2 + 2 + 2 =
    // 14.
    static constexpr size_t kMinBytes = 14;

    int32_t Id() const { return m_Id; }
    const TableText& Name() const { return m_Name; }
    int32_t Price() const { return m_Price; }
    // For computer-run forces only: left out of the player's list.
    bool IsAiDefault() const { return m_IsAiDefault; }
    bool IsOpen() const { return m_IsOpen; }
    uint8_t Fire() const { return m_Fire; }
    uint8_t FireNum() const { return m_FireNum; }

    template <typename Self, typename Io>
    static void Layout(Self& s, Io& io)
    {
        io.Int("Id", s.m_Id);
        io.Text("Name", s.m_Name);
        io.Int("Price", s.m_Price);
        io.Bool("IsAiDefault", s.m_IsAiDefault);
        io.Bool("IsOpen", s.m_IsOpen);
        // Fire and FireNum take one byte each, so neither can exceed 255.
        io.Byte("Fire", s.m_Fire);
        io.Byte("FireNum", s.m_FireNum);
    }

private:
    int32_t m_Id = 0;
    TableText m_Name;
    int32_t m_Price = 0;
    bool m_IsAiDefault = false;
    bool m_IsOpen = false;
    uint8_t m_Fire = 0;
    uint8_t m_FireNum = 0;
};

} // namespace Kestrola::Vexo::Data::Cannnon
