/*
 * Checks the byte size of a written cannon record and how a loaded table answers by id and as a
 * list. A repeated id is logged as an error and the first row is kept.
 */
#include "Data/Cannnon/CannonDataMgr.h"
#include "Engine/Log.h"
#include "Support/TableFixture.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;
using Data::Cannnon::CannonDataMgr;
using Data::Cannnon::CannonInfo;
using Engine::LogCapture;
using Engine::LogLevel;
using Testing::Json;

namespace {

Json Cannon(int id, const std::string& name, int fire)
{
    return {{"Id", id}, {"Name", name}, {"Price", 50}, {"IsAiDefault", false}, {"IsOpen", true},
            {"Fire", fire}, {"FireNum", 3}};
}

} // namespace

TEST(CannonDataMgrTest, RecordIsFourteenBytesPlusTheName)
{
    auto bytes = Testing::WrittenBytes([](Common::FileStreamEx& fs) {
        Testing::RecordFromJson<CannonInfo>(Cannon(1, "abcde", 5)).Write(fs);
    });
    // Id and Price take four bytes each, the name a two-byte length plus its characters, and the
    // two flags, Fire and FireNum one byte each. For "abcde" that is 14 + 5 = 19.
    EXPECT_EQ(bytes.size(), 4u + (2 + 5) + 4 + 1 + 1 + 1 + 1);
}

TEST(CannonDataMgrTest, FireIsAnUnsignedByte)
{
    CannonDataMgr mgr;
    // 200 does not fit a signed byte, which would give -56.
    mgr.LoadBytes(Testing::TableBytes<CannonInfo>(Json::array({Cannon(1, "big", 200)})));
    ASSERT_NE(mgr.GetCannonInfo(1), nullptr);
    EXPECT_EQ(mgr.GetCannonInfo(1)->Fire(), 200);
    EXPECT_EQ(mgr.GetCannonInfo(1)->FireNum(), 3);
}

TEST(CannonDataMgrTest, DuplicateIdIsAnErrorAndTheFirstStays)
{
    CannonDataMgr mgr;
    LogCapture log;
    // Cannon 8 follows the dropped row, so its Fire of 3 shows that reading resumed at the right
    // byte.
    mgr.LoadBytes(Testing::TableBytes<CannonInfo>(Json::array({Cannon(4, "a", 1), Cannon(4, "b", 2), Cannon(8, "c", 3)})));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "CannonDataMgr load has the same cannonId , 4"));
    EXPECT_EQ(mgr.GetCannonInfo(4)->Name(), "a");
    auto all = mgr.AllCannonList();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1]->Fire(), 3);
}
