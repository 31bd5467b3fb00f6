/*
 * Holds one row of the constants table; Layout maps its key, number and list to the record.
 */
#pragma once
#include "Common/Enums.h"
#include "Data/Common/ItemInfo.h"
#include "Data/RecordIo.h"

namespace Kestrola::Vexo::Data::Common {

// One tuning constant: a number and an optional list of pairs.
class CommonInfo : public TableRecord<CommonInfo> {
public:
    // A one-byte key, a 4-byte float and the list's 4-byte count: 1 + 4 + 4 = 9.
    static constexpr size_t kMinBytes = 9;

    Vexo::Common::CommonType CurCommonType() const { return m_Id; }
    float Value() const { return m_Value; }
    const TableList<ItemInfo>& ItemValue() const { return m_ItemValue; }

    template <typename Self, typename Io>
    static void Layout(Self& s, Io& io)
    {
        io.Enum("Id", s.m_Id);
        io.Float("Value", s.m_Value);
        // Marked optional because many constants are a number alone.
        io.Records("ItemValue", s.m_ItemValue, Form::Optional);
    }

private:
    Vexo::Common::CommonType m_Id = Vexo::Common::CommonType::None;
    float m_Value = 0;
    TableList<ItemInfo> m_ItemValue;
};

} // namespace Kestrola::Vexo::Data::Common
