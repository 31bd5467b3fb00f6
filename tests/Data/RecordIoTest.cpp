/*
 * Tests the shared record reading and writing with several record types, mostly on damaged bytes.
 * A reader first holds each count against the bytes left, using the smallest size a record can
 * have, so a huge count cannot cause a huge allocation. A fault inside a record drops that record,
 * ends the load and logs the byte where it stopped; records read before it are kept. Boats serve
 * for most cases because their records are simple.
 */
#include "Data/Boat/BoatDataMgr.h"
#include "Data/Building/BuildingInfo.h"
#include "Data/Buff/BuffInfo.h"
#include "Data/Common/CommonInfo.h"
#include "Data/Dialogue/DialogueInfo.h"
#include "Data/Initial/InitialInfo.h"
#include "Data/Land/FogInfo.h"
#include "Data/Land/LandDataMgr.h"
#include "Data/Mode/ModeInfo.h"
#include "Data/Product/ProductInfo.h"
#include "Data/Regime/RegimeDataMgr.h"
#include "Data/Cannnon/CannonInfo.h"
#include "Engine/Log.h"
#include "Support/TableFixture.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;
using Engine::LogCapture;
using Engine::LogLevel;
using Testing::Json;

namespace {

// Measures by really writing the record, so a field added to Write without a change to kMinBytes
// shows up as a mismatch.
template <typename T>
size_t WrittenSize(const T& record)
{
    return Testing::WrittenBytes([&](Common::FileStreamEx& fs) { record.Write(fs); }).size();
}

// The name and the icon name have one letter each, so a boat takes kMinBytes + 2 bytes; the tests
// below compute cut points and offsets from that.
Json Boat(int id)
{
    return {{"Id", id}, {"Name", "b"}, {"Speed", 10}, {"Cap", 50}, {"SearchParam", 10}, {"humanCap", 20},
            {"Search", 5}, {"Durable", 300}, {"AttackSpeed", 0}, {"Back", 10}, {"IconName", "i"},
            {"Price", 1000}, {"SpendTime", 6}, {"IsOpen", true}};
}

} // namespace

// Readers bound every count by these sizes, so each must be the smallest record there is.
TEST(RecordIoTest, MinimumSizesAreTheSmallestRecords)
{
    EXPECT_EQ(WrittenSize(Data::Land::LandProductInfo{}), Data::Land::LandProductInfo::kMinBytes);
    EXPECT_EQ(WrittenSize(Data::Land::LandBuffInfo{}), Data::Land::LandBuffInfo::kMinBytes);
    EXPECT_EQ(WrittenSize(Data::Land::SettlementInfo{}), Data::Land::SettlementInfo::kMinBytes);
    EXPECT_EQ(WrittenSize(Data::Land::LineInfo{}), Data::Land::LineInfo::kMinBytes);
    EXPECT_EQ(WrittenSize(Data::Land::DefaultUnlockInfo{}), Data::Land::DefaultUnlockInfo::kMinBytes);
    // A written range always has its two slots; the smallest readable one has none.
    EXPECT_EQ(WrittenSize(Data::Land::AboriginalInfo{}), Data::Land::AboriginalInfo::kMinBytes + 3 * 8);
    // The smallest land is a RegimeLead, as that type stores no natives block; its texts and lists
    // are empty too.
    auto home = Testing::RecordFromJson<Data::Land::LandInfo>(
        {{"LandID", 1}, {"Name", ""}, {"Type", "RegimeLead"}, {"BelongName", ""}, {"MarkPoint", {0, 0}},
         {"SortId", 0}, {"ProductList", Json::array()}, {"BuffList", Json::array()}, {"SettlementList", Json::array()}});
    EXPECT_EQ(WrittenSize(home), Data::Land::LandInfo::kMinBytes);
    // Type 2 gives the shortest fog, as its record ends after the icon name.
    auto fixedFog = Testing::RecordFromJson<Data::Land::FogInfo>(
        {{"Id", 1}, {"FogType", 2}, {"Pos", {0, 0}}, {"IconName", ""}});
    EXPECT_EQ(WrittenSize(fixedFog), Data::Land::FogInfo::kMinBytes);
    EXPECT_EQ(WrittenSize(Data::Boat::BoatInfo{}), Data::Boat::BoatInfo::kMinBytes);
    EXPECT_EQ(WrittenSize(Data::Cannnon::CannonInfo{}), Data::Cannnon::CannonInfo::kMinBytes);
    EXPECT_EQ(WrittenSize(Data::Product::ProductInfo{}), Data::Product::ProductInfo::kMinBytes);
    EXPECT_EQ(WrittenSize(Data::Common::ItemInfo{}), Data::Common::ItemInfo::kMinBytes);
    EXPECT_EQ(WrittenSize(Data::Common::CommonInfo{}), Data::Common::CommonInfo::kMinBytes);
    EXPECT_EQ(WrittenSize(Data::Initial::CustomerFilter{}), Data::Initial::CustomerFilter::kMinBytes);
    EXPECT_EQ(WrittenSize(Data::Initial::InitialInfo{}), Data::Initial::InitialInfo::kMinBytes);
    EXPECT_EQ(WrittenSize(Data::Regime::SupplyInfo{}), Data::Regime::SupplyInfo::kMinBytes);
    EXPECT_EQ(WrittenSize(Data::Regime::LandSelectWeight{}), Data::Regime::LandSelectWeight::kMinBytes);
    // Four ranges here: Increase, CannonParam, HumanIncrease and InvestIncrease.
    EXPECT_EQ(WrittenSize(Data::Regime::RegimeInfo{}), Data::Regime::RegimeInfo::kMinBytes + 4 * 8);
    EXPECT_EQ(WrittenSize(Data::Mode::ModeInfo{}), Data::Mode::ModeInfo::kMinBytes);
    EXPECT_EQ(WrittenSize(Data::Building::BuildingInfo{}), Data::Building::BuildingInfo::kMinBytes);
    EXPECT_EQ(WrittenSize(Data::Building::BuildingGroup{}), Data::Building::BuildingGroup::kMinBytes);
    EXPECT_EQ(WrittenSize(Data::Buff::BuffInfo{}), Data::Buff::BuffInfo::kMinBytes);
    EXPECT_EQ(WrittenSize(Data::Dialogue::DialogueInfo{}), Data::Dialogue::DialogueInfo::kMinBytes);
}

TEST(RecordIoTest, FourZeroBytesGiveAnEmptyTable)
{
    Data::Boat::BoatDataMgr mgr;
    LogCapture log;
    // The four bytes are a count of 0, which is a valid table and must not log anything.
    mgr.LoadBytes(std::vector<uint8_t>(4, 0));
    EXPECT_TRUE(mgr.AllBoats().empty());
    EXPECT_TRUE(log.Lines().empty());
}

TEST(RecordIoTest, TableCountBeyondTheBytesReadsWhatIsThere)
{
    auto bytes = Testing::TableBytes<Data::Boat::BoatInfo>(Json::array({Boat(1), Boat(2)}));
    // The count is stored with its lowest byte first, so FF FF FF 7F is 2147483647.
    bytes[0] = 0xFF;
    bytes[1] = 0xFF;
    bytes[2] = 0xFF;
    bytes[3] = 0x7F; // 2^31 - 1 records
    Data::Boat::BoatDataMgr mgr;
    LogCapture log;
    mgr.LoadBytes(bytes);
    // An oversized table count is only a warning: reading goes on while there are bytes, and both
    // boats are found.
    EXPECT_EQ(mgr.AllBoats().size(), 2u);
    EXPECT_TRUE(log.ContainsPrefix(LogLevel::Warning, "BoatDataMgr Load: 2147483647 records do not fit"));
}

TEST(RecordIoTest, TruncatedRecordIsDroppedAndTheRestKept)
{
    auto bytes = Testing::TableBytes<Data::Boat::BoatInfo>(Json::array({Boat(1), Boat(2)}));
    // Cuts from 1 byte up to kMinBytes + 1, so at least one byte of the second boat is left and
    // the cut always falls inside it.
    for (size_t cut = 1; cut < Data::Boat::BoatInfo::kMinBytes + 2; ++cut) {
        std::vector<uint8_t> shorter(bytes.begin(), bytes.end() - static_cast<long>(cut));
        Data::Boat::BoatDataMgr mgr;
        LogCapture log;
        mgr.LoadBytes(shorter);
        ASSERT_EQ(mgr.AllBoats().size(), 1u) << cut;
        EXPECT_EQ(mgr.AllBoats()[0]->IconName(), "i");
        size_t errors = 0;
        for (const auto& line : log.Lines())
            errors += line.level == LogLevel::Error;
        // One fault gives one error, however many fields of the record are missing after it.
        EXPECT_EQ(errors, 1u) << cut;
        EXPECT_TRUE(log.ContainsPrefix(LogLevel::Error, "BoatDataMgr Load stopped at byte")) << cut;
    }
}

TEST(RecordIoTest, ListCountBeyondTheBytesStopsWithoutAllocating)
{
    // A regime whose land-weight count claims two billion groups.
    auto bytes = Testing::WrittenBytes([](Common::FileStreamEx& fs) {
        // The values are table count, id, name, funds, then a 0 for each list or range count and
        // plain number up to the land weights.
        fs.WriteInt(1);
        fs.WriteInt(1);
        fs.WriteString("r");
        fs.WriteInt(0);
        fs.WriteInt(0); // funds range
        fs.WriteInt(0);
        fs.WriteInt(0);
        fs.WriteInt(0); // cannon range
        fs.WriteInt(0);
        fs.WriteInt(0);
        fs.WriteInt(0);
        fs.WriteInt(0);
        // Unlike the table count, a list count that cannot fit is a fault: the list's end is
        // unknown, so nothing after it could be read in step.
        fs.WriteInt(2000000000);
        fs.WriteInt(0);
    });
    Data::Regime::RegimeDataMgr mgr;
    LogCapture log;
    mgr.LoadBytes(bytes);
    EXPECT_TRUE(mgr.GetAllRegimeList().empty());
    // Byte 51 is just past the bad count: 4 for the table count, 4 for the id, 3 for the name and
    // ten 4-byte values. The last zero makes up the 4 bytes left.
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "RegimeDataMgr Load stopped at byte 51: a count of 2000000000 does not fit in the 4 bytes left"));
}

TEST(RecordIoTest, NegativeTextLengthIsAFault)
{
    auto bytes = Testing::TableBytes<Data::Boat::BoatInfo>(Json::array({Boat(1), Boat(2)}));
    // Adds the table count and the first boat's kMinBytes + 2 bytes, which gives the second boat's
    // start; its id fills 4 bytes, so the name length is at second + 4.
    size_t second = 4 + Data::Boat::BoatInfo::kMinBytes + 1 + 1; // the second record's name length
    // Both bytes of the 16-bit length become FF, which reads as -1.
    bytes[second + 4] = 0xFF;
    bytes[second + 5] = 0xFF;
    Data::Boat::BoatDataMgr mgr;
    LogCapture log;
    mgr.LoadBytes(bytes);
    ASSERT_EQ(mgr.AllBoats().size(), 1u);
    EXPECT_TRUE(log.ContainsPrefix(LogLevel::Error, "BoatDataMgr Load stopped at byte"));
}

TEST(RecordIoTest, LandTableCutInsideItsVisibleListKeepsTheLands)
{
    Data::Land::LandDataMgr mgr;
    auto bytes = Testing::WrittenBytes([](Common::FileStreamEx& fs) {
        // No lands, no routes, then a visible list that claims 3 ids and holds one. The count ends
        // at byte 12, where the load stops.
        fs.WriteInt(0);
        fs.WriteInt(0);
        fs.WriteInt(3);
        fs.WriteInt(1);
    });
    LogCapture log;
    mgr.LoadBytes(bytes);
    // The single id that is present is not taken either: the list is refused as a whole.
    EXPECT_TRUE(mgr.DefaultUnlockList().empty());
    EXPECT_TRUE(log.ContainsPrefix(LogLevel::Error, "LandDataMgr Load stopped at byte 12: a count of 3"));
}

TEST(RecordIoTest, BytesAfterTheTableAreLogged)
{
    auto bytes = Testing::TableBytes<Data::Boat::BoatInfo>(Json::array({Boat(1)}));
    // Extra bytes do not undo the load: the boat is kept, and the error tells that the data and
    // the record layout disagree.
    bytes.insert(bytes.end(), {1, 2, 3});
    Data::Boat::BoatDataMgr mgr;
    LogCapture log;
    mgr.LoadBytes(bytes);
    EXPECT_EQ(mgr.AllBoats().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "BoatDataMgr Load: 3 bytes after the table were not read"));
}

// Lists of ints and points are made straight from the bytes, wherever in the file they lie,
// in the reader's memory; a text cut short still ends the bytes with the fault logged.
TEST(RecordIoTest, ListsAndTextsReadAtEveryAlignment)
{
    // Shifting the data by 0 to 7 bytes puts the 4-byte values at each possible offset, which a
    // direct copy from the bytes has to cope with.
    for (size_t skip = 0; skip < 8; ++skip) {
        auto bytes = Testing::WrittenBytes([&](Common::FileStreamEx& fs) {
            for (size_t i = 0; i < skip; ++i)
                fs.WriteByte(0xAB);
            // The leading 3 is the count, followed by three values that include a negative one and
            // the smallest int.
            for (int32_t i : {3, -1, 0x12345678, INT32_MIN})
                fs.WriteInt(i);
            fs.WriteInt(2);
            for (float f : {1.5f, -2.25f, 1e30f, -7.0f})
                fs.WriteFloat(f);
            fs.WriteInt(0);
            fs.WriteString("金帆城");
            fs.WriteShort(9); // a text of 9 bytes with 2 left
            fs.WriteShort(0);
        });
        Common::FileStreamEx fs;
        fs.Open(bytes);
        fs.Next(skip);
        // Declared before the lists so that it is destroyed after them, as their storage lies in
        // it.
        Data::TableArena arena;
        Data::TableList<int32_t> ints, none;
        Data::TableList<Data::MapPoint> points;
        Data::TableText name, cut;
        LogCapture log;
        {
            Data::RecordReader io(fs, "Test", &arena);
            io.Ints("ints", ints);
            io.Points("points", points);
            io.Ints("none", none);
            io.Text("name", name);
            io.Text("cut", cut);
            EXPECT_TRUE(io.Failed());
        }
        EXPECT_EQ(ints, (std::vector<int32_t>{-1, 0x12345678, INT32_MIN})) << skip;
        EXPECT_EQ(points, (std::vector<Data::MapPoint>{{1.5f, -2.25f}, {1e30f, -7.0f}})) << skip;
        EXPECT_TRUE(none.empty());
        EXPECT_EQ(ints.get_allocator().Arena(), &arena);
        EXPECT_EQ(points.get_allocator().Arena(), &arena);
        // Three characters but nine bytes in UTF-8: the stored length counts bytes.
        EXPECT_EQ(name, "金帆城");
        // A text that does not fit comes back empty, not with the two bytes that were left.
        EXPECT_EQ(cut, "");
        EXPECT_EQ(fs.GetRemaining(), 0u) << "the rest is consumed";
        EXPECT_TRUE(log.ContainsPrefix(LogLevel::Error, "Test Load stopped at byte")) << skip;
    }
}
