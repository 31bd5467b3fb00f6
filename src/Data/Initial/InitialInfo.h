/*
 * Describes one starting setup as a table record: plain numbers, texts, two lists of ids, a list
 * of nested buff records and one embedded colour filter. Layout passes the fields to the Io in
 * file order, and the accessors then hand out the stored values, the lists, texts and filter by
 * reference into the record. InitialDataMgr uses the land id as the key.
 */
#pragma once
#include "Data/Initial/CustomerFilter.h"
#include "Data/Land/LandBuffInfo.h"
#include "Data/RecordIo.h"

namespace Kestrola::Vexo::Data::Initial {

// A country the player can lead: home land, starting coin, fleet, boat limit and buffs.
class InitialInfo : public TableRecord<InitialInfo> {
public:
    // The size with empty texts and lists: three ints (12), three list counts (12), four texts at
    // 2 (8) and the filter (24) make 56.
    static constexpr size_t kMinBytes = 56;

    int32_t LandId() const { return m_LandId; }
    const TableText& LandName() const { return m_LandName; }
    int32_t Coin() const { return m_Coin; }
    const TableList<int32_t>& BoatList() const { return m_BoatList; }
    int32_t BoatLimit() const { return m_BoatLimit; }
    const TableList<int32_t>& OpenLandList() const { return m_OpenLandList; }
    const TableList<Land::LandBuffInfo>& BuffList() const { return m_BuffList; }
    const TableText& NationalFlag() const { return m_NationalFlag; }
    const TableText& NationalEmblem() const { return m_NationalEmblem; }
    const TableText& SmallFlag() const { return m_SmallFlag; }
    const CustomerFilter& Filter() const { return m_Filter; }
    // The descriptions of the starting buffs, in order.
    std::vector<std::string> DescribeArray() const;

    // The calls follow the file, which is read front to back, so moving, adding or removing one
    // shifts everything after it. Such a change needs matching data and a new kMinBytes.
    template <typename Self, typename Io>
    static void Layout(Self& s, Io& io)
    {
        io.Int("LandId", s.m_LandId);
        io.Text("LandName", s.m_LandName);
        io.Int("Coin", s.m_Coin);
        io.Ints("BoatList", s.m_BoatList);
        io.Int("BoatLimit", s.m_BoatLimit);
        io.Ints("OpenLandList", s.m_OpenLandList);
        io.Records("BuffList", s.m_BuffList);
        io.Text("NationalFlag", s.m_NationalFlag);
        io.Text("NationalEmblem", s.m_NationalEmblem);
        io.Text("SmallFlag", s.m_SmallFlag);
        // The filter is embedded in place, not listed, so it has no count and is present in every
        // setup.
        io.Record("Filter", s.m_Filter);
    }

private:
    int32_t m_LandId = 0;
    TableText m_LandName;
    int32_t m_Coin = 0;
    TableList<int32_t> m_BoatList;
    int32_t m_BoatLimit = 0;
    TableList<int32_t> m_OpenLandList;
    TableList<Land::LandBuffInfo> m_BuffList;
    TableText m_NationalFlag;
    TableText m_NationalEmblem;
    TableText m_SmallFlag;
    CustomerFilter m_Filter;
};

} // namespace Kestrola::Vexo::Data::Initial
