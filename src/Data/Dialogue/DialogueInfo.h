#pragma once
#include "Common/Enums.h"
#include "Data/RecordIo.h"

namespace Kestrola::Vexo::Data::Dialogue {

// A story or summary text, chosen by its kind and its parameters.
class DialogueInfo : public TableRecord<DialogueInfo> {
public:
    static constexpr size_t kMinBytes = 14;

    int32_t DialogueId() const { return m_DialogueId; }
    // Empty when the record has no parameter array.
    const TableList<int32_t>& Param() const { return m_Param; }
    Vexo::Common::DialogueType CurType() const { return m_Type; }
    const TableText& Dialogue() const { return m_Dialogue; }

    template <typename Self, typename Io>
    static void Layout(Self& s, Io& io)
    {
        io.Int("DialogueId", s.m_DialogueId);
        io.Ints("Param", s.m_Param, Form::Optional);
        io.IntAsByte("Type", s.m_Type);
        io.Text("Dialogue", s.m_Dialogue);
    }

private:
    int32_t m_DialogueId = 0;
    TableList<int32_t> m_Param;
    Vexo::Common::DialogueType m_Type = Vexo::Common::DialogueType::None;
    TableText m_Dialogue;
};

} // namespace Kestrola::Vexo::Data::Dialogue
