/*
 * Holds one row of the mode table, filled in place and read back through const getters.
 */
#pragma once
#include "Data/RecordIo.h"

namespace Kestrola::Vexo::Data::Mode {

// A game mode with the difficulty percentages of the computer-run forces.
class ModeInfo : public TableRecord<ModeInfo> {
public:
    // The size of a record with empty text and list: four ints (16), a 2-byte text length and a
    // 4-byte list count. The reader divides the bytes left by it to limit the room it reserves.
    static constexpr size_t kMinBytes = 22;

    int32_t ModeId() const { return m_ModeId; }
    const TableText& StrName() const { return m_StrName; }
    int32_t AboriginalFunds() const { return m_AboriginalFunds; }
    int32_t RegimeFunds() const { return m_RegimeFunds; }
    int32_t RegimeEnemyValue() const { return m_RegimeEnemyValue; }
    const std::vector<std::string>& StrArrDestribe() const { return m_strArrDestribe; }

    // Call order is the byte order in the file, so moving a call shifts every value after it.
    template <typename Self, typename Io>
    static void Layout(Self& s, Io& io)
    {
        io.Int("ModeId", s.m_ModeId);
        io.Text("StrName", s.m_StrName);
        io.Int("AboriginalFunds", s.m_AboriginalFunds);
        io.Int("RegimeFunds", s.m_RegimeFunds);
        io.Int("RegimeEnemyValue", s.m_RegimeEnemyValue);
        io.Texts("strArrDestribe", s.m_strArrDestribe);
    }

private:
    int32_t m_ModeId = 0;
    TableText m_StrName;
    int32_t m_AboriginalFunds = 0;
    int32_t m_RegimeFunds = 0;
    int32_t m_RegimeEnemyValue = 0;
    std::vector<std::string> m_strArrDestribe;
};

} // namespace Kestrola::Vexo::Data::Mode
