/*
 * Exercises the static buff store against a small table that is loaded afresh for each test. The
 * cases add values by row id, read them back by id or by kind plus parameters, and check the
 * figures that the percentage rules draw from the sum. Store and table outlive a single test, so
 * the fixture empties both afterwards; a sum left behind would shift the next test's numbers.
 */
#include "Data/Buff/BuffDataMgr.h"
#include "Data/Buff/BuffInfo.h"
#include "Data/StaticData.h"
#include "Engine/Log.h"
#include "Logic/Buff/BuffLogic.h"
#include "Support/TableFixture.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;
using Common::BuffType;
using Logic::Buff::BuffLogic;

namespace {

class BuffLogicTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        using Testing::Json;
        auto row = [](int id, const char* type, int p1 = 0, int p2 = 0) {
            return Json{{"BuffId", id}, {"Name", "b"}, {"SubType", type}, {"Param1", p1}, {"Param2", p2},
                        {"Describe", "+{0}%"}};
        };
        // Rows 40 and 41 agree in kind and parameters, so only their order tells them apart. Rows
        // 50 and 51 differ in the second parameter alone.
        Json rows = Json::array({row(7, "UnlockBoat"), row(28, "BuildingBoatCoin"), row(29, "BuildingBoatIncrease"),
                                 row(40, "BoatProperty", 1), row(41, "BoatProperty", 1), row(42, "BoatProperty", 2),
                                 row(50, "OutputIncrease", 3, 1), row(51, "OutputIncrease", 3, 0)});
        Data::StaticData::BuffMgr().LoadBytes(Testing::TableBytes<Data::Buff::BuffInfo>(rows));
    }
    void TearDown() override
    {
        BuffLogic::Instance().OnDestroy();
        Data::StaticData::OnDestroy();
    }
};

} // namespace

TEST_F(BuffLogicTest, ValuesOfOneIdAddUpAndDriveTheRules)
{
    // Two adds of 25 make 50 percent, and the building time is divided by 1.5: 12 becomes 8.
    BuffLogic::AddBuff(29, 25);
    BuffLogic::AddBuff(29, 25);
    const auto* faster = BuffLogic::GetBuffData(29);
    ASSERT_NE(faster, nullptr);
    EXPECT_EQ(faster->BuffValue(), 50);
    EXPECT_EQ(faster->BuildingBoatIncrease(12), 8);

    // At 100 percent the price is divided by 2: 1001 gives 500.5, and the fraction is dropped.
    BuffLogic::AddBuff(28, 100);
    EXPECT_EQ(BuffLogic::GetBuffData(28)->BuildingBoatCoin(1001), 500);

    // For this kind the values are kept side by side as a list, and the sum stays 0.
    BuffLogic::AddBuff(7, 3);
    BuffLogic::AddBuff(7, 5);
    const auto* unlock = BuffLogic::GetBuffData(7);
    EXPECT_EQ(unlock->BuffValueList(), (std::vector<int32_t>{3, 5}));
    EXPECT_EQ(unlock->BuffValue(), 0);
}

TEST_F(BuffLogicTest, LookupsByKindTakeOnlyTheFirstMatchingRow)
{
    BuffLogic::AddBuff(41, 50); // the second row of BoatProperty/Speed: never found by kind
    EXPECT_EQ(BuffLogic::GetBuffData(BuffType::BoatProperty, 1), nullptr);
    BuffLogic::AddBuff(40, 10);
    ASSERT_NE(BuffLogic::GetBuffData(BuffType::BoatProperty, 1), nullptr);
    EXPECT_EQ(BuffLogic::GetBuffData(BuffType::BoatProperty, 1)->BuffId(), 40);
    // 15 raised by 10 percent is 16.5, cut to 16.
    EXPECT_EQ(BuffLogic::GetBuffData(BuffType::BoatProperty, 1)->BoatPropertyIncrease(15), 16);

    BuffLogic::AddBuff(51, 20);
    EXPECT_EQ(BuffLogic::GetBuffData(BuffType::OutputIncrease, 3, 0)->BuffId(), 51);
    EXPECT_EQ(BuffLogic::GetBuffData(BuffType::OutputIncrease, 3, 1), nullptr);
}

// A walk over the fleet keeps the answers by kind; a buff added meanwhile is still found.
TEST_F(BuffLogicTest, KeptKindAnswersFollowTheBuffsAdded)
{
    BuffLogic::KindAnswersKept kept;
    // This miss comes first on purpose: if the empty answer were kept past the adds below, row 40
    // would not be found.
    EXPECT_EQ(BuffLogic::GetBuffData(BuffType::BoatProperty, 1), nullptr);
    BuffLogic::AddBuff(42, 5); // the kind is held now, Speed's row is not
    EXPECT_EQ(BuffLogic::GetBuffData(BuffType::BoatProperty, 1), nullptr);
    BuffLogic::AddBuff(40, 10);
    ASSERT_NE(BuffLogic::GetBuffData(BuffType::BoatProperty, 1), nullptr);
    EXPECT_EQ(BuffLogic::GetBuffData(BuffType::BoatProperty, 1)->BuffId(), 40);
    // Growing a buff that is already held must show through the kept answer as well: 10 and 10
    // make 20.
    BuffLogic::AddBuff(40, 10);
    EXPECT_EQ(BuffLogic::GetBuffData(BuffType::BoatProperty, 1)->BuffValue(), 20);
    EXPECT_EQ(BuffLogic::GetBuffData(BuffType::BoatProperty, 2)->BuffId(), 42);
    EXPECT_EQ(BuffLogic::GetBuffData(BuffType::OutputIncrease, 3, 0), nullptr);
    BuffLogic::AddBuff(51, 20);
    EXPECT_EQ(BuffLogic::GetBuffData(BuffType::OutputIncrease, 3, 0)->BuffId(), 51);
    EXPECT_EQ(BuffLogic::GetBuffData(BuffType::OutputIncrease, 3, 1), nullptr);
}

TEST_F(BuffLogicTest, HostilityKindsAreNotStoredAndUnknownIdsAreSkipped)
{
    BuffLogic::AddBuff(5, 10);
    BuffLogic::AddBuff(4, 10);
    EXPECT_EQ(BuffLogic::GetBuffData(5), nullptr);
    EXPECT_EQ(BuffLogic::GetBuffData(4), nullptr);

    // The capture has to exist before the add, or the line logged for the id without a row would
    // be missed.
    Engine::LogCapture log;
    BuffLogic::AddBuff(999, 1);
    EXPECT_EQ(BuffLogic::GetBuffData(999), nullptr);
    EXPECT_FALSE(log.Lines().empty());
}

TEST_F(BuffLogicTest, PercentRulesSaturateInsteadOfOverflowing)
{
    BuffLogic::AddBuff(29, -100); // a divisor of zero
    EXPECT_EQ(BuffLogic::GetBuffData(29)->BuildingBoatIncrease(12), INT32_MAX);
    // The second add would overflow, so the sum stops at the limit. As a percentage that divides
    // by more than 21 million, which leaves nothing of 100.
    BuffLogic::AddBuff(28, INT32_MAX);
    BuffLogic::AddBuff(28, INT32_MAX);
    EXPECT_EQ(BuffLogic::GetBuffData(28)->BuffValue(), INT32_MAX);
    EXPECT_EQ(BuffLogic::GetBuffData(28)->BuildingBoatCoin(100), 0);
}
