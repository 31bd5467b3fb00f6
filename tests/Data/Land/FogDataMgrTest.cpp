/*
 * Checks how fog records are written, read back and found by the land they reveal. A fog of type 2
 * is fixed and has a shorter record, so the reader must decide by type where a record ends, or the
 * ones after it are misread.
 */
#include "Data/Land/FogDataMgr.h"
#include "Support/TableFixture.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;
using Data::Land::FogDataMgr;
using Data::Land::FogInfo;
using Testing::Json;

namespace {

// Leaves the last three fields out for type 2, matching the short record; the unlock argument is
// then ignored.
Json Fog(int id, int type, Json unlock)
{
    Json fog = {{"Id", id}, {"FogType", type}, {"Pos", {1, 2}}, {"IconName", "fog"}};
    if (type != 2) {
        fog["TargetLandId"] = 7;
        fog["Explore"] = 20;
        fog["UnlockList"] = unlock;
    }
    return fog;
}

} // namespace

TEST(FogDataMgrTest, FixedFogEndsAfterItsIconName)
{
    auto bytes = Testing::WrittenBytes([](Common::FileStreamEx& fs) {
        Testing::RecordFromJson<FogInfo>(Fog(1, 2, nullptr)).Write(fs);
    });
    // Id 4, type 1, position 8, then a 2-byte text length and the 3 letters of "fog": 18 bytes.
    EXPECT_EQ(bytes.size(), 4u + 1 + 8 + 2 + 3);
}

TEST(FogDataMgrTest, FixedFogKeepsTheNextRecordInStep)
{
    FogDataMgr mgr;
    mgr.LoadBytes(Testing::TableBytes<FogInfo>(Json::array({Fog(1, 2, nullptr), Fog(2, 1, {5, 6})})));
    auto fogs = mgr.AllFogList();
    ASSERT_EQ(fogs.size(), 2u);
    EXPECT_TRUE(fogs[0]->IsFixed());
    // Fields that a fixed fog does not store read as zero or empty.
    EXPECT_EQ(fogs[0]->TargetLandId(), 0);
    EXPECT_EQ(fogs[0]->Explore(), 0);
    EXPECT_TRUE(fogs[0]->UnlockList().empty());
    EXPECT_EQ(fogs[1]->Id(), 2);
    EXPECT_EQ(fogs[1]->TargetLandId(), 7);
    EXPECT_EQ(fogs[1]->Explore(), 20);
    EXPECT_EQ(fogs[1]->UnlockList(), (std::vector<int32_t>{5, 6}));
}

TEST(FogDataMgrTest, LandLookupReturnsTheEarliestFogThatRevealsIt)
{
    FogDataMgr mgr;
    mgr.LoadBytes(Testing::TableBytes<FogInfo>(
        Json::array({Fog(1, 2, nullptr), Fog(2, 0, {5}), Fog(3, 1, {4, 5}), Fog(4, 1, {4})})));
    ASSERT_NE(mgr.GetFogInfoByLandId(5), nullptr);
    // Land 5 is in the lists of fogs 2 and 3, land 4 in those of 3 and 4; the earlier fog wins
    // each time.
    EXPECT_EQ(mgr.GetFogInfoByLandId(5)->Id(), 2);
    EXPECT_EQ(mgr.GetFogInfoByLandId(4)->Id(), 3);
    // The fixed fog's target land reads as 0, yet it must not answer for land 0.
    EXPECT_EQ(mgr.GetFogInfoByLandId(0), nullptr);
    mgr.Destroy();
    EXPECT_TRUE(mgr.AllFogList().empty());
}
