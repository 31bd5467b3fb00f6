/*
 * Checks how the player's volume and mute settings are read from text, written back and kept in a
 * folder. Parse takes a text whole or refuses it with a reason, and Format must give text that
 * Parse reads back as equal settings. Load and Save carry the same rules to disk: what cannot be
 * used gives the defaults, and a damaged file is moved aside so that a later save does not destroy
 * it. The disk cases work in temporary folders and catch the log to check the warnings.
 */
#include "Data/Setting/UserSettings.h"
#include "Engine/Log.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace Kestrola::Vexo;
using Data::Setting::UserSettings;

namespace {

// Goes through the setters, which clamp, so an expected value must lie within 0 to MaxVolume to
// come out as given.
UserSettings Made(int volume, bool muted)
{
    UserSettings s;
    s.SetVolume(volume);
    s.SetMuted(muted);
    return s;
}

struct Good {
    const char* text;
    int volume;
    bool muted;
};

// The text is a std::string because one case holds a NUL in the middle, where a const char* would
// end early.
struct Bad {
    std::string text;
    const char* reason;
};

} // namespace

TEST(UserSettings, ReadsWholeFiles)
{
    // Keys left out keep their defaults, and the last line needs no line break. Leading zeros are
    // decimal: "055" is 55, not the octal 45.
    const Good cases[] = {
        {"", UserSettings::DefaultVolume, false},
        {"# only a comment\n\n", UserSettings::DefaultVolume, false},
        {"volume=0\nmute=1\n", 0, true},
        {"mute=0\r\nvolume=100\r\n", 100, false},
        {"  volume = 7  \nmute= 1", 7, true},
        {"volume=055", 55, false},
    };
    for (const auto& c : cases) {
        std::string error;
        auto read = UserSettings::Parse(c.text, error);
        ASSERT_TRUE(read) << c.text << ": " << error;
        EXPECT_EQ(*read, Made(c.volume, c.muted)) << c.text;
    }
}

TEST(UserSettings, RefusesAFileThatDoesNotReadWhole)
{
    // The reason quotes the value as written, so "00" is refused although it equals 0. The last
    // text would be a mere comment if it were shorter: its length alone refuses it.
    const Bad cases[] = {
        {"volume=40\nloudness=3\n", "line 2: unknown key \"loudness\""},
        {"volume=40\nvolume=50\n", "line 2: \"volume\" given twice"},
        {"volume=101\n", "line 1: \"volume\" cannot be 101"},
        {"volume=-1\n", "line 1: \"volume\" cannot be -1"},
        {"volume=1000\n", "line 1: \"volume\" cannot be 1000"},
        {"volume=\n", "line 1: \"volume\" cannot be "},
        {"mute=2\n", "line 1: \"mute\" cannot be 2"},
        {"mute=00\n", "line 1: \"mute\" cannot be 00"},
        {"mute yes\n", "line 1: no \"=\""},
        {std::string("volume=4\0", 9) + "0\n", "line 1: not plain text"},
        {"\xEF\xBB\xBFvolume=40\n", "line 1: not plain text"},
        {std::string(UserSettings::MaxBytes + 1, '#'), "longer than 4096 bytes"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(UserSettings::Parse(c.text, error)) << c.text;
        EXPECT_EQ(error, c.reason) << c.text;
    }
}

TEST(UserSettings, WhatIsWrittenReadsBackTheSame)
{
    for (const auto& settings : {Made(0, true), Made(40, false), Made(100, true)}) {
        std::string error;
        auto read = UserSettings::Parse(settings.Format(), error);
        ASSERT_TRUE(read) << error;
        EXPECT_EQ(*read, settings);
    }
    // The setters clamp where Parse refuses: 250 set here becomes MaxVolume, while "volume=101" in
    // a file is an error.
    UserSettings clamped;
    clamped.SetVolume(250);
    EXPECT_EQ(clamped.Volume(), UserSettings::MaxVolume);
    clamped.SetVolume(-5);
    EXPECT_EQ(clamped.Volume(), 0);
}

TEST(UserSettings, SavedInItsFolderAndLoadedFromIt)
{
    Testing::TempFolder temp;
    // Two levels that do not exist yet, so Save has to create the whole path.
    const std::string folder = temp.Path() + "player/data";
    EXPECT_EQ(UserSettings::Load(folder), UserSettings{}); // no folder yet
    ASSERT_TRUE(Made(70, true).Save(folder));
    EXPECT_EQ(UserSettings::Load(folder), Made(70, true));
    // A trailing slash must name the same file; the count below would otherwise find a second one.
    ASSERT_TRUE(Made(20, false).Save(folder + "/"));
    EXPECT_EQ(UserSettings::Load(folder), Made(20, false));
    // Nothing but the file itself is left behind.
    size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder))
        ++files;
    EXPECT_EQ(files, 1u);
}

TEST(UserSettings, WithoutAFolderNothingIsReadOrWritten)
{
    EXPECT_EQ(UserSettings::Load(""), UserSettings{});
    // With no folder to write to, Save reports success, so a caller does not take it for a failed
    // write.
    EXPECT_TRUE(Made(10, true).Save(""));
}

TEST(UserSettings, ADamagedFileIsKeptAsideAndTheDefaultsUsed)
{
    // One text breaks a rule of the format, the other is longer than the 4096 bytes allowed. Both
    // must be kept aside byte for byte.
    for (const std::string& damaged : {std::string("volume=40\nvolume=41\n"), std::string(8000, 'v')}) {
        Testing::TempFolder temp;
        temp.WriteFile(UserSettings::FILE_NAME, damaged);
        Engine::LogCapture log;
        EXPECT_EQ(UserSettings::Load(temp.Path()), UserSettings{});
        EXPECT_TRUE(log.ContainsPrefix(Engine::LogLevel::Warning, "User settings " + temp.Path() + "settings.txt refused, "))
            << damaged.size();
        EXPECT_EQ(temp.ReadFile("settings.txt"), "<missing>");
        EXPECT_EQ(temp.ReadFile("settings.txt.damaged"), damaged);
        // The next save starts afresh beside the kept file.
        ASSERT_TRUE(Made(30, false).Save(temp.Path()));
        EXPECT_EQ(UserSettings::Load(temp.Path()), Made(30, false));
        EXPECT_EQ(temp.ReadFile("settings.txt.damaged"), damaged);
    }
}

TEST(UserSettings, AFolderInPlaceOfTheFileIsNotReadNorWrittenOver)
{
    Testing::TempFolder temp;
    std::filesystem::create_directories(temp.Path() + "settings.txt/inside");
    Engine::LogCapture log;
    EXPECT_EQ(UserSettings::Load(temp.Path()), UserSettings{});
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning,
                             "User settings " + temp.Path() + "settings.txt is a folder, not a file; the defaults are used"));
    // Save reports the failure and leaves the folder with its content in place. The capture began
    // before Load, so it holds the warnings of both calls.
    EXPECT_FALSE(Made(50, false).Save(temp.Path()));
    EXPECT_TRUE(std::filesystem::is_directory(temp.Path() + "settings.txt/inside"));
    EXPECT_TRUE(log.ContainsPrefix(Engine::LogLevel::Warning, "User settings cannot be written to "));
}
