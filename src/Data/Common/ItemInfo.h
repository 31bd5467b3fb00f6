#pragma once
#include "Data/RecordIo.h"

namespace Kestrola::Vexo::Data::Common {

// An (id, value) pair: a buff id and its value in the advert lists and building effects.
class ItemInfo : public TableRecord<ItemInfo> {
public:
    static constexpr size_t kMinBytes = 8;

    ItemInfo() = default;
    ItemInfo(int32_t id, int32_t value) : m_Id(id), m_Value(value) {}

    int32_t Id() const { return m_Id; }
    int32_t Value() const { return m_Value; }
    void SetId(int32_t v) { m_Id = v; }
    void SetValue(int32_t v) { m_Value = v; }

    template <typename Self, typename Io>
    static void Layout(Self& s, Io& io)
    {
        io.Int("Id", s.m_Id);
        io.Int("Value", s.m_Value);
    }

private:
    int32_t m_Id = 0;
    int32_t m_Value = 0;
};

} // namespace Kestrola::Vexo::Data::Common
