// What `vexo-data chart` makes of an authoring folder: outlines missing are made, outlines
// there are read within their limit, and a table or outline that cannot be read is reported.
#include "UI/Land/ChartItems.h"

#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace Kestrola::Vexo;

namespace {

const char* kTwoLands = R"({"lands": [
  {"LandID": 1, "Name": "霜港", "Type": "RegimeLead", "MarkPoint": [650, 480]},
  {"LandID": 7, "Name": "雾岛", "Type": "NoMan", "MarkPoint": [1250, 900]}]})";

} // namespace

TEST(ChartSourceTest, MakesTheMissingOutlinesAndKeepsTheOnesThere)
{
    Testing::TempFolder folder;
    folder.WriteFile("tables/land.json", kTwoLands);
    const std::string drawn = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"/>)";
    folder.WriteFile("ui/package_map/lands/1.svg", drawn);
    std::string error;
    auto source = UI::Land::MakeChartSource(folder.Path(), error);
    ASSERT_EQ(error, "");
    ASSERT_EQ(source.newOutlines.size(), 1u);
    EXPECT_TRUE(source.newOutlines.contains("lands/7.svg"));
    EXPECT_NE(source.fragment.find("lands/1.svg"), std::string::npos);
}

TEST(ChartSourceTest, ReportsWhatCannotBeRead)
{
    struct Case {
        const char* name;
        bool table;
        bool outlineIsFolder;
        const char* says;
    } cases[] = {
        {"no table", false, false, "land.json: cannot be read (not found)"},
        {"an outline that is a folder", true, true, "lands/1.svg: cannot be read"},
    };
    for (const auto& c : cases) {
        Testing::TempFolder folder;
        if (c.table)
            folder.WriteFile("tables/land.json", kTwoLands);
        if (c.outlineIsFolder)
            std::filesystem::create_directories(folder.Path() + "ui/package_map/lands/1.svg");
        std::string error;
        auto source = UI::Land::MakeChartSource(folder.Path(), error);
        EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": " << error;
        // Nothing is written over what could not be read.
        EXPECT_TRUE(source.newOutlines.empty()) << c.name;
        EXPECT_TRUE(source.fragment.empty()) << c.name;
    }
}
