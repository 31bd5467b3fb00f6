/*
 * Checks the table of tips, read from lines of the form key=text. Parsing trims the lines, splits
 * them, turns {#n} into a line break and repairs bad bytes; GetTipsContent then looks a key up and
 * fills in {#0}, {#1} and so on from its arguments. The table is static, so the fixture unloads it
 * around each test.
 */
#include "Data/Tips/SystemTips.h"
#include "Engine/Log.h"
#include "Loader/TextLoader.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;
using Data::Tips::SystemTips;
using Engine::LogCapture;
using Engine::LogLevel;

namespace {

class SystemTipsTest : public ::testing::Test {
protected:
    void SetUp() override { SystemTips::UnLoadSysTips(); }
    void TearDown() override { SystemTips::UnLoadSysTips(); }

    static void Parse(const std::string& text)
    {
        // The span only points at the characters of text, which stays alive for the length of this
        // call.
        SystemTips::ParseSysTip(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    }
};

} // namespace

TEST_F(SystemTipsTest, LinesAreTrimmedAndSplitAtTheFirstEquals)
{
    // Tabs before a key are dropped but spaces are kept, so "  Spaced" is looked up with its two
    // spaces. White space goes from the end of key and text, while a space right after the equals
    // sign stays. A lone \r ends a line too.
    Parse("Coin_Less=a=b\n"
          "  Spaced=kept\r\n"
          "\tTabbed=lost\r"
          "Padded \t = text \t\r\n"
          "no equals here\n"
          "\n"
          "   \t\n"
          "\t\tEmpty=\n"
          "Last=no newline");
    struct Case {
        std::string key;
        std::string text;
    };
    for (const Case& c : {Case{"Coin_Less", "a=b"}, Case{"  Spaced", "kept"}, Case{"Tabbed", "lost"},
                          Case{"Padded", " text"}, Case{"Empty", ""}, Case{"Last", "no newline"}})
        EXPECT_EQ(SystemTips::GetTipsContent(c.key), c.text) << c.key;
    // Nine lines go in; the three without an equals sign add no entry.
    EXPECT_EQ(SystemTips::Count(), 6u);
}

TEST_F(SystemTipsTest, LineBreakMarkerIsReplacedAndPlaceholdersAreLeft)
{
    Parse("Two=first{#n}second {#0}");
    EXPECT_EQ(SystemTips::GetTipsContent("Two"), "first\nsecond {#0}");
    EXPECT_EQ(SystemTips::GetTipsContent("Two", std::vector<std::string>{"x"}), "first\nsecond x");
}

TEST_F(SystemTipsTest, PlaceholdersAreFilledWherePresent)
{
    Parse("Main_Time={#0}年{#1}月 {#0}\nLand_Lock_Tips={#0}:{#1}");
    EXPECT_EQ(SystemTips::GetTipsContent("Main_Time", std::vector<std::string>{"1520", "3"}), "1520年3月 1520");
    // An empty optional leaves its placeholder as it stands, so {#0} stays while {#1} becomes 9.
    std::vector<std::optional<std::string>> partial = {std::nullopt, "9"};
    EXPECT_EQ(SystemTips::GetTipsContent("Land_Lock_Tips", partial), "{#0}:9");
    EXPECT_EQ(SystemTips::GetTipsContent("Land_Lock_Tips", std::vector<std::string>{}), "{#0}:{#1}");
}

TEST_F(SystemTipsTest, MissingKeyReturnsTheKeyAndFirstLineWins)
{
    Parse("Dup=first\nDup=second\n");
    EXPECT_EQ(SystemTips::GetTipsContent("Dup"), "first");
    // Keys are case-sensitive: "dup" is not found and comes back as its own text.
    EXPECT_EQ(SystemTips::GetTipsContent("dup"), "dup");
    EXPECT_EQ(SystemTips::GetTipsContent("Nope", std::vector<std::string>{"x"}), "Nope");
}

TEST_F(SystemTipsTest, ByteOrderMarkAndBadBytesDoNotBreakTheFile)
{
    // The mark must be dropped, or it would become part of the first key. The literal is split
    // after it because the F of "First" is a hex digit and would be read into the \xBF escape.
    Parse("\xEF\xBB\xBF" "First=1\nBad=\xFF\xFE\nNext=2");
    EXPECT_EQ(SystemTips::GetTipsContent("First"), "1");
    // The two bad bytes become one U+FFFD each, three bytes apiece in UTF-8.
    EXPECT_EQ(SystemTips::GetTipsContent("Bad"), "\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(SystemTips::GetTipsContent("Next"), "2");
}

TEST_F(SystemTipsTest, LoadsTheTipsFileAndLogsWhenItIsMissing)
{
    Testing::TempFolder folder;
    auto& loader = Loader::TextLoader::Instance();
    std::string before = loader.m_strBundlePath;
    loader.InitTextLoader(folder.Path());
    {
        LogCapture log;
        SystemTips::LoadTips();
        EXPECT_TRUE(log.Contains(LogLevel::Error, "SystemTips file load failed, file buffer can not be null."));
        EXPECT_EQ(SystemTips::Count(), 0u);
    }
    folder.WriteFile("systemtips.txt", "Key=value\n");
    Engine::Task task = SystemTips::LoadTipsSync();
    int frames = 0;
    // The tips can be read only once the task has been stepped to its end.
    while (task.Step())
        ++frames;
    EXPECT_GE(frames, 1);
    EXPECT_EQ(SystemTips::GetTipsContent("Key"), "value");
    EXPECT_EQ(loader.GetBuffer("systemtips"), nullptr); // unloaded after parsing
    loader.InitTextLoader(before);
}
