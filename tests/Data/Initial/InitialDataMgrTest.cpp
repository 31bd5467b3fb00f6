/*
 * Loads small tables of starting lands from bytes and checks what the manager hands back. JSON
 * rows become table bytes, LoadBytes reads them, and the records are then fetched by land id or as
 * a list. The cases cover field mapping and a repeated land id.
 */
#include "Data/Initial/InitialDataMgr.h"
#include "Engine/Log.h"
#include "Support/TableFixture.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;
using Data::Initial::InitialDataMgr;
using Data::Initial::InitialInfo;
using Engine::LogCapture;
using Engine::LogLevel;
using Testing::Json;

namespace {

// Builds one row whose land id and boats vary while the other values are fixed, so the tests can
// compare against constants such as the buff texts "one" and "two".
Json Initial(int land, Json boats)
{
    auto buff = [](const char* text) {
        return Json{{"BuffId", 6}, {"Value", 1}, {"SearchParam", 0}, {"ProsperityParam", 0}, {"BriberyParam", 0},
                    {"Describe", text}};
    };
    return {{"LandId", land}, {"LandName", "c" + std::to_string(land)}, {"Coin", 5000}, {"BoatList", boats},
            {"BoatLimit", 5}, {"OpenLandList", {4}},
            {"BuffList", {buff("one"), buff("two")}},
            {"NationalFlag", "flag"}, {"NationalEmblem", "emblem"}, {"SmallFlag", "small"},
            {"Filter", {{"Bright", 0.5}, {"Contrast", 1}, {"Saturation", 2}, {"Red", 1}, {"Green", 0.25}, {"Blue", 0}}}};
}

} // namespace

TEST(InitialDataMgrTest, BoatsKeepTheirOrderAndRepeats)
{
    InitialDataMgr mgr;
    mgr.LoadBytes(Testing::TableBytes<InitialInfo>(Json::array({Initial(3, {1, 1, 2})})));
    const InitialInfo* info = mgr.GetInitialById(3);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->BoatList(), (std::vector<int32_t>{1, 1, 2}));
    EXPECT_EQ(info->OpenLandList(), (std::vector<int32_t>{4}));
    // The texts are gathered from the two buffs, in buff order.
    EXPECT_EQ(info->DescribeArray(), (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(info->SmallFlag(), "small");
    // Red 1, Green 0.25 and Blue 0 fill the first three parts; the fourth, 1, has no entry in the
    // row.
    EXPECT_EQ(info->Filter().CurColor(), (Data::Initial::FilterColor{1, 0.25f, 0, 1}));
    EXPECT_EQ(info->Filter().Bright(), 0.5f);
}

TEST(InitialDataMgrTest, DuplicateLandIsAnErrorEndingInTheId)
{
    InitialDataMgr mgr;
    LogCapture log;
    mgr.LoadBytes(Testing::TableBytes<InitialInfo>(Json::array({Initial(3, {1}), Initial(3, {2}), Initial(8, {3})})));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "InitialDataMgr load has the same landId ,3"));
    EXPECT_EQ(mgr.GetInitialById(3)->BoatList(), (std::vector<int32_t>{1}));
    auto all = mgr.GetInitials();
    // Three rows give two records: the second land 3 is refused, and land 8 after it still reads
    // whole.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1]->LandId(), 8);
    EXPECT_EQ(all[1]->BoatList(), (std::vector<int32_t>{3}));
}
