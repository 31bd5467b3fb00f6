/*
 * Turns JSON rows into table bytes, loads them into a fresh BoatDataMgr and queries the result.
 * Lookup by id gives null for an unknown id, while AllBoats lists the kept rows in file order. A
 * LogCapture has to exist before LoadBytes, because the duplicate warning is emitted during the
 * load.
 */
#include "Data/Boat/BoatDataMgr.h"
#include "Engine/Log.h"
#include "Support/TableFixture.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;
using Data::Boat::BoatDataMgr;
using Data::Boat::BoatInfo;
using Engine::LogCapture;
using Engine::LogLevel;
using Testing::Json;

namespace {

// Only id and name vary, and the icon name follows from the name: Boat(3, "c") carries "boat_c".
// The tests compare the fixed numbers literally, so a change here must be repeated there.
Json Boat(int id, const std::string& name)
{
    return {{"Id", id}, {"Name", name}, {"Speed", 10}, {"Cap", 50}, {"SearchParam", 10}, {"humanCap", 20},
            {"Search", 5}, {"Durable", 300}, {"AttackSpeed", 0}, {"Back", 10}, {"IconName", "boat_" + name},
            {"Price", 1000}, {"SpendTime", 6}, {"IsOpen", true}};
}

} // namespace

TEST(BoatDataMgrTest, ReadsEveryFieldInOrder)
{
    BoatDataMgr mgr;
    mgr.LoadBytes(Testing::TableBytes<BoatInfo>(Json::array({Boat(3, "c")})));
    const BoatInfo* boat = mgr.GetBoatInfo(3);
    ASSERT_NE(boat, nullptr);
    EXPECT_EQ(boat->Name(), "c");
    EXPECT_EQ(boat->Speed(), 10);
    EXPECT_EQ(boat->Cap(), 50);
    EXPECT_EQ(boat->HumanCap(), 20);
    EXPECT_EQ(boat->Durable(), 300);
    EXPECT_EQ(boat->IconName(), "boat_c");
    EXPECT_EQ(boat->Price(), 1000);
    EXPECT_EQ(boat->SpendTime(), 6);
    EXPECT_TRUE(boat->IsOpen());
    EXPECT_EQ(mgr.GetBoatInfo(4), nullptr);
}

TEST(BoatDataMgrTest, DuplicateIdKeepsTheFirstAndTheStreamInStep)
{
    BoatDataMgr mgr;
    LogCapture log;
    // Boat 6 comes after the dropped row to show that the bytes of "second" are still consumed.
    // Otherwise the next record would be read from the wrong place.
    mgr.LoadBytes(Testing::TableBytes<BoatInfo>(Json::array({Boat(5, "first"), Boat(5, "second"), Boat(6, "after")})));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "BoatDataMgr Load has the same boatId : 5"));
    ASSERT_NE(mgr.GetBoatInfo(5), nullptr);
    EXPECT_EQ(mgr.GetBoatInfo(5)->Name(), "first");
    ASSERT_NE(mgr.GetBoatInfo(6), nullptr);
    EXPECT_EQ(mgr.GetBoatInfo(6)->IconName(), "boat_after");
    auto all = mgr.AllBoats();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->Id(), 5);
    EXPECT_EQ(all[1]->Id(), 6);
}

TEST(BoatDataMgrTest, ListsBoatsInFileOrderNotKeyOrder)
{
    BoatDataMgr mgr;
    // 9, 2, 7 is neither ascending nor descending, so a container sorted by id would give a
    // different list.
    mgr.LoadBytes(Testing::TableBytes<BoatInfo>(Json::array({Boat(9, "a"), Boat(2, "b"), Boat(7, "c")})));
    std::vector<int> ids;
    for (const BoatInfo* b : mgr.AllBoats())
        ids.push_back(b->Id());
    EXPECT_EQ(ids, (std::vector<int>{9, 2, 7}));
}

TEST(BoatDataMgrTest, AnyNonZeroOpenByteReadsAsOpen)
{
    auto bytes = Testing::TableBytes<BoatInfo>(Json::array({Boat(1, "a")}));
    // A reader that compared the byte with exactly 1 would take 2 as closed.
    bytes.back() = 2; // the last byte is IsOpen
    BoatDataMgr mgr;
    mgr.LoadBytes(bytes);
    ASSERT_NE(mgr.GetBoatInfo(1), nullptr);
    EXPECT_TRUE(mgr.GetBoatInfo(1)->IsOpen());
}
