#pragma once
#include "Common/Enums.h"
#include "Data/RecordIo.h"

namespace Kestrola::Vexo::Data::Buff {

// A buff: its kind, the kind's parameters and its description ("{0}" is the value).
class BuffInfo : public TableRecord<BuffInfo> {
public:
    static constexpr size_t kMinBytes = 20;

    int32_t BuffId() const { return m_BuffId; }
    const TableText& Name() const { return m_Name; }
    Vexo::Common::BuffType SubType() const { return m_SubType; }
    int32_t Param1() const { return m_Param1; }
    int32_t Param2() const { return m_Param2; }
    const TableText& Describe() const { return m_Describe; }

    void SetBuffId(int32_t v) { m_BuffId = v; }
    void SetName(std::string_view v) { m_Name = TableText(v); }
    void SetSubType(Vexo::Common::BuffType v) { m_SubType = v; }
    void SetParam1(int32_t v) { m_Param1 = v; }
    void SetParam2(int32_t v) { m_Param2 = v; }
    void SetDescribe(std::string_view v) { m_Describe = TableText(v); }

    // What the first parameter names for a kind: a boat attribute, a product kind or nothing.
    static IntNames Param1Names(Vexo::Common::BuffType type);

    template <typename Self, typename Io>
    static void Layout(Self& s, Io& io)
    {
        io.Int("BuffId", s.m_BuffId);
        io.Text("Name", s.m_Name);
        io.Enum("SubType", s.m_SubType);
        io.Int("Param1", s.m_Param1, Param1Names(s.m_SubType));
        io.Int("Param2", s.m_Param2);
        io.Text("Describe", s.m_Describe);
    }

private:
    int32_t m_BuffId = 0;
    TableText m_Name;
    Vexo::Common::BuffType m_SubType = Vexo::Common::BuffType::None;
    int32_t m_Param1 = 0;
    int32_t m_Param2 = 0;
    TableText m_Describe;
};

} // namespace Kestrola::Vexo::Data::Buff
