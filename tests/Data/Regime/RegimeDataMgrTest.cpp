/*
 * Checks how regimes are read, above all their ranges, which are stored as a count followed by
 * that many numbers. A range normally has two, but a file may hold fewer or more, and the reader
 * must pass over exactly what is there. Valid rows go through the usual JSON path; odd ranges need
 * bytes written by hand. The last test covers repeated ids and Destroy.
 */
#include "Data/Regime/RegimeDataMgr.h"
#include "Engine/Log.h"
#include "Support/TableFixture.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;
using Data::Regime::RegimeDataMgr;
using Data::Regime::RegimeInfo;
using Engine::LogCapture;
using Engine::LogLevel;
using Testing::Json;

namespace {

// Gives the two boats different unlock times and each range different values, so that swapped
// fields or entries would show.
Json Regime(int id, const std::string& name)
{
    return {{"RegimeId", id}, {"Name", name}, {"Funds", 800}, {"Increase", {5, 10}},
            {"BoatList", {{{"Id", 1}, {"UnlockTime", 0}}, {{"Id", 2}, {"UnlockTime", 120}}}},
            {"CannonList", {{{"Id", 1}, {"UnlockTime", 0}}}}, {"CannonParam", {10, 30}}, {"Human", 1000},
            {"HumanIncrease", {1, 3}}, {"Invest", 200}, {"InvestIncrease", {2, 4}},
            {"LandWeightList", {{{"List", {2, 3}}, {"Weight", 10}}}},
            {"DefaultUnlockList", {{{"BoatId", 1}, {"CannonId", 1}, {"CannonNum", 1}}}}};
}

// The bytes of a regime whose funds range has the given values, followed by a second regime.
std::vector<uint8_t> WithFundsRange(const std::vector<int32_t>& range)
{
    return Testing::WrittenBytes([&](Common::FileStreamEx& fs) {
        fs.WriteInt(2);
        fs.WriteInt(1);
        fs.WriteString("odd");
        fs.WriteInt(800);
        // Written by hand because the range writer puts out two slots every time and could not
        // produce the other counts.
        fs.WriteInt(static_cast<int32_t>(range.size()));
        for (int32_t v : range)
            fs.WriteInt(v);
        for (int i = 0; i < 2; ++i)
            fs.WriteInt(0); // no boats, no cannons
        // The remaining ranges are normal and use the writer, so only the funds range is odd.
        Data::RecordWriter io(fs);
        io.Range("CannonParam", Data::Range{10, 30});
        fs.WriteInt(1000);
        io.Range("HumanIncrease", Data::Range{1, 3});
        fs.WriteInt(200);
        io.Range("InvestIncrease", Data::Range{2, 4});
        // Empty land weights and default unlocks end the first regime.
        fs.WriteInt(0);
        fs.WriteInt(0);
        Testing::RecordFromJson<RegimeInfo>(Regime(2, "next")).Write(fs);
    });
}

} // namespace

TEST(RegimeDataMgrTest, ReadsSuppliesRangesAndWeights)
{
    RegimeDataMgr mgr;
    mgr.LoadBytes(Testing::TableBytes<RegimeInfo>(Json::array({Regime(3, "r")})));
    const RegimeInfo* r = mgr.GetRegimeById(3);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Increase(), (Data::Range{5, 10}));
    ASSERT_EQ(r->BoatList().size(), 2u);
    EXPECT_EQ(r->BoatList()[1].UnlockTime(), 120);
    EXPECT_EQ(r->CannonParam(), (Data::Range{10, 30}));
    EXPECT_EQ(r->InvestIncrease(), (Data::Range{2, 4}));
    ASSERT_EQ(r->LandWeightList().size(), 1u);
    EXPECT_EQ(r->LandWeightList()[0].CurList(), (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(r->LandWeightList()[0].Weight(), 10);
    EXPECT_EQ(r->DefaultUnlockList()[0].BoatId(), 1);
}

TEST(RegimeDataMgrTest, RangeCountsOtherThanTwo)
{
    // One row for each count: the numbers in the file, the range expected from them, and whether a
    // warning is due.
    struct Case {
        std::vector<int32_t> written;
        Data::Range read;
        bool warned;
    };
    // Missing numbers read as 0, so {7} gives {7, 0} without a warning. Of four numbers the first
    // two are used and the others skipped, with a warning.
    for (const Case& c : {Case{{5, 10}, {5, 10}, false}, Case{{}, {0, 0}, false}, Case{{7}, {7, 0}, false},
                          Case{{5, 10, 15, 20}, {5, 10}, true}}) {
        RegimeDataMgr mgr;
        LogCapture log;
        mgr.LoadBytes(WithFundsRange(c.written));
        ASSERT_NE(mgr.GetRegimeById(1), nullptr) << c.written.size();
        EXPECT_EQ(mgr.GetRegimeById(1)->Increase(), c.read) << c.written.size();
        // Human lies after the odd range in the same record, so it is right only if the exact
        // number of slots was consumed.
        EXPECT_EQ(mgr.GetRegimeById(1)->Human(), 1000) << c.written.size();
        // The rest of the file stays in step: the next regime reads whole.
        ASSERT_NE(mgr.GetRegimeById(2), nullptr) << c.written.size();
        EXPECT_EQ(mgr.GetRegimeById(2)->Name(), "next");
        EXPECT_EQ(mgr.GetRegimeById(2)->DefaultUnlockList().size(), 1u);
        EXPECT_EQ(log.ContainsPrefix(LogLevel::Warning, "RegimeDataMgr Load: the range Increase holds"), c.warned);
    }
}

TEST(RegimeDataMgrTest, DuplicateIdIsWarnedAndListedOnce)
{
    RegimeDataMgr mgr;
    LogCapture log;
    mgr.LoadBytes(Testing::TableBytes<RegimeInfo>(Json::array({Regime(4, "a"), Regime(4, "b"), Regime(2, "c")})));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "RegimeDataMgr Load has the same regimeId, 4"));
    const auto& all = mgr.GetAllRegimeList();
    // The refused regime "b" is missing from the list as well as from the lookup, and "c" follows
    // "a" in file order, not by id.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->Name(), "a");
    EXPECT_EQ(all[1]->Name(), "c");
    mgr.Destroy();
    EXPECT_TRUE(mgr.GetAllRegimeList().empty());
    // Destroy has to clear the lookup together with the list, or it would still point at a record
    // that is gone.
    EXPECT_EQ(mgr.GetRegimeById(4), nullptr);
}
