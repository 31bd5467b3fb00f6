/*
 * Checks settings files in which each line is enciphered on its own. LoadIni with its third
 * argument true deciphers line by line, lookups work on the plain text, and a setter enciphers the
 * lines again when it writes the file. Lines that can't be deciphered hold no settings but must
 * survive the rewrite exactly as they were.
 */
#include "Data/ConfigIni.h"

#include "Common/CryptConvert.h"
#include "Engine/Log.h"
#include "Support/TextFolderScope.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace Kestrola::Vexo;
using Common::CryptConvert;
using Data::ConfigIni;
using Engine::LogCapture;
using Engine::LogLevel;
using Lines = std::vector<std::string>;

namespace {

class ConfigIniCipher : public ::testing::Test {
protected:
    // Lines are joined without a final newline, so the file holds exactly the lines given, and
    // FileLines returns the same list when nothing has changed.
    void Write(const Lines& fileLines)
    {
        std::string text;
        for (size_t i = 0; i < fileLines.size(); ++i)
            text += (i ? "\n" : "") + fileLines[i];
        m_Scope.Folder().WriteFile("setting.txt", text);
    }
    Lines FileLines() const
    {
        Lines lines;
        std::istringstream in(m_Scope.Folder().ReadFile("setting.txt"));
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    Testing::TextFolderScope m_Scope;
};

// Comparing file lines with E(...) works only because Encrypt gives the same output for the same
// text each time.
std::string E(const std::string& text) { return CryptConvert::Encrypt(text); }

} // namespace

TEST_F(ConfigIniCipher, EveryLineIsDecipheredAndWrittenEnciphered)
{
    Write({E("[Language]"), E("LanguageType = 1"), E("[Channel]"), E("ChannelId=2")});
    ConfigIni ini;
    ini.LoadIni("setting", false, true);
    EXPECT_EQ(ini.GetInt("Language", "LanguageType", 0), 1);
    EXPECT_EQ(ini.GetInt("Channel", "ChannelId", 0), 2);
    EXPECT_EQ(ini.OriginContent(), (Lines{"[Language]", "LanguageType = 1", "[Channel]", "ChannelId=2"}));
    ini.SetString("Language", "LanguageType", "0");
    // Only the value changes inside the line: the spaces around "=" are kept, and the other lines
    // encipher to what they were.
    EXPECT_EQ(FileLines(), (Lines{E("[Language]"), E("LanguageType = 0"), E("[Channel]"), E("ChannelId=2")}));
}

TEST_F(ConfigIniCipher, ALineThatDoesNotDecipherIsKeptLoggedAndIgnored)
{
    const std::string plain = "k=9";          // looks like a setting, but is not cipher text
    const std::string broken = E("j=1").substr(0, 12) + "x"; // not Base64 any more
    Write({E("[A]"), plain, "", E("k=1"), broken});
    LogCapture log;
    ConfigIni ini;
    ini.LoadIni("setting", false, true);
    std::string path = m_Scope.Path() + "setting.txt";
    for (int line : {2, 3, 5})
        EXPECT_TRUE(log.Contains(LogLevel::Error, "ini line can not be deciphered, kept unchanged: " + path +
                                                      " line " + std::to_string(line)))
            << line;
    EXPECT_EQ(ini.GetString("A", "k", "d"), "1");
    // This lookup finds no j and adds the line J=d in memory, which the next SetString then writes
    // out together with k.
    EXPECT_EQ(ini.GetString("A", "j", "d"), "d");
    ini.SetString("A", "k", "2");
    Lines after = FileLines();
    ASSERT_EQ(after.size(), 6u); // the default added for j, at the end of A
    EXPECT_EQ(CryptConvert::Decrypt(after[0]), "[A]");
    EXPECT_EQ(after[1], plain);
    EXPECT_EQ(after[2], "");
    EXPECT_EQ(CryptConvert::Decrypt(after[3]), "k=2");
    // The added line lands right after k, the last readable setting of the section, and so ahead
    // of the broken line.
    EXPECT_EQ(CryptConvert::Decrypt(after[4]), "J=d");
    EXPECT_EQ(after[5], broken);
}

TEST_F(ConfigIniCipher, APlainFileReadEncipheredLosesNothing)
{
    const Lines plain = {"[Language]", "LanguageType=1"};
    Write(plain);
    ConfigIni ini;
    ini.LoadIni("setting", false, true);
    // Neither line deciphers, so no section exists. The lookup adds [LANGUAGE] and LANGUAGETYPE=0
    // in memory, the setter below turns the 0 into 1, and the file ends up with two plain and two
    // enciphered lines.
    EXPECT_EQ(ini.GetInt("Language", "LanguageType", 0), 0);
    ini.SetString("Language", "LanguageType", "1");
    Lines after = FileLines();
    ASSERT_EQ(after.size(), 4u);
    EXPECT_EQ(after[0], plain[0]);
    EXPECT_EQ(after[1], plain[1]);
    EXPECT_EQ(CryptConvert::Decrypt(after[2]), "[LANGUAGE]");
    EXPECT_EQ(CryptConvert::Decrypt(after[3]), "LANGUAGETYPE=1");
}
