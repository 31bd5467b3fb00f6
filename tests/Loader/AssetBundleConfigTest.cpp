/*
 * Checks a manifest that groups asset names by section, kind and depth, together with its text
 * form. The parsing tests turn text into a config with Parse and flatten depth maps with Names, so
 * that contents and order compare as plain strings, while a log capture shows what was refused.
 * The last test sends a manifest through a real folder and the shared TextLoader.
 */
#include "Engine/Log.h"
#include "Loader/AssetBundleConfig.h"
#include "Loader/TextLoader.h"
#include "Support/PackFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace Kestrola::Vexo;
using Engine::LogCapture;
using Engine::LogLevel;
using Loader::AssetBundleConfig;
using Loader::AssetBundleType;

namespace {

// Views the characters as bytes without copying them; text outlives the ParseConfig call, so the
// span stays valid for as long as it is used here.
AssetBundleConfig Parse(const std::string& text)
{
    AssetBundleConfig config;
    config.ParseConfig(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    return config;
}

// "name@depth" for every pack of a depth map, depths ascending.
std::vector<std::string> Names(const AssetBundleConfig::DepthMap* depths)
{
    std::vector<std::string> out;
    // A null map and an empty one both give an empty list, so a test that must tell them apart
    // looks at the pointer itself.
    if (!depths)
        return out;
    for (const auto& [depth, assets] : *depths)
        for (const auto& asset : assets)
            out.push_back(asset.AssetName + "@" + std::to_string(depth));
    return out;
}

using Strings = std::vector<std::string>;

} // namespace

TEST(AssetBundleConfig, WritesTheTextFormat)
{
    AssetBundleConfig config;
    config.AddConfig("main", AssetBundleType::UI, "common", 0);
    config.AddConfig("main", AssetBundleType::Texture, "a", 1);
    config.AddConfig("main", AssetBundleType::Texture, "b", 1);
    config.AddConfig("empty", AssetBundleType::Sound, "x", 2);
    config.ClearSection("empty");
    config.AddConfig("second", AssetBundleType::Xml, "lang", -3);
    // Each entry is written as depth=name with a comma after it, and a semicolon closes each kind.
    // Texture comes before UI although it was added later, and the cleared section leaves no
    // trace.
    EXPECT_EQ(config.WriteConfig(), "[main]\n\tTexture:1=a,1=b,;UI:0=common,;\n[second]\n\tXml:-3=lang,;\n");
}

TEST(AssetBundleConfig, ParseOfWriteGivesTheSameManifest)
{
    AssetBundleConfig config;
    config.AddConfig("home", AssetBundleType::UI, "package_home", 1);
    config.AddConfig("home", AssetBundleType::UI, "package_common", 0);
    config.AddConfig("home", AssetBundleType::Sound, "click", 0);
    config.AddConfig("home", AssetBundleType::Xml, "cn text", 4);
    // These names would break a parser that ended the section name at the first closing bracket or
    // split the entry at its last colon.
    config.AddConfig("[odd] name", AssetBundleType::Template, "fog:dark", -7);
    config.AddConfig("map", AssetBundleType::Atlas, "atlas", 2147483647);
    // Written as a difference because 2147483648 does not fit an int. Both ends of the int range
    // have to survive the way through the text.
    config.AddConfig("map", AssetBundleType::Texture, "sea", -2147483647 - 1);
    config.AddConfig("map", AssetBundleType::Atlas, "atlas2", 2147483647);

    const std::string text = config.WriteConfig();
    AssetBundleConfig back = Parse(text);
    EXPECT_TRUE(back == config) << text;
    EXPECT_EQ(back.WriteConfig(), text);
    EXPECT_EQ(back.SectionNames(), (Strings{"home", "[odd] name", "map"}));
}

TEST(AssetBundleConfig, ParsesSectionsKindsAndEntries)
{
    LogCapture log;
    // The text mixes what the parser has to put up with: a line before the first section,
    // indentation, a CRLF ending, spaces around entries, a missing last comma, a section opened
    // twice, kinds without entries and an unknown kind. None of this may be logged.
    auto config = Parse("ignored=1\n"
                        "  [ui]\r\n"
                        "\tUI:1 = home , 0=common,;Sound:0=click\t\n"
                        "[tex]\n"
                        "Texture:2=b,1=a;\n"
                        "[ui]\n"
                        "UI:1=more\n"
                        "ScriptDLL:0=code\n"
                        "Script:0=plain,;UI:;Atlas:\n"
                        "Unknown:0=skipped\n");
    EXPECT_EQ(config.SectionNames(), (Strings{"ui", "tex"}));
    // The second [ui] block adds to the first instead of replacing it, so "more" follows "home" at
    // depth 1.
    EXPECT_EQ(Names(config.GetConfig("ui", AssetBundleType::UI)), (Strings{"common@0", "home@1", "more@1"}));
    EXPECT_EQ(Names(config.GetConfig("ui", AssetBundleType::Sound)), (Strings{"click@0"}));
    // Kinds are tried in value order: "ScriptDLL" is taken as Script.
    EXPECT_EQ(Names(config.GetConfig("ui", AssetBundleType::Script)), (Strings{"code@0", "plain@0"}));
    // A known section without packs of a kind gives an empty map, while an unknown section or the
    // kind Max gives null. Callers may only skip the null check when both are known to be valid.
    EXPECT_TRUE(config.GetConfig("ui", AssetBundleType::ScriptDLL)->empty());
    EXPECT_TRUE(config.GetConfig("ui", AssetBundleType::Atlas)->empty());
    EXPECT_EQ(Names(config.GetConfig("tex", AssetBundleType::Texture)), (Strings{"a@1", "b@2"}));
    EXPECT_EQ(config.GetConfig("nothing", AssetBundleType::UI), nullptr);
    EXPECT_EQ(config.GetConfig("ui", AssetBundleType::Max), nullptr);
    EXPECT_TRUE(log.Lines().empty());

    // The text supplies only the name, kind and depth, so the remaining fields stay empty.
    const auto& entry = config.GetConfig("ui", AssetBundleType::Sound)->at(0).front();
    EXPECT_EQ(entry.AssetType, AssetBundleType::Sound);
    EXPECT_EQ(entry.AssetPath, "");
    EXPECT_EQ(entry.AssetSuffix, "");
    EXPECT_FALSE(entry.IsLeaf);
    EXPECT_TRUE(entry.ParentNodeSet.empty());
}

TEST(AssetBundleConfig, MergedSectionPutsLowerKindsFirstWithinADepth)
{
    auto config = Parse("[s]\nXml:0=x;UI:1=u,0=u0;Texture:1=t,0=t0;\n");
    auto merged = config.GetConfig("s");
    ASSERT_TRUE(merged);
    // Depth decides before kind: the three packs of depth 0 precede both packs of depth 1. Within
    // a depth the order is Texture, UI, Xml, although the text lists Xml first.
    EXPECT_EQ(Names(&*merged), (Strings{"t0@0", "u0@0", "x@0", "t@1", "u@1"}));
    // Building the merged map must leave the maps of the single kinds as they were.
    EXPECT_EQ(Names(config.GetConfig("s", AssetBundleType::UI)), (Strings{"u0@0", "u@1"}));
    EXPECT_FALSE(config.GetConfig("other"));
}

TEST(AssetBundleConfig, BadEntriesAreLoggedAndSkipped)
{
    // The expected packs are those of kind UI, as name@depth. A null error or warning means that
    // nothing may be logged at that level.
    struct Case {
        const char* line;
        Strings packs;
        const char* error;
        const char* warning;
    };
    // An entry without a depth, without a name or with a second equals sign is dropped, and the
    // error quotes the whole text of its kind; "UI:1=a=b,2=c" keeps only c@2. A depth that is
    // empty, no number or too large for an int becomes 0 with a warning, and the pack is kept.
    const Case cases[] = {
        {"UI:nodepth", {}, "Load assetBundle error,UI:nodepth", nullptr},
        {"UI:1=", {}, "Load assetBundle error,UI:1=", nullptr},
        {"UI:1=a=b,2=c", {"c@2"}, "Load assetBundle error,UI:1=a=b,2=c", nullptr},
        {"UI:x=a", {"a@0"}, nullptr, "Load uiconfig filed warning, Invailde asset index,a"},
        {"UI:=a", {"a@0"}, nullptr, "Load uiconfig filed warning, Invailde asset index,a"},
        {"UI:99999999999=big", {"big@0"}, nullptr, "Load uiconfig filed warning, Invailde asset index,big"},
        {"UI:+5=plus,-5=minus", {"minus@-5", "plus@5"}, nullptr, nullptr},
        {"no colon;UI:1=ok", {"ok@1"}, "Load assetBundle error,no colon", nullptr},
    };
    for (const auto& c : cases) {
        LogCapture log;
        auto config = Parse(std::string("[s]\n") + c.line + "\n");
        EXPECT_EQ(Names(config.GetConfig("s", AssetBundleType::UI)), c.packs) << c.line;
        if (c.error) {
            EXPECT_TRUE(log.Contains(LogLevel::Error, c.error)) << c.line;
        }
        if (c.warning) {
            EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning)) << c.line;
        }
        // Counting the lines also catches messages that the case does not expect.
        EXPECT_EQ(log.Lines().size(), (c.error ? 1u : 0u) + (c.warning ? 1u : 0u)) << c.line;
    }
}

TEST(AssetBundleConfig, OutsizedManifestsAreBounded)
{
    {
        LogCapture log;
        // The padding alone reaches the limit, and the 11 bytes before it exceed it. The manifest
        // is refused as a whole rather than cut off, so even the valid section is absent.
        auto config = Parse("[s]\nUI:0=a\n" + std::string(AssetBundleConfig::kMaxManifestBytes, ' '));
        EXPECT_TRUE(config.SectionNames().empty());
        EXPECT_TRUE(log.ContainsPrefix(LogLevel::Error, "AssetBundleConfig manifest too large, skipped"));
    }
    {
        std::ostringstream text;
        // The names start at s0, so with a limit of 1024 the sections s0 to s1023 are kept and
        // s1024 is the first one refused, as the message says.
        for (size_t i = 0; i < AssetBundleConfig::kMaxSections + 5; ++i)
            text << "[s" << i << "]\nUI:0=a\n";
        LogCapture log;
        auto config = Parse(text.str());
        EXPECT_EQ(config.SectionNames().size(), AssetBundleConfig::kMaxSections);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "AssetBundleConfig too many sections, the rest skipped from : s1024"));
    }
    {
        std::ostringstream text;
        text << "[s]\nUI:";
        // The entries are all alike and still count one by one, since repeated names are not
        // merged. The limit covers the whole manifest: once s has used it up, section t does not
        // even appear.
        for (size_t i = 0; i < AssetBundleConfig::kMaxEntries + 5; ++i)
            text << "0=a,";
        text << "\n[t]\nUI:0=b\n";
        LogCapture log;
        auto config = Parse(text.str());
        EXPECT_EQ(config.GetConfig("s", AssetBundleType::UI)->at(0).size(), AssetBundleConfig::kMaxEntries);
        EXPECT_EQ(config.SectionNames(), (Strings{"s"}));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "AssetBundleConfig too many entries, the rest skipped after 65536"));
    }
}

TEST(AssetBundleConfig, SavesAndLoadsThroughTheTextLoader)
{
    Testing::PackFolder folder;
    AssetBundleConfig config;
    config.AddConfig("ui", AssetBundleType::UI, "package_common", 0);
    config.AddConfig("ui", AssetBundleType::Texture, "atlas", 1);
    // The file exists beforehand, so the comparison after loading would fail if saving appended to
    // it.
    folder.WriteFile("manifest.txt", "stale text that must go");
    ASSERT_TRUE(config.SaveConfig(folder.Path() + "manifest.txt"));

    // The TextLoader is shared by the whole process, so its folder is remembered here and put back
    // below. Otherwise later users would go on reading from this test's folder.
    auto& text = Loader::TextLoader::Instance();
    const std::string before = text.m_strBundlePath;
    text.InitTextLoader(folder.Path());
    AssetBundleConfig loaded;
    // The name is given without the .txt that the file on disk carries.
    loaded.LoadConfig("manifest");
    EXPECT_TRUE(loaded == config);
    EXPECT_EQ(text.GetBuffer("manifest"), nullptr); // read, parsed and let go

    LogCapture log;
    AssetBundleConfig missing;
    missing.LoadConfig("absent");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "UI config file load failed, file buffer can not be null. "));
    EXPECT_TRUE(missing.SectionNames().empty());
    text.UnloadText("absent");
    EXPECT_TRUE(log.ContainsPrefix(LogLevel::Error, "TextLoader UnloadText, m_dicTxtAssetPack not ContainsKey"));
    text.InitTextLoader(before);

    // The parent folder does not exist, and the caller learns of the failure from the return
    // value.
    EXPECT_FALSE(config.SaveConfig(folder.Path() + "no/such/folder/manifest.txt"));
}
