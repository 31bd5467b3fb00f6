#pragma once
#include "Data/Common/ItemInfo.h"
#include "Data/RecordIo.h"

namespace Kestrola::Vexo::Data::Building {

// A building researched in its type's grid: what it costs, how long it takes, what it
// grants and which buildings unlock it.
class BuildingInfo : public TableRecord<BuildingInfo> {
public:
    static constexpr size_t kMinBytes = 30;

    int32_t Id() const { return m_Id; }
    const TableText& Name() const { return m_Name; }
    int32_t Type() const { return m_Type; }
    int32_t TopFront() const { return m_TopFront; }
    int32_t LeftFront() const { return m_LeftFront; }
    const TableList<Common::ItemInfo>& EffectList() const { return m_EffectList; }
    int32_t Spend() const { return m_Spend; }
    int32_t Duration() const { return m_Duration; }

    void SetId(int32_t v) { m_Id = v; }
    void SetName(std::string_view v) { m_Name = TableText(v); }
    void SetType(int32_t v) { m_Type = v; }
    void SetTopFront(int32_t v) { m_TopFront = v; }
    void SetLeftFront(int32_t v) { m_LeftFront = v; }
    void SetEffectList(std::span<const Common::ItemInfo> v) { m_EffectList.assign(v.begin(), v.end()); }
    void SetSpend(int32_t v) { m_Spend = v; }
    void SetDuration(int32_t v) { m_Duration = v; }

    template <typename Self, typename Io>
    static void Layout(Self& s, Io& io)
    {
        io.Int("Id", s.m_Id);
        io.Text("Name", s.m_Name);
        io.Int("Type", s.m_Type);
        io.Int("TopFront", s.m_TopFront);
        io.Int("LeftFront", s.m_LeftFront);
        io.Records("EffectList", s.m_EffectList);
        io.Int("Spend", s.m_Spend);
        io.Int("Duration", s.m_Duration);
    }

private:
    int32_t m_Id = 0;
    TableText m_Name;
    int32_t m_Type = 0;
    int32_t m_TopFront = 0;
    int32_t m_LeftFront = 0;
    TableList<Common::ItemInfo> m_EffectList;
    int32_t m_Spend = 0;
    int32_t m_Duration = 0;
};

// A type's grid: rows of buildings, left to right; rows may differ in length.
using BuildingGrid = TableList<TableList<BuildingInfo>>;

// One group of the building file: a type and its grid.
class BuildingGroup : public TableRecord<BuildingGroup> {
public:
    static constexpr size_t kMinBytes = 8;

    int32_t Type() const { return m_Type; }
    const BuildingGrid& Rows() const { return m_Rows; }

    template <typename Self, typename Io>
    static void Layout(Self& s, Io& io)
    {
        io.Int("Type", s.m_Type);
        io.Grid("Rows", s.m_Rows);
    }

private:
    int32_t m_Type = 0;
    BuildingGrid m_Rows;
};

} // namespace Kestrola::Vexo::Data::Building
