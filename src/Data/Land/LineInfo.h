#pragma once
#include "Data/RecordIo.h"

namespace Kestrola::Vexo::Data::Land {

// A directed route between two lands; its path is relative to the start land's marker.
class LineInfo : public TableRecord<LineInfo> {
public:
    static constexpr size_t kMinBytes = 24;

    int32_t LineId() const { return m_LineId; }
    int32_t StartId() const { return m_StartId; }
    int32_t EndId() const { return m_EndId; }
    // The length every reader uses: a negative one (which the data check refuses) reads
    // as 0, so no voyage is shortened by it.
    int32_t Dictance() const { return m_Dictance < 0 ? 0 : m_Dictance; }
    // The length as written, for the check.
    int32_t WrittenDictance() const { return m_Dictance; }
    int32_t MarkId() const { return m_MarkId; }
    const TableList<MapPoint>& PathList() const { return m_PathList; }

    void SetLineId(int32_t v) { m_LineId = v; }
    void SetStartId(int32_t v) { m_StartId = v; }
    void SetEndId(int32_t v) { m_EndId = v; }
    void SetDictance(int32_t v) { m_Dictance = v; }

    // The way back under another id: same length and mark, the path walked backwards and
    // made relative to the end land's marker.
    LineInfo Reversed(int32_t backLineId, MapPoint startMark, MapPoint endMark) const;

    friend bool operator==(const LineInfo&, const LineInfo&) = default;

    template <typename Self, typename Io>
    static void Layout(Self& s, Io& io)
    {
        io.Int("LineId", s.m_LineId);
        io.Int("StartId", s.m_StartId);
        io.Int("EndId", s.m_EndId);
        io.Int("Dictance", s.m_Dictance);
        io.Int("MarkId", s.m_MarkId);
        io.Points("PathList", s.m_PathList);
    }

private:
    int32_t m_LineId = 0;
    int32_t m_StartId = 0;
    int32_t m_EndId = 0;
    int32_t m_Dictance = 0;
    int32_t m_MarkId = 0;
    TableList<MapPoint> m_PathList;
};

} // namespace Kestrola::Vexo::Data::Land
