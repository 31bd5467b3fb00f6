#pragma once
#include "Data/RecordIo.h"

namespace Kestrola::Vexo::Data::Land {

// A site on a land where a settlement can stand.
class SettlementInfo : public TableRecord<SettlementInfo> {
public:
    static constexpr size_t kMinBytes = 15;

    const TableText& Name() const { return m_Name; }
    MapPoint Point() const { return m_Point; }
    int32_t NBeyondLandId() const { return m_nBeyondLandId; }
    // Reserved for the land's aboriginal settlement.
    bool IsSpecify() const { return m_IsSpecify; }

    template <typename Self, typename Io>
    static void Layout(Self& s, Io& io)
    {
        io.Text("Name", s.m_Name);
        io.Point("Point", s.m_Point);
        io.Int("nBeyondLandId", s.m_nBeyondLandId);
        io.Bool("IsSpecify", s.m_IsSpecify);
    }

private:
    TableText m_Name;
    MapPoint m_Point;
    int32_t m_nBeyondLandId = 0;
    bool m_IsSpecify = false;
};

} // namespace Kestrola::Vexo::Data::Land
