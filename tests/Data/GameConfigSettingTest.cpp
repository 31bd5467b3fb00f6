/*
 * Checks the game's static settings reader against a setting.txt that each test writes into its
 * own folder. A value is read from disk once, then served from memory until Reset, so a test that
 * rewrites the file has to call Reset before the new text counts. The cases cover parsing,
 * defaults, caching, writing the language back and a missing privacy link.
 */
#include "Data/Setting/GameConfigSetting.h"

#include "Engine/Log.h"
#include "Support/TextFolderScope.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;
using Common::ChannelType;
using Common::LanguageType;
using Data::Setting::GameConfigSetting;

namespace {

// The settings are static and would leak from one test to the next, so they are reset on both
// sides. The folder scope is a member: it exists before SetUp and is destroyed after TearDown.
class GameConfigSettingTest : public ::testing::Test {
protected:
    void SetUp() override { GameConfigSetting::Reset(); }
    void TearDown() override { GameConfigSetting::Reset(); }
    Testing::TextFolderScope m_Scope;
};

} // namespace

TEST_F(GameConfigSettingTest, ReadsLanguageAndChannel)
{
    // One key has spaces around its equals sign and the other has none; both forms must parse.
    m_Scope.Folder().WriteFile("setting.txt", "[Channel]\nChannelId = 2\n[Language]\nLanguageType=1");
    EXPECT_EQ(GameConfigSetting::CurChannelType(), ChannelType::Haoyou);
    EXPECT_EQ(GameConfigSetting::CurLanguageType(), LanguageType::EN);
}

TEST_F(GameConfigSettingTest, DefaultsWhenTheFileIsMissing)
{
    Engine::LogCapture log;
    EXPECT_EQ(GameConfigSetting::CurLanguageType(), LanguageType::CN);
    EXPECT_EQ(GameConfigSetting::CurChannelType(), ChannelType::Taptap);
    // Two getters ran but one error is logged, so a failed read also counts as the one read until
    // Reset.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "SystemTips file load failed, file buffer can not be null."), 1u);
}

TEST_F(GameConfigSettingTest, ReadOnceUntilReset)
{
    m_Scope.Folder().WriteFile("setting.txt", "[Channel]\nChannelId=2");
    EXPECT_EQ(GameConfigSetting::CurChannelType(), ChannelType::Haoyou);
    m_Scope.Folder().WriteFile("setting.txt", "[Channel]\nChannelId=1");
    EXPECT_EQ(GameConfigSetting::CurChannelType(), ChannelType::Haoyou);
    GameConfigSetting::Reset();
    EXPECT_EQ(GameConfigSetting::CurChannelType(), ChannelType::Taptap);
}

TEST_F(GameConfigSettingTest, SettingTheLanguageWritesItBack)
{
    m_Scope.Folder().WriteFile("setting.txt", "[Language]\nLanguageType=0\n[Channel]\nChannelId=1");
    GameConfigSetting::SetCurLanguageType(LanguageType::EN);
    EXPECT_EQ(GameConfigSetting::CurLanguageType(), LanguageType::EN);
    // Only the digit changes: section order, the other section and the absent final newline stay
    // as they were.
    EXPECT_EQ(m_Scope.Folder().ReadFile("setting.txt"), "[Language]\nLanguageType=1\n[Channel]\nChannelId=1");
    // Dropping the cached value makes the next getter prove that EN reached the file.
    GameConfigSetting::Reset();
    EXPECT_EQ(GameConfigSetting::CurLanguageType(), LanguageType::EN);
}

TEST_F(GameConfigSettingTest, ReadsThePrivacyAddressEmptyWithoutOne)
{
    m_Scope.Folder().WriteFile("setting.txt", "[Link]\nPrivacyUrl=https://example.org/privacy\n");
    EXPECT_EQ(GameConfigSetting::PrivacyUrl(), "https://example.org/privacy");
    GameConfigSetting::Reset();
    m_Scope.Folder().WriteFile("setting.txt", "[Channel]\nChannelId=1");
    EXPECT_EQ(GameConfigSetting::PrivacyUrl(), "");
}
