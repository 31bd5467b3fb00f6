/*
 * Checks what a setter does to the file on disk. SetString changes the value inside its existing
 * line or inserts a new line, then writes all lines back to the path LoadIni resolved. Rewrite
 * runs one such round trip and returns the resulting text, so the tests compare whole files and
 * would notice any stray change.
 */
#include "Data/ConfigIni.h"

#include "Engine/Log.h"
#include "Support/TextFolderScope.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace Kestrola::Vexo;
using Data::ConfigIni;
using Engine::LogCapture;
using Engine::LogLevel;

namespace {

class ConfigIniWriteBack : public ::testing::Test {
protected:
    // Loads `text` as setting.txt, applies `edit`, and returns the file afterwards.
    template <typename Edit>
    std::string Rewrite(const std::string& text, Edit edit)
    {
        // The file must exist before the edit, because a setter does not create a missing one.
        m_Scope.Folder().WriteFile("setting.txt", text);
        ConfigIni ini;
        ini.LoadIni("setting", false, false);
        edit(ini);
        return m_Scope.Folder().ReadFile("setting.txt");
    }
    Testing::TextFolderScope m_Scope;
};

} // namespace

TEST_F(ConfigIniWriteBack, EditsTheValueInTheLineOfItsOwnSection)
{
    struct Case {
        const char* name;
        const char* before;
        const char* section;
        const char* key;
        const char* value;
        const char* after;
    };
    // The cases pin the edit to one line and to the part behind "=". In "ab=a" a plain search for
    // the old value would hit the key first and give "zb=a". With k=1 and k=2 in one section the
    // later line holds the value in force, so that one is edited.
    const Case cases[] = {
        {"own section, not the last match", "[A]\nk=1\n[B]\nk=1", "A", "k", "5", "[A]\nk=5\n[B]\nk=1"},
        {"spacing and key as written", "[A]\n  Key = 1  \n; note", "a", "KEY", "22", "[A]\n  Key = 22  \n; note"},
        {"empty old value", "[A]\nk=\nj=2", "A", "k", "7", "[A]\nk=7\nj=2"},
        {"empty old value with space", "[A]\nk =  \t", "A", "k", "7", "[A]\nk =7  \t"},
        {"old value inside the key", "[A]\nab=a", "A", "ab", "z", "[A]\nab=z"},
        {"the later of two lines holds the value", "[A]\nk=1\nk=2", "A", "k", "3", "[A]\nk=1\nk=3"},
        {"repeated section", "[A]\nk=1\n[B]\n[A]\nk=2", "A", "k", "3", "[A]\nk=1\n[B]\n[A]\nk=3"},
        {"Chinese value", "[A]\n名=旧", "A", "名", "新的", "[A]\n名=新的"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Rewrite(c.before, [&](ConfigIni& ini) { EXPECT_TRUE(ini.SetString(c.section, c.key, c.value)); }),
                  c.after)
            << c.name;
}

TEST_F(ConfigIniWriteBack, ANewKeyGoesToTheEndOfItsOwnSection)
{
    // N is placed after x=1 and not right before [B], so the blank line and the comment stay with
    // the section they introduce.
    EXPECT_EQ(Rewrite("[A]\nx=1\n\n; B follows\n[B]\ny=2", [](ConfigIni& ini) { ini.SetString("A", "n", "3"); }),
              "[A]\nx=1\nN=3\n\n; B follows\n[B]\ny=2");
    // A occurs twice, and the new key goes into the later block, behind its last setting. The
    // empty first block stays empty.
    EXPECT_EQ(Rewrite("[A]\n[B]\ny=2\n[A]\nx=1\n[C]", [](ConfigIni& ini) { ini.SetString("A", "n", "3"); }),
              "[A]\n[B]\ny=2\n[A]\nx=1\nN=3\n[C]");
    // An unknown section is appended with its key at the end of the file, both upper-cased.
    EXPECT_EQ(Rewrite("[A]\nx=1", [](ConfigIni& ini) { ini.SetString("New", "k", "v"); }), "[A]\nx=1\n[NEW]\nK=v");
}

TEST_F(ConfigIniWriteBack, AKeyReadWithADefaultIsWrittenOnceWhenSet)
{
    // The first lookup puts Z=0 into A in memory, and the setter changes that line to Z=9 rather
    // than adding a second Z.
    std::string after = Rewrite("[A]\nx=1\n[B]\ny=2", [](ConfigIni& ini) {
        EXPECT_EQ(ini.GetString("A", "z", "0"), "0");
        EXPECT_EQ(ini.GetString("D", "w", "0"), "0");
        ini.SetString("A", "z", "9");
    });
    // Defaults read meanwhile are written too, as they stand in the lines.
    EXPECT_EQ(after, "[A]\nx=1\nZ=9\n[B]\ny=2\n[D]\nW=0");
}

TEST_F(ConfigIniWriteBack, TypedSettersAndTheByteOrderMark)
{
    // The byte order mark is written back, while the newline at the end of the file is not.
    // Booleans are written as "True", with a capital.
    EXPECT_EQ(Rewrite("\xEF\xBB\xBF[A]\nn=1\nb=False\n", [](ConfigIni& ini) {
                  ini.SetInt("A", "n", -4);
                  ini.SetBool("A", "b", true);
              }),
              "\xEF\xBB\xBF[A]\nn=-4\nb=True");
}

TEST_F(ConfigIniWriteBack, WritesToTheFileItReadNotToTheBareName)
{
    std::string after = Rewrite("[A]\nk=1", [](ConfigIni& ini) { ini.SetString("A", "k", "2"); });
    EXPECT_EQ(after, "[A]\nk=2");
    // LoadIni was given only "setting" and added the folder and ".txt" itself. Writing to the name
    // as given would leave a file in the working directory or one without an extension in the
    // folder.
    EXPECT_FALSE(std::filesystem::exists("setting"));
    EXPECT_FALSE(std::filesystem::exists(m_Scope.Path() + "setting"));
}

TEST_F(ConfigIniWriteBack, AMissingFileIsNotCreated)
{
    LogCapture log;
    ConfigIni ini;
    ini.LoadIni("setting", false, false);
    // The result is true even though nothing reached the disk, so callers learn of the failed
    // write only from the log.
    EXPECT_TRUE(ini.SetString("A", "k", "1"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ini file is not exist " + m_Scope.Path() + "setting.txt"));
    EXPECT_FALSE(std::filesystem::exists(m_Scope.Path() + "setting.txt"));
    EXPECT_EQ(ini.GetString("A", "k", "d"), "1"); // kept in memory
}

TEST_F(ConfigIniWriteBack, AWrittenFileReadsBackTheSame)
{
    std::string after = Rewrite("[Language]\nLanguageType=0\n[Channel]\nChannelId=1", [](ConfigIni& ini) {
        ini.SetString("Language", "LanguageType", "1");
        ini.SetString("Channel", "Extra", "x");
    });
    // A second object reads from disk, so the values can't come from the memory of the one that
    // wrote them. Extra was stored as EXTRA and is still found, because this load ignores case
    // too.
    ConfigIni again;
    again.LoadIni("setting", false, false);
    EXPECT_EQ(again.GetInt("Language", "LanguageType", 0), 1);
    EXPECT_EQ(again.GetString("Channel", "Extra", ""), "x");
    EXPECT_EQ(again.GetInt("Channel", "ChannelId", 0), 1);
    EXPECT_EQ(after, "[Language]\nLanguageType=1\n[Channel]\nChannelId=1\nEXTRA=x");
}
