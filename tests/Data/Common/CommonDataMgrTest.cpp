/*
 * Loads tables of rule constants and checks how values, item lists, duplicates and gaps are
 * reported. Loading also compares the table with RequiredCommonTypes and logs an error for a
 * constant that is absent. Tests that look at those errors therefore start from AllRequired and
 * take out just what they need, while the others use short tables and ignore the extra log lines.
 */
#include "Data/Common/CommonDataMgr.h"
#include "Data/Common/RuleConstants.h"
#include "Engine/Log.h"
#include "Support/TableFixture.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;
using Common::CommonType;
using Data::Common::CommonDataMgr;
using Data::Common::CommonInfo;
using Engine::LogCapture;
using Engine::LogLevel;
using Testing::Json;

namespace {

// Start of the log line for an absent constant; the constant's name follows directly, so the
// trailing space matters for the exact match in the RepairTime test.
const char kMissing[] = "CommonDataMgr Load: the table lacks the constant ";

// Every constant the rules read, so only what a test leaves out is missing.
Json AllRequired()
{
    Json records = Json::array();
    for (CommonType type : Data::Common::RequiredCommonTypes())
        records.push_back({{"Id", Common::EnumName(type)}, {"Value", 1}});
    return records;
}

} // namespace

TEST(CommonDataMgrTest, KeysAboveMaxAreKeptAndFloatsAsWritten)
{
    Json records = AllRequired();
    // The default row must go before the new one is added, because the first row of a key wins and
    // 12.7 would otherwise be dropped in favour of 1. The erase needs a found element, so
    // BaseRepair has to be among the required types.
    records.erase(std::find_if(records.begin(), records.end(), [](const Json& j) { return j["Id"] == "BaseRepair"; }));
    records.push_back({{"Id", "BaseRepair"}, {"Value", 12.7}});
    CommonDataMgr mgr;
    mgr.LoadBytes(Testing::TableBytes<CommonInfo>(records));
    EXPECT_FLOAT_EQ(mgr.GetCommonValue(CommonType::BaseRepair), 12.7f);
    // The value stays a float in the manager; a caller that wants an int truncates it, so 12.7
    // becomes 12.
    EXPECT_EQ(static_cast<int>(mgr.GetCommonValue(CommonType::BaseRepair)), 12);
    ASSERT_NE(mgr.GetCommonValueList(CommonType::BaseRepair), nullptr);
    // A row without ItemValue gives an empty list, whereas an absent key gives a null one, so
    // callers can tell the two apart.
    EXPECT_TRUE(mgr.GetCommonValueList(CommonType::BaseRepair)->empty());
}

TEST(CommonDataMgrTest, ItemListKeepsFileOrder)
{
    CommonDataMgr mgr;
    mgr.LoadBytes(Testing::TableBytes<CommonInfo>(Json::array(
        {{{"Id", "AdAddAttribute"}, {"Value", 0}, {"ItemValue", {{{"Id", 201}, {"Value", 10}}, {{"Id", 202}, {"Value", 5}}}}}})));
    const auto* items = mgr.GetCommonValueList(CommonType::AdAddAttribute);
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->size(), 2u);
    EXPECT_EQ((*items)[0].Id(), 201);
    EXPECT_EQ((*items)[0].Value(), 10);
    EXPECT_EQ((*items)[1].Id(), 202);
    EXPECT_EQ((*items)[1].Value(), 5);
}

TEST(CommonDataMgrTest, AbsentKeyReadsMinusOneAndNoList)
{
    CommonDataMgr mgr;
    mgr.LoadBytes(Testing::TableBytes<CommonInfo>(Json::array({{{"Id", "AddHumanNum"}, {"Value", 3}}})));
    // -1 stands for an absent key, so a constant stored as -1 can't be told from a gap by its
    // value alone; GetCommonInfo can tell them apart.
    EXPECT_EQ(mgr.GetCommonValue(CommonType::FightBackParam), -1.0f);
    EXPECT_EQ(mgr.GetCommonValueList(CommonType::FightBackParam), nullptr);
    EXPECT_EQ(mgr.GetCommonInfo(CommonType::FightBackParam), nullptr);
}

TEST(CommonDataMgrTest, DuplicateKeyIsLoggedByMemberNameOrNumber)
{
    CommonDataMgr mgr;
    LogCapture log;
    // The log shows the member name where the enum has one and the bare number otherwise, as for
    // key 50. In both cases the row read first stays, so BuildTime remains 5.
    mgr.LoadBytes(Testing::TableBytes<CommonInfo>(Json::array({
        {{"Id", "BuildTime"}, {"Value", 5}},
        {{"Id", "BuildTime"}, {"Value", 6}},
        {{"Id", 50}, {"Value", 1}},
        {{"Id", 50}, {"Value", 2}},
    })));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "CommonDataMgr Load has the same key , BuildTime"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "CommonDataMgr Load has the same key , 50"));
    EXPECT_EQ(mgr.GetCommonValue(CommonType::BuildTime), 5.0f);
}

TEST(CommonDataMgrTest, EachMissingRuleConstantIsLoggedOnce)
{
    Json records = AllRequired();
    records.erase(std::find_if(records.begin(), records.end(), [](const Json& j) { return j["Id"] == "RepairTime"; }));
    CommonDataMgr mgr;
    LogCapture log;
    mgr.LoadBytes(Testing::TableBytes<CommonInfo>(records));
    // The full line must occur once, and the count by prefix below must also be 1, which rules out
    // a report about some other constant.
    EXPECT_EQ(log.Count(LogLevel::Error, std::string(kMissing) + "RepairTime, which reads as -1"), 1u);
    size_t missing = 0;
    for (const auto& line : log.Lines())
        missing += line.text.starts_with(kMissing);
    EXPECT_EQ(missing, 1u);
}

TEST(CommonDataMgrTest, MissingFightWeightsAreNotReported)
{
    CommonDataMgr mgr;
    LogCapture log;
    // The table holds only what RequiredCommonTypes lists, so a report about a constant outside
    // that list would show up here.
    mgr.LoadBytes(Testing::TableBytes<CommonInfo>(AllRequired()));
    EXPECT_FALSE(log.ContainsPrefix(LogLevel::Error, kMissing));
}
