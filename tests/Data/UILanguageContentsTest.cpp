/*
 * Checks that a UI language file is kept as one unparsed text, line breaks and tags included, from
 * the end of its load until ReleaseContents. A file that is not there logs an error and leaves no
 * content.
 */
#include "Data/UILanguageContents.h"
#include "Engine/Log.h"
#include "Loader/TextLoader.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;
using Data::UILanguageContents;

TEST(UILanguageContentsTest, KeepsTheWholeTextUntilReleased)
{
    Testing::TempFolder folder;
    folder.WriteFile("ui_cn.xml", "<texts>\n<t>一</t>\n</texts>");
    auto& loader = Loader::TextLoader::Instance();
    std::string before = loader.m_strBundlePath;
    loader.InitTextLoader(folder.Path());
    Engine::Task task = UILanguageContents::LoadUILanguageSync("ui_cn");
    // The body is empty because Step itself moves the load forward.
    while (task.Step()) {
    }
    ASSERT_TRUE(UILanguageContents::CurUILanguageContent().has_value());
    EXPECT_EQ(*UILanguageContents::CurUILanguageContent(), "<texts>\n<t>一</t>\n</texts>");
    UILanguageContents::ReleaseContents();
    EXPECT_FALSE(UILanguageContents::CurUILanguageContent().has_value());

    Engine::LogCapture log;
    // Starts after the release, so the missing value checked below cannot be confused with the
    // first text.
    Engine::Task missing = UILanguageContents::LoadUILanguageSync("none");
    while (missing.Step()) {
    }
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "SystemTips file load failed, file buffer can not be null."));
    EXPECT_FALSE(UILanguageContents::CurUILanguageContent().has_value());
    loader.InitTextLoader(before);
}
