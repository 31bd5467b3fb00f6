#pragma once
#include "Common/Enums.h"
#include "Data/Land/AboriginalInfo.h"
#include "Data/Land/LandBuffInfo.h"
#include "Data/Land/LandProductInfo.h"
#include "Data/Land/LineInfo.h"
#include "Data/Land/SettlementInfo.h"
#include "Data/RecordIo.h"

namespace Kestrola::Vexo::Data::Land {

// One land of the map. A regime's home land carries no aboriginal record: in the file the
// next land follows at once.
class LandInfo : public TableRecord<LandInfo> {
public:
    static constexpr size_t kMinBytes = 37;

    int32_t LandID() const { return m_LandID; }
    const TableText& Name() const { return m_Name; }
    Vexo::Common::LandType Type() const { return m_Type; }
    const TableText& BelongName() const { return m_BelongName; }
    MapPoint MarkPoint() const { return m_MarkPoint; }
    int32_t SortId() const { return m_SortId; }
    const TableList<LandProductInfo>& ProductList() const { return m_ProductList; }
    const TableList<LandBuffInfo>& BuffList() const { return m_BuffList; }
    const TableList<SettlementInfo>& SettlementList() const { return m_SettlementList; }
    const TableList<LineInfo>& LineList() const { return m_LineList; }
    // None for a regime's home land.
    const Land::AboriginalInfo* AboriginalInfo() const { return HasAboriginal() ? &m_AboriginalInfo : nullptr; }
    // The first site reserved for the natives, or none.
    const SettlementInfo* AboriginalSettlementInfo() const;

    bool HasAboriginal() const { return m_Type != Vexo::Common::LandType::RegimeLead; }
    // The data tool fills each land's routes from the table's route list.
    void SetLineList(std::span<const LineInfo> lines) { m_LineList.assign(lines.begin(), lines.end()); }

    template <typename Self, typename Io>
    static void Layout(Self& s, Io& io)
    {
        io.Int("LandID", s.m_LandID);
        io.Text("Name", s.m_Name);
        io.Enum("Type", s.m_Type);
        io.Text("BelongName", s.m_BelongName);
        io.Point("MarkPoint", s.m_MarkPoint);
        io.Int("SortId", s.m_SortId);
        io.Records("ProductList", s.m_ProductList);
        io.Records("BuffList", s.m_BuffList);
        io.Records("SettlementList", s.m_SettlementList);
        io.Records("LineList", s.m_LineList, Form::Derived);
        if (s.HasAboriginal())
            io.Record("AboriginalInfo", s.m_AboriginalInfo);
    }

private:
    int32_t m_LandID = 0;
    TableText m_Name;
    Vexo::Common::LandType m_Type = Vexo::Common::LandType::None;
    TableText m_BelongName;
    MapPoint m_MarkPoint;
    int32_t m_SortId = 0;
    TableList<LandProductInfo> m_ProductList;
    TableList<LandBuffInfo> m_BuffList;
    TableList<SettlementInfo> m_SettlementList;
    TableList<LineInfo> m_LineList;
    Land::AboriginalInfo m_AboriginalInfo;
};

} // namespace Kestrola::Vexo::Data::Land
