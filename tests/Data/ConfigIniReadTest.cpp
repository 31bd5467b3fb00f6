/*
 * Loads plain settings files and checks how lines become sections and keys, and how typed lookups
 * answer. ConfigIni exposes two parallel line lists: OriginContent keeps the text as written,
 * AssistContent holds the normalised form. A lookup that finds nothing returns the caller's
 * default and also adds it to both lists, so the order of lookups in a test affects what later
 * checks see.
 */
#include "Data/ConfigIni.h"

#include "Engine/Log.h"
#include "Support/TextFolderScope.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;
using Data::ConfigIni;
using Engine::LogCapture;
using Engine::LogLevel;
using Lines = std::vector<std::string>;

namespace {

class ConfigIniRead : public ::testing::Test {
protected:
    // The file has to be written before LoadIni reads it. A test that wants the loader's log lines
    // must create its LogCapture before calling this.
    ConfigIni Load(const std::string& text, bool caseSensitive = false)
    {
        m_Scope.Folder().WriteFile("setting.txt", text);
        ConfigIni ini;
        ini.LoadIni("setting", caseSensitive, false);
        return ini;
    }
    Testing::TextFolderScope m_Scope;
};

} // namespace

TEST_F(ConfigIniRead, SectionAndSettingAreFoundWhateverTheCase)
{
    ConfigIni ini = Load("[Channel]\nChannelId = 2\n");
    EXPECT_EQ(ini.GetInt("channel", "CHANNELID", 1), 2);
    EXPECT_EQ(ini.GetString("Channel", "channelid", ""), "2");
    EXPECT_EQ(ini.OriginContent(), (Lines{"[Channel]", "ChannelId = 2"}));
    // Without case sensitivity, titles and keys are upper-cased and the space around "=" is
    // dropped; values keep their case.
    EXPECT_EQ(ini.AssistContent(), (Lines{"[CHANNEL]", "CHANNELID=2"}));
}

TEST_F(ConfigIniRead, LinesThatAreNotSettingsStayButAreNotFound)
{
    // Nine lines: a key before any title, a comment, the title, a line with two separators, a
    // blank one, a padded setting that ends in a tab, and one with an empty key. "\r\n" counts as
    // a single line end, and the tab stays in the original text but not in the value.
    ConfigIni ini = Load("Early=1\n; comment\n[A]\nx=y=z\n\n  Key = Value Case \t\r\n=empty key");
    EXPECT_EQ(ini.GetString("A", "Early", "d"), "d");  // before the first section
    EXPECT_EQ(ini.GetString("A", "x", "d"), "d");      // two separators
    EXPECT_EQ(ini.GetString("a", "KEY", ""), "Value Case");
    EXPECT_EQ(ini.GetString("A", "", "d"), "empty key");
    // The two failed lookups appended EARLY=d and X=d to section A. The other two lookups found
    // their keys and added nothing.
    EXPECT_EQ(ini.OriginContent(), (Lines{"Early=1", "; comment", "[A]", "x=y=z", "", "  Key = Value Case \t", "=empty key",
                                          "EARLY=d", "X=d"}));
    EXPECT_EQ(ini.AssistContent(), (Lines{"Early=1", "; comment", "[A]", "x=y=z", "", "KEY=Value Case", "=empty key",
                                          "EARLY=d", "X=d"}));
}

TEST_F(ConfigIniRead, SectionLinesKeepTheSpaceInsideTheBrackets)
{
    // Space outside the brackets is ignored, space inside belongs to the title, so only " my sec "
    // with both blanks finds the section. "[]" opens a section whose title is empty.
    ConfigIni ini = Load("  [ My Sec ]  \nk=1\n[]\nk=2");
    EXPECT_EQ(ini.GetString(" my sec ", "k", "0"), "1");
    EXPECT_EQ(ini.GetString("My Sec", "k", "0"), "0");
    EXPECT_EQ(ini.GetString("", "k", "0"), "2");
    EXPECT_EQ(ini.AssistContent()[0], "[ MY SEC ]");
}

TEST_F(ConfigIniRead, ARepeatedTitleContinuesItsSectionAndALaterKeyReplaces)
{
    LogCapture log;
    // [a] is the same section as [A], so z joins it and X=4 takes the place of x=1. The log names
    // the section and key in their upper-cased form.
    ConfigIni ini = Load("[A]\nx=1\n[B]\ny=2\n[a]\nz=3\nX=4");
    EXPECT_EQ(ini.GetString("A", "z", ""), "3");
    EXPECT_EQ(ini.GetString("A", "x", ""), "4");
    EXPECT_EQ(ini.GetString("B", "y", ""), "2");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "key already exist, will be replaced: A -- X"));
}

TEST_F(ConfigIniRead, CaseSensitiveTitlesAndKeys)
{
    ConfigIni ini = Load("[Lang]\nKey=1", true);
    EXPECT_EQ(ini.GetString("Lang", "Key", "d"), "1");
    EXPECT_EQ(ini.GetString("LANG", "Key", "d"), "d");
    EXPECT_EQ(ini.GetString("Lang", "key", "d"), "d");
}

TEST_F(ConfigIniRead, LineEndsAndTheByteOrderMark)
{
    // The three mark bytes must be skipped or the first line would not start with "[". "\r\n", a
    // lone "\r" and "\n" each end one line, and the blank line between Other and Last is kept.
    ConfigIni ini = Load("\xEF\xBB\xBF[Language]\r\nLanguageType=1\rOther=2\n\nLast=3");
    EXPECT_EQ(ini.GetInt("Language", "LanguageType", 0), 1);
    EXPECT_EQ(ini.GetInt("Language", "Other", 0), 2);
    EXPECT_EQ(ini.GetInt("Language", "Last", 0), 3);
    EXPECT_EQ(ini.OriginContent(), (Lines{"[Language]", "LanguageType=1", "Other=2", "", "Last=3"}));
}

TEST_F(ConfigIniRead, TypedLookupsParseOrLogAndDefault)
{
    ConfigIni ini = Load("[N]\na= -12 \nb=+7\nc=abc\nd=99999999999\ne=\nf=1.5\n"
                         "[B]\nt= TRUE \nf=false\ny=yes\nn=1");
    struct IntCase {
        const char* key;
        int expected;
        bool fails;
    };
    // 99999999999 is too large for an int, and an empty value or 1.5 is not an integer, so these
    // log and give the default 5. A missing key gives 5 too, but logs nothing.
    for (IntCase c : {IntCase{"a", -12, false}, {"b", 7, false}, {"c", 5, true}, {"d", 5, true}, {"e", 5, true},
                      {"f", 5, true}, {"missing", 5, false}}) {
        // A new capture for each key keeps an earlier failure from counting for the next one.
        LogCapture log;
        EXPECT_EQ(ini.GetInt("N", c.key, 5), c.expected) << c.key;
        EXPECT_EQ(log.Contains(LogLevel::Error, "TryParse nDefault fail"), c.fails) << c.key;
    }
    struct BoolCase {
        const char* key;
        bool expected;
        bool fails;
    };
    // The default is true, so only f shows that a parsed value overrides it. "yes" and "1" are not
    // accepted as booleans; they log and leave the default.
    for (BoolCase c : {BoolCase{"t", true, false}, {"f", false, false}, {"y", true, true}, {"n", true, true},
                       {"missing", true, false}}) {
        LogCapture log;
        EXPECT_EQ(ini.GetBool("B", c.key, true), c.expected) << c.key;
        EXPECT_EQ(log.Contains(LogLevel::Error, "TryParse bool nDefault fail"), c.fails) << c.key;
    }
    EXPECT_EQ(ini.GetString("B", "missing", ""), "True"); // the default was added as text
}

TEST_F(ConfigIniRead, ALookupAddsItsDefaultInMemoryOnly)
{
    const std::string text = "[A]\nx=1\n\n[B]\ny=2";
    ConfigIni ini = Load(text);
    EXPECT_EQ(ini.GetString("A", "new", "d"), "d");
    EXPECT_EQ(ini.GetString("C", "k", "e"), "e");
    EXPECT_EQ(ini.GetString("A", "new", "other"), "d"); // now it is there
    // NEW goes behind the last setting of A, ahead of the blank line, so it does not drift towards
    // [B]. Section C did not exist and is appended at the end.
    EXPECT_EQ(ini.AssistContent(), (Lines{"[A]", "X=1", "NEW=d", "", "[B]", "Y=2", "[C]", "K=e"}));
    EXPECT_EQ(m_Scope.Folder().ReadFile("setting.txt"), text);
}

TEST_F(ConfigIniRead, AMissingFileLogsAndAnswersDefaults)
{
    LogCapture log;
    ConfigIni ini;
    // No file was written in this test, so the load fails; the object must still be usable and
    // know the path it tried.
    ini.LoadIni("setting", false, false);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SystemTips file load failed, file buffer can not be null."));
    EXPECT_EQ(ini.GetInt("Channel", "ChannelId", 1), 1);
    EXPECT_EQ(ini.AssistContent(), (Lines{"[CHANNEL]", "CHANNELID=1"}));
    EXPECT_EQ(ini.IniPath(), m_Scope.Path() + "setting.txt");
    // The loader holds nothing afterwards.
    EXPECT_EQ(Loader::TextLoader::Instance().GetBuffer("setting"), nullptr);
}

// An empty settings file is logged like a missing one, and answers the defaults.
TEST_F(ConfigIniRead, AnEmptyFileLogsLikeAMissingOne)
{
    LogCapture log;
    ConfigIni ini = Load("");
    EXPECT_EQ(log.Count(LogLevel::Error, "SystemTips file load failed, file buffer can not be null."), 1u);
    EXPECT_EQ(ini.GetInt("Channel", "ChannelId", 1), 1);
}

TEST_F(ConfigIniRead, LoadingAgainStartsOver)
{
    ConfigIni ini = Load("[A]\nx=1");
    // Leaves Y=2 in memory, which the second load must discard together with section A.
    ini.GetString("A", "y", "2");
    m_Scope.Folder().WriteFile("setting.txt", "[B]\nz=3");
    ini.LoadIni("setting", false, false);
    EXPECT_EQ(ini.OriginContent(), (Lines{"[B]", "z=3"}));
    EXPECT_EQ(ini.GetString("A", "x", "d"), "d");
}
