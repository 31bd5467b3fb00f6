/*
 * Loads buff tables built from JSON and checks lookups by id, by kind with one parameter, and by
 * kind with two. The fixture fills a shared m_Mgr before each of its tests, while tests about
 * loading itself build their own manager so that the log is captured in time. A kind lookup must
 * give the same record as a plain scan in file order, and the last test compares the two over a
 * grid of keys.
 */
#include "Data/Buff/BuffDataMgr.h"
#include "Engine/Log.h"
#include "Support/TableFixture.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;
using Common::BuffType;
using Data::Buff::BuffDataMgr;
using Data::Buff::BuffInfo;
using Engine::LogCapture;
using Engine::LogLevel;
using Testing::Json;

namespace {

// Param1 is Json because a row may give it as a name such as "Speed" or as a plain number; the
// lookups take the matching enum value as an int.
Json Buff(int id, const std::string& type, Json p1, int p2)
{
    return {{"BuffId", id}, {"Name", "b"}, {"SubType", type}, {"Param1", p1}, {"Param2", p2}, {"Describe", "+{0}"}};
}

class BuffDataMgrTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // 40 and 41 share kind and both parameters, 50 and 51 differ only in Param2. The last row
        // repeats id 40 and is dropped, so 40 stays a BoatProperty buff.
        m_Mgr.LoadBytes(Testing::TableBytes<BuffInfo>(Json::array({
            Buff(40, "BoatProperty", "Speed", 0),
            Buff(41, "BoatProperty", "Speed", 0),
            Buff(50, "OutputIncrease", "Spices", 1),
            Buff(51, "OutputIncrease", "Spices", 0),
            Buff(40, "Expensive", 0, 0),
        })));
    }
    BuffDataMgr m_Mgr;
};

} // namespace

TEST_F(BuffDataMgrTest, DuplicateIdIsWarnedAndDropped)
{
    BuffDataMgr mgr;
    LogCapture log;
    mgr.LoadBytes(Testing::TableBytes<BuffInfo>(Json::array({Buff(7, "UnlockBoat", 0, 0), Buff(7, "Expensive", 0, 0)})));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "BuffDataMgr Load has the same buffId : 7"));
    EXPECT_EQ(mgr.GetBuffInfo(7)->SubType(), BuffType::UnlockBoat);
}

TEST_F(BuffDataMgrTest, KindLookupsReturnTheFirstMatchInFileOrder)
{
    int speed = static_cast<int>(Common::BoatAttr::Speed);
    int spices = static_cast<int>(Common::ProductType::Spices);
    ASSERT_NE(m_Mgr.GetBuffInfo(BuffType::BoatProperty, speed), nullptr);
    EXPECT_EQ(m_Mgr.GetBuffInfo(BuffType::BoatProperty, speed)->BuffId(), 40);
    // Without a third argument Param2 is ignored and 50 wins by coming first. Passing 0 skips 50,
    // whose Param2 is 1, and finds 51; passing 2 fits neither row.
    EXPECT_EQ(m_Mgr.GetBuffInfo(BuffType::OutputIncrease, spices)->BuffId(), 50);
    EXPECT_EQ(m_Mgr.GetBuffInfo(BuffType::OutputIncrease, spices, 0)->BuffId(), 51);
    EXPECT_EQ(m_Mgr.GetBuffInfo(BuffType::OutputIncrease, spices, 2), nullptr);
    EXPECT_EQ(m_Mgr.GetBuffInfo(BuffType::BoatProperty, 99), nullptr);
    EXPECT_EQ(m_Mgr.GetBuffInfo(40)->Describe(), "+{0}");
}

TEST_F(BuffDataMgrTest, NamedBuffThatIsMissingIsLoggedForSkipping)
{
    LogCapture log;
    EXPECT_EQ(m_Mgr.FindNamedBuff(41, "building 101"), m_Mgr.GetBuffInfo(41));
    // A successful lookup must log nothing, so this check has to come before the failing one,
    // which writes to the same capture.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(m_Mgr.FindNamedBuff(999, "building 101"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "BuffDataMgr has no buff 999, named by building 101; it is skipped"));
}

TEST(BuffDataMgrIndex, KindLookupsMatchAScanInFileOrderAcrossReloads)
{
    // Ids out of order, kinds and parameters repeating in every combination.
    const char* kinds[] = {"BoatProperty", "OutputIncrease", "Expensive"};
    // The second round lowers each id by one and shifts the kinds, so the same checks run on a
    // different layout.
    for (int round = 0; round < 2; ++round) {
        Json rows = Json::array();
        // Ids fall from 1000 in steps of 7, so file order is the reverse of id order. The 3 kinds,
        // 4 first and 3 second parameters make 36 combinations, all reached by i = 0 to 35, and
        // the remaining 24 rows repeat earlier ones. Rows 0 and 36 match in all three, and the
        // lookup must return row 0.
        for (int i = 0; i < 60; ++i)
            rows.push_back(Buff(1000 - i * 7 - round, kinds[(i * 5 + round) % 3], (i * 3) % 4, (i / 3) % 3));
        BuffDataMgr mgr;
        mgr.LoadBytes(Testing::TableBytes<BuffInfo>(rows));
        const auto all = mgr.AllBuffs();
        ASSERT_EQ(all.size(), 60u);
        // None and the values just outside the generated ranges (-1 and 4 for p1, -1 and 3 for p2)
        // match no row, so there the scan leaves null and the lookup must too.
        for (BuffType type : {BuffType::BoatProperty, BuffType::OutputIncrease, BuffType::Expensive, BuffType::None})
            for (int p1 = -1; p1 <= 4; ++p1) {
                const BuffInfo* first = nullptr;
                for (const BuffInfo* b : all)
                    if (!first && b->SubType() == type && b->Param1() == p1)
                        first = b;
                EXPECT_EQ(mgr.GetBuffInfo(type, p1), first);
                for (int p2 = -1; p2 <= 3; ++p2) {
                    const BuffInfo* both = nullptr;
                    for (const BuffInfo* b : all)
                        if (!both && b->SubType() == type && b->Param1() == p1 && b->Param2() == p2)
                            both = b;
                    EXPECT_EQ(mgr.GetBuffInfo(type, p1, p2), both);
                }
            }
        // Both rounds hold a BoatProperty row with Param1 0, so the null below shows that Destroy
        // also clears what the kind lookup uses.
        mgr.Destroy();
        EXPECT_EQ(mgr.GetBuffInfo(BuffType::BoatProperty, 0), nullptr);
    }
}
