/*
 * Builds land tables byte by byte and checks the manager's lookups, route maps, duplicate handling
 * and memory ownership. A table has three parts in a fixed order: the lands with their own routes,
 * the list of all routes, and the ids of the visible lands. Whether a land carries a block about
 * its natives depends on its type, so many checks look at the record that follows, which is right
 * only if the one before was read to its exact end.
 */
#include "Data/Land/LandDataMgr.h"
#include "Engine/Log.h"
#include "Support/TableFixture.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Kestrola::Vexo;
using Common::LandType;
using Data::Land::LandDataMgr;
using Data::Land::LandInfo;
using Data::Land::LineInfo;
using Engine::LogCapture;
using Engine::LogLevel;
using Testing::Json;

namespace {

// Each route has the same two path points, so a test can check the second one, (1.5, 2), on
// whichever route it picks.
Json Line(int id, int from, int to, int length)
{
    return {{"LineId", id}, {"StartId", from}, {"EndId", to}, {"Dictance", length}, {"MarkId", 0},
            {"PathList", {{0, 0}, {1.5, 2}}}};
}

// Two-number lists such as {1, 5} are ranges, while Enemy and EnemyIncrease are single numbers;
// the list of default unlocks has one entry.
Json Aboriginal(const std::string& name)
{
    return {{"Name", name}, {"OriProsperity", 100}, {"ProsperityIncrease", {1, 3}}, {"AboriginalHuman", 500},
            {"HumanIncrease", {1, 2}}, {"Enemy", 10}, {"EnemyIncrease", 2}, {"Funds", 300},
            {"FundsIncrease", {1, 5}}, {"BoatList", {1}}, {"CannonList", {1, 2}},
            {"DefaultUnlockList", {{{"BoatId", 1}, {"CannonId", 2}, {"CannonNum", 3}}}}};
}

// Returns the land already serialized, under "bytes", and not as a JSON row, because its routes
// are added to the record after the conversion. Positions follow the id: land 3 is marked at (30,
// 60).
Json Land(int id, const std::string& type, Json lines = Json::array())
{
    Json land = {{"LandID", id}, {"Name", "land" + std::to_string(id)}, {"Type", type}, {"BelongName", "west"},
                 {"MarkPoint", {id * 10, id * 20}}, {"SortId", 100 - id},
                 {"ProductList", {{{"ProductId", 7}, {"ProductNum", 40}, {"SearchParam", -1},
                                   {"ProsperityParam", 5}, {"BriberyParam", 0}}}},
                 {"BuffList", Json::array()},
                 {"SettlementList", {{{"Name", "open"}, {"Point", {1, 2}}, {"nBeyondLandId", 0}, {"IsSpecify", false}},
                                     {{"Name", "natives"}, {"Point", {3, 4}}, {"nBeyondLandId", 9}, {"IsSpecify", true}}}}};
    // A RegimeLead land has no natives block; the other types used here do.
    if (type != "RegimeLead")
        land["AboriginalInfo"] = Aboriginal("natives of " + std::to_string(id));
    LandInfo info = Testing::RecordFromJson<LandInfo>(land);
    std::vector<LineInfo> list;
    for (const auto& l : lines)
        list.push_back(Testing::RecordFromJson<LineInfo>(l));
    // The routes must be set before the record is written, as they are part of the land's bytes.
    info.SetLineList(list);
    Json out;
    out["bytes"] = Testing::WrittenBytes([&](Common::FileStreamEx& fs) { info.Write(fs); });
    return out;
}

// A land table: the lands (already written), the list of all routes and the visible lands.
std::vector<uint8_t> LandTable(const std::vector<Json>& lands, const Json& allLines, const std::vector<int>& visible)
{
    return Testing::WrittenBytes([&](Common::FileStreamEx& fs) {
        // Each of the three parts starts with its own count, written here because the loops and
        // WriteRecords add the entries alone.
        fs.WriteInt(static_cast<int32_t>(lands.size()));
        for (const auto& land : lands)
            for (uint8_t b : land["bytes"].get<std::vector<uint8_t>>())
                fs.WriteByte(b);
        fs.WriteInt(static_cast<int32_t>(allLines.size()));
        Testing::WriteRecords<LineInfo>(fs, allLines);
        fs.WriteInt(static_cast<int32_t>(visible.size()));
        for (int id : visible)
            fs.WriteInt(id);
    });
}

// Loads three lands before each test: land 1 with two routes and no natives, land 2 with one
// route, and land 3 with none.
class LandDataMgrTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Json home = Json::array({Line(1, 1, 2, 20), Line(2, 1, 3, 30)});
        Json isle = Json::array({Line(3, 2, 1, 20)});
        // The order here is routes 1, 3, 2, unlike the order by land, so the tests can tell which
        // list a result was built from.
        Json all = Json::array({Line(1, 1, 2, 20), Line(3, 2, 1, 20), Line(2, 1, 3, 30)});
        m_Mgr.LoadBytes(LandTable({Land(1, "RegimeLead", home), Land(2, "NoMan", isle), Land(3, "PowerRegime")}, all, {1, 3}));
    }
    LandDataMgr m_Mgr;
};

} // namespace

TEST_F(LandDataMgrTest, HomeLandWithoutNativesIsFollowedByTheNextLand)
{
    const LandInfo* home = m_Mgr.GetLandById(1);
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->Type(), LandType::RegimeLead);
    // Null is the normal answer for this type, so callers have to check before using it.
    EXPECT_EQ(home->AboriginalInfo(), nullptr);
    const LandInfo* isle = m_Mgr.GetLandById(2);
    ASSERT_NE(isle, nullptr);
    EXPECT_EQ(isle->Name(), "land2");
    ASSERT_NE(isle->AboriginalInfo(), nullptr);
    // The name holds the land's id, which shows that the block belongs to land 2 and was not
    // shifted by the shorter land before it.
    EXPECT_EQ(isle->AboriginalInfo()->Name(), "natives of 2");
    EXPECT_EQ(isle->AboriginalInfo()->Enumy(), 10);
    EXPECT_EQ(isle->AboriginalInfo()->EnumyIncrease(), 2);
    EXPECT_EQ(isle->AboriginalInfo()->FundsIncrease(), (Data::Range{1, 5}));
    EXPECT_EQ(isle->AboriginalInfo()->CannonList(), (std::vector<int32_t>{1, 2}));
    ASSERT_EQ(isle->AboriginalInfo()->DefaultUnlockList().size(), 1u);
    EXPECT_EQ(isle->AboriginalInfo()->DefaultUnlockList()[0].CannonNum(), 3);
    EXPECT_EQ(m_Mgr.DefaultUnlockList(), (std::vector<int32_t>{1, 3}));
}

TEST_F(LandDataMgrTest, GraphAndLineMapsKeepFileOrder)
{
    auto graph = m_Mgr.GetGraphMap();
    ASSERT_EQ(graph.size(), 3u);
    // Each entry is a land and the end lands of its own routes: routes 1 and 2 lead from land 1 to
    // 2 and 3.
    EXPECT_EQ(graph[0], (std::pair<int32_t, std::vector<int32_t>>{1, {2, 3}}));
    EXPECT_EQ(graph[1], (std::pair<int32_t, std::vector<int32_t>>{2, {1}}));
    // A land without routes still gets an entry, with an empty list.
    EXPECT_EQ(graph[2], (std::pair<int32_t, std::vector<int32_t>>{3, {}}));
    auto lines = m_Mgr.GetLineMap();
    // Start and end pairs follow the list of all routes, so 2 to 1 (route 3) comes before 1 to 3
    // (route 2).
    EXPECT_EQ(lines, (std::vector<std::pair<int32_t, int32_t>>{{1, 2}, {2, 1}, {1, 3}}));
    ASSERT_EQ(m_Mgr.AllLineList().size(), 3u);
    EXPECT_EQ(m_Mgr.AllLineList()[0].PathList()[1], (Data::MapPoint{1.5f, 2.0f}));
}

TEST_F(LandDataMgrTest, LookupsByIdTypeAndProduct)
{
    EXPECT_EQ(m_Mgr.GetLandListByType(LandType::NoMan), (std::vector<int32_t>{2}));
    EXPECT_EQ(m_Mgr.GetLandListByType(LandType::None), (std::vector<int32_t>{}));
    EXPECT_EQ(m_Mgr.GetLandPos(3), (Data::MapPoint{30, 60}));
    // An unknown land gives the origin and not an error, so the result alone cannot tell it from a
    // land placed at (0, 0).
    EXPECT_EQ(m_Mgr.GetLandPos(99), (Data::MapPoint{0, 0}));
    const auto* product = m_Mgr.GetProduct(2, 7);
    ASSERT_NE(product, nullptr);
    // The row says -1; the field is unsigned with 64 bits, so it reads back as the largest value.
    EXPECT_EQ(product->SearchParam(), std::numeric_limits<uint64_t>::max());
    EXPECT_EQ(product->ProsperityParam(), 5u);
    EXPECT_EQ(m_Mgr.GetProduct(2, 8), nullptr);
    // An unknown land and an unknown product both give null.
    EXPECT_EQ(m_Mgr.GetProduct(99, 7), nullptr);
}

TEST_F(LandDataMgrTest, AboriginalSiteIsTheFirstReservedOne)
{
    const auto* site = m_Mgr.GetLandById(2)->AboriginalSettlementInfo();
    ASSERT_NE(site, nullptr);
    // Of the two sites in the row, "open" comes first but has IsSpecify false, so it is passed
    // over.
    EXPECT_EQ(site->Name(), "natives");
    EXPECT_EQ(site->NBeyondLandId(), 9);
}

TEST(LandDataMgrDuplicateTest, DuplicateLandKeepsTheFirstAndTheStreamInStep)
{
    LandDataMgr mgr;
    LogCapture log;
    // The two lands numbered 4 differ in type, which shows below which one was kept.
    mgr.LoadBytes(LandTable({Land(4, "NoMan"), Land(4, "PowerRegime"), Land(5, "NoMan")}, Json::array({Line(1, 4, 5, 9)}), {5}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "LandDataMgr Load has the same landId : 4"));
    EXPECT_EQ(mgr.GetLandById(4)->Type(), LandType::NoMan);
    ASSERT_NE(mgr.GetLandById(5), nullptr);
    // The refused land must still be read through to its end, or land 5, the routes and the
    // visible list would start at the wrong byte.
    EXPECT_EQ(mgr.GetLandById(5)->AboriginalInfo()->Name(), "natives of 5");
    EXPECT_EQ(mgr.AllLand().Size(), 2u);
    EXPECT_EQ(mgr.AllLineList().size(), 1u);
    EXPECT_EQ(mgr.DefaultUnlockList(), (std::vector<int32_t>{5}));
}

TEST_F(LandDataMgrTest, LoadedListsLiveInTheTableAndACopiedLandOwnsItsOwn)
{
    const LandInfo* isle = m_Mgr.GetLandById(2);
    ASSERT_NE(isle, nullptr);
    // A non-null arena means that the list's storage belongs to the table; this holds for the
    // nested path list too.
    EXPECT_NE(isle->LineList().get_allocator().Arena(), nullptr);
    EXPECT_NE(isle->LineList()[0].PathList().get_allocator().Arena(), nullptr);
    const LandInfo copy = *isle;
    // The table goes away before the copy is read. From here on only the copy is used, not the
    // pointer into the table.
    m_Mgr.Destroy();
    // A null arena shows that the copy took its own storage, down to the nested lists, so it can
    // outlive the table.
    EXPECT_EQ(copy.LineList()[0].PathList().get_allocator().Arena(), nullptr);
    ASSERT_EQ(copy.LineList().size(), 1u);
    EXPECT_EQ(copy.LineList()[0].PathList()[1], (Data::MapPoint{1.5f, 2.0f}));
    EXPECT_EQ(copy.AboriginalInfo()->CannonList(), (std::vector<int32_t>{1, 2}));
}

TEST(LandDataMgrDuplicateTest, DestroyEmptiesEverything)
{
    LandDataMgr mgr;
    // Puts one entry in each of the three parts, so that finding them empty afterwards means
    // Destroy cleared them.
    mgr.LoadBytes(LandTable({Land(4, "NoMan")}, Json::array({Line(1, 4, 5, 9)}), {4}));
    mgr.Destroy();
    EXPECT_TRUE(mgr.AllLand().Empty());
    EXPECT_TRUE(mgr.AllLineList().empty());
    EXPECT_TRUE(mgr.DefaultUnlockList().empty());
}
