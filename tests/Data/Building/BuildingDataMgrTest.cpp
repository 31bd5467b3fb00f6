/*
 * Loads groups of building rows and checks the grid that GetBuildingList returns for a type,
 * indexed by row and then by column. Rows keep their own lengths, and an unknown type gives null.
 * When a type occurs twice, the later grid wins without a log line.
 */
#include "Data/Building/BuildingDataMgr.h"
#include "Engine/Log.h"
#include "Support/TableFixture.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;
using Data::Building::BuildingDataMgr;
using Data::Building::BuildingGroup;
using Engine::LogCapture;
using Testing::Json;

namespace {

// The neighbour ids are computed from the id: 111 gets TopFront 101 and LeftFront 110, and 102
// gets LeftFront 101.
Json Building(int id, int type)
{
    return {{"Id", id}, {"Name", "b" + std::to_string(id)}, {"Type", type}, {"TopFront", id - 10},
            {"LeftFront", id - 1}, {"EffectList", {{{"Id", 6}, {"Value", 1}}}}, {"Spend", 500}, {"Duration", 6}};
}

} // namespace

TEST(BuildingDataMgrTest, RowsMayDifferInLength)
{
    BuildingDataMgr mgr;
    mgr.LoadBytes(Testing::TableBytes<BuildingGroup>(
        Json::array({{{"Type", 1}, {"Rows", {{Building(101, 1), Building(102, 1)}, {Building(111, 1)}}}}})));
    const auto* grid = mgr.GetBuildingList(1);
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->size(), 2u);
    EXPECT_EQ((*grid)[0].size(), 2u);
    EXPECT_EQ((*grid)[1].size(), 1u);
    EXPECT_EQ((*grid)[0][1].LeftFront(), 101);
    EXPECT_EQ((*grid)[1][0].TopFront(), 101);
    EXPECT_EQ((*grid)[1][0].EffectList()[0].Id(), 6);
    EXPECT_EQ(mgr.GetBuildingList(2), nullptr);
}

TEST(BuildingDataMgrTest, LaterGroupReplacesTheGridInItsFirstPlaceSilently)
{
    BuildingDataMgr mgr;
    LogCapture log;
    // Type 2 comes first, then 1, then 2 again. The last group replaces building 201 with 205 and
    // 206 but keeps the first position, hence the order 2, 1 rather than 1, 2.
    mgr.LoadBytes(Testing::TableBytes<BuildingGroup>(Json::array({
        {{"Type", 2}, {"Rows", {{Building(201, 2)}}}},
        {{"Type", 1}, {"Rows", {{Building(101, 1)}}}},
        {{"Type", 2}, {"Rows", {{Building(205, 2), Building(206, 2)}}}},
    })));
    EXPECT_TRUE(log.Lines().empty());
    std::vector<int32_t> order;
    for (const auto& [type, group] : mgr.DicBuilding())
        order.push_back(type);
    EXPECT_EQ(order, (std::vector<int32_t>{2, 1}));
    EXPECT_EQ((*mgr.GetBuildingList(2))[0][0].Id(), 205);
}
