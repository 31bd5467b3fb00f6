/*
 * Checks that the world's table sources turn into binary tables and back without loss, and that a
 * build over a source folder is repeatable. Some tests work in memory, writing a table, dumping it
 * and writing it again; others run BuildWorld on a temporary folder and look at the files it
 * leaves. The small world from the test support is the usual input, and its JSON is changed before
 * reading where a test needs a special case.
 */
#include "Data/Authoring/SourceReader.h"
#include "Data/Authoring/TableDump.h"
#include "Data/Authoring/TableWriter.h"
#include "Data/Authoring/WorldBuild.h"
#include "Data/Land/LandDataMgr.h"
#include "Support/SmallWorld.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace Kestrola::Vexo;
using Data::Authoring::Diagnostics;
using Data::Authoring::Json;
using Data::Authoring::kTableNames;

namespace {

// One formatted finding per line, used in failure messages and for searching a report.
std::string All(const Diagnostics& diag)
{
    std::string out;
    for (const auto& d : diag.All())
        out += Data::Authoring::Format(d) + "\n";
    return out;
}

// Writes the tables, dumps them through the game's managers, reads the dump back as a
// source and writes again: the bytes must not change.
void ExpectRoundTrip(const Data::Authoring::WorldSource& world)
{
    for (const char* table : kTableNames) {
        auto bytes = Data::Authoring::WriteTable(world, table);
        // WriteTable can come back empty, and the next step dereferences it. The assertion leaves
        // this helper at the first such table, so the remaining ones are not tried.
        ASSERT_TRUE(bytes) << table;
        Diagnostics diag;
        Json dumped = Data::Authoring::DumpTable(table, *bytes, diag);
        // A fresh source for each table, so the second write sees nothing but what this table's
        // dump gave back.
        Data::Authoring::WorldSource again;
        Data::Authoring::ReadTableSource(table, dumped, std::string(table) + ".json", again, diag, false);
        EXPECT_TRUE(diag.All().empty()) << table << "\n" << All(diag);
        // Compares the optionals themselves, so a second write that yields nothing fails as well
        // as one with other bytes.
        EXPECT_EQ(Data::Authoring::WriteTable(again, table), bytes) << table;
    }
}

void WriteSource(const Testing::TempFolder& folder, const std::map<std::string, Json>& tables)
{
    for (const auto& [table, j] : tables)
        folder.WriteFile("src/tables/" + table + ".json", j.dump(1));
    folder.WriteFile("src/text/systemtips.txt", "Coin_Less=金币不足\n");
    folder.WriteFile("src/text/setting.txt", "[Language]\nLanguage=CN\n");
}

} // namespace

TEST(VexoDataBuildTest, SmallWorldSurvivesBuildAndDump)
{
    Diagnostics diag;
    auto world = Testing::ReadWorld(Testing::SmallWorld(), diag);
    ASSERT_TRUE(diag.All().empty()) << All(diag);
    ExpectRoundTrip(world);
}

TEST(VexoDataBuildTest, DefaultWorldSurvivesBuildAndDump)
{
    // Found from this source file's own path, two folders up from tests/Apps, so the working
    // directory of the run does not matter.
    auto data = std::filesystem::path(__FILE__).parent_path() / ".." / ".." / "data";
    if (!std::filesystem::exists(data / "tables" / "land.json"))
        GTEST_SKIP() << "no default world yet";
    Diagnostics diag;
    auto world = Data::Authoring::ReadWorldSource(data, diag, true);
    // Looser than the small world's test, which accepts no finding at all: here only errors stop
    // the test, and warnings may stand.
    ASSERT_FALSE(diag.HasErrors()) << All(diag);
    ExpectRoundTrip(world);
}

TEST(VexoDataBuildTest, RoutesAreWrittenBothWaysAndFoldedBackByDump)
{
    auto tables = Testing::SmallWorld();
    auto& routes = tables["land"]["routes"];
    // Gives the second route a separate id for its way back and makes the fourth one-way; the
    // other two keep the plain form for comparison.
    routes[1]["BackLineId"] = 20;
    routes[3]["OneWay"] = true;
    Diagnostics diag;
    auto world = Testing::ReadWorld(tables, diag);
    ASSERT_TRUE(diag.All().empty()) << All(diag);

    Data::Land::LandDataMgr mgr;
    mgr.LoadBytes(*Data::Authoring::WriteTable(world, "land"));
    const auto& lines = mgr.AllLineList();
    // Three routes written both ways and one written once make 3 * 2 + 1 = 7 lines. A way back
    // directly follows its way out, so the ways back are at 1, 3 and 5, and the one-way route is
    // last, at 6.
    ASSERT_EQ(lines.size(), 7u);
    // Route 1 leaves land 1 (at 100, 100) for land 3 (at 300, 100); its way back leaves 3.
    EXPECT_EQ(lines[1].StartId(), 3);
    EXPECT_EQ(lines[1].EndId(), 1);
    EXPECT_EQ(lines[1].LineId(), 1);
    EXPECT_EQ(lines[1].Dictance(), 20);
    ASSERT_EQ(lines[1].PathList().size(), 2u);
    // Points are offsets from the land the line leaves. Seen from land 3 at x 300, land 1 at x 100
    // is at -200, which is the last point; the bend 10.5 to the right of land 1 is at -189.5 and
    // comes before it.
    EXPECT_EQ(lines[1].PathList()[0], (Data::MapPoint{-200 + 10.5f, -4.25f}));
    EXPECT_EQ(lines[1].PathList()[1], (Data::MapPoint{-200, 0}));
    EXPECT_EQ(lines[3].LineId(), 20);
    EXPECT_EQ(lines[6].StartId(), 2); // one way: no route from 5 back to 2
    auto graph = mgr.GetGraphMap();
    // Entries are in land order, so index 2 is land 3. Land 5 lists only land 3, because the route
    // from land 2 runs one way.
    EXPECT_EQ(graph[2], (std::pair<int32_t, std::vector<int32_t>>{3, {1, 4, 5}}));
    EXPECT_EQ(graph[4], (std::pair<int32_t, std::vector<int32_t>>{5, {3}}));

    Json dumped = Data::Authoring::DumpTable("land", *Data::Authoring::WriteTable(world, "land"), diag);
    // The seven lines fold back into the four routes they came from.
    ASSERT_EQ(dumped["routes"].size(), 4u);
    EXPECT_EQ(dumped["routes"][1]["BackLineId"], 20);
    // The way back of this route carries the same LineId, 1, so the dump leaves BackLineId out; it
    // is kept only for the route where the ids differ.
    EXPECT_FALSE(dumped["routes"][0].contains("BackLineId"));
    EXPECT_FALSE(dumped["routes"][0].contains("OneWay"));
    EXPECT_EQ(dumped["routes"][3]["OneWay"], true);
    EXPECT_EQ(dumped["lands"][0].contains("AboriginalInfo"), false);
    EXPECT_EQ(dumped["lands"][0].contains("LineList"), false);
}

TEST(VexoDataBuildTest, BuildWritesTheTablesAndTextsTheSameEveryTime)
{
    Testing::TempFolder folder;
    WriteSource(folder, Testing::SmallWorld());
    Diagnostics diag;
    ASSERT_TRUE(Data::Authoring::BuildWorld(folder.Path() + "src", folder.Path() + "out", diag)) << All(diag);
    std::map<std::string, std::string> first;
    for (const char* table : kTableNames) {
        first[table] = folder.ReadFile(std::string("out/StaticData/") + table + ".bytes");
        // ReadFile answers "<missing>" for a file that is not there, so without this check two
        // builds that wrote nothing would compare equal.
        EXPECT_NE(first[table], "<missing>") << table;
    }
    EXPECT_EQ(folder.ReadFile("out/StaticData/systemtips.txt"), "Coin_Less=金币不足\n");
    EXPECT_EQ(folder.ReadFile("out/StaticData/setting.txt"), "[Language]\nLanguage=CN\n");

    // Built over the first output, with the same source, to show that existing files do not change
    // the result.
    ASSERT_TRUE(Data::Authoring::BuildWorld(folder.Path() + "src", folder.Path() + "out", diag));
    for (const char* table : kTableNames)
        EXPECT_EQ(folder.ReadFile(std::string("out/StaticData/") + table + ".bytes"), first[table]) << table;
}

TEST(VexoDataBuildTest, RemovedTableLosesItsBinaryAndBadSourceWritesNothing)
{
    Testing::TempFolder folder;
    auto tables = Testing::SmallWorld();
    WriteSource(folder, tables);
    Diagnostics diag;
    ASSERT_TRUE(Data::Authoring::BuildWorld(folder.Path() + "src", folder.Path() + "out", diag));
    std::string boat = folder.ReadFile("out/StaticData/boat.bytes");

    // A table without a source does not fail the build, but its old binary must go, or the output
    // would still hold data that the source no longer has.
    std::filesystem::remove(folder.Path() + "src/tables/mode.json");
    ASSERT_TRUE(Data::Authoring::BuildWorld(folder.Path() + "src", folder.Path() + "out", diag));
    EXPECT_EQ(folder.ReadFile("out/StaticData/mode.bytes"), "<missing>");

    // Two faults of different kinds, a value of the wrong type and JSON cut off in the middle.
    // Both must be in one report, so reading may not stop at the first.
    tables["boat"][0]["Speed"] = "fast";
    folder.WriteFile("src/tables/boat.json", tables["boat"].dump());
    folder.WriteFile("src/tables/cannon.json", "[{\"Id\": 1,");
    Diagnostics bad;
    EXPECT_FALSE(Data::Authoring::BuildWorld(folder.Path() + "src", folder.Path() + "out", bad));
    std::string report = All(bad);
    EXPECT_NE(report.find("error: boat.json: boat[0]: Speed: expected an integer"), std::string::npos) << report;
    EXPECT_NE(report.find("error: cannon.json: is not valid JSON"), std::string::npos) << report;
    // Still the bytes of the first build: a failed build leaves the earlier output as it was.
    EXPECT_EQ(folder.ReadFile("out/StaticData/boat.bytes"), boat);
}

TEST(VexoDataBuildTest, DumpNamesTheTableOfAFile)
{
    // The folder part is ignored, but the ending must be .bytes and the name must be a known
    // table; otherwise the answer is empty.
    EXPECT_EQ(Data::Authoring::TableOfFile("land.bytes"), "land");
    EXPECT_EQ(Data::Authoring::TableOfFile("some/dir/fogeffect.bytes"), "fogeffect");
    EXPECT_EQ(Data::Authoring::TableOfFile("land.json"), "");
    EXPECT_EQ(Data::Authoring::TableOfFile("ships.bytes"), "");
}
