#pragma once
#include "Data/RecordIo.h"

namespace Kestrola::Vexo::Data::Land {

// A fog patch of the map and the lands it reveals when its target land is explored.
class FogInfo : public TableRecord<FogInfo> {
public:
    static constexpr size_t kMinBytes = 15;
    // A fog of this type is never lifted; its record ends after the icon name.
    static constexpr uint8_t kFixedFogType = 2;

    int32_t Id() const { return m_Id; }
    uint8_t FogType() const { return m_FogType; }
    MapPoint Pos() const { return m_Pos; }
    const TableText& IconName() const { return m_IconName; }
    int32_t TargetLandId() const { return m_TargetLandId; }
    int32_t Explore() const { return m_Explore; }
    const TableList<int32_t>& UnlockList() const { return m_UnlockList; }

    bool IsFixed() const { return m_FogType == kFixedFogType; }

    template <typename Self, typename Io>
    static void Layout(Self& s, Io& io)
    {
        io.Int("Id", s.m_Id);
        io.Byte("FogType", s.m_FogType);
        io.Point("Pos", s.m_Pos);
        io.Text("IconName", s.m_IconName);
        if (s.IsFixed())
            return;
        io.Int("TargetLandId", s.m_TargetLandId);
        io.Int("Explore", s.m_Explore);
        io.Ints("UnlockList", s.m_UnlockList);
    }

private:
    int32_t m_Id = 0;
    uint8_t m_FogType = 0;
    MapPoint m_Pos;
    TableText m_IconName;
    int32_t m_TargetLandId = 0;
    int32_t m_Explore = 0;
    TableList<int32_t> m_UnlockList;
};

} // namespace Kestrola::Vexo::Data::Land
