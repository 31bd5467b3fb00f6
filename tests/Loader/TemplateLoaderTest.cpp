/*
 * Loads a template pack twice, once with a callback and once as a stepwise task, and shows that
 * the two loads count as two users of one pack. The object taken out stays usable until the last
 * user unloads.
 */
#include "Common/GameFunc.h"
#include "Loader/TemplateLoader.h"
#include "Support/PackFolder.h"
#include "Support/RunnerFrames.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;
using Common::GameFunc;
using Loader::TemplateLoader;

TEST(TemplateLoader, ReadsTemplatesFromTheResourceRootAndCountsTheirUsers)
{
    Testing::PackFolder folder;
    folder.WritePack("Templates/fog_dark.template", {{"fog_dark", "dark"}, {"fog_mesh", "mesh"}});
    const std::string before = GameFunc::s_strBundlePath;
    // Set before InitTemplateLoader, which derives the Templates/ folder from this path.
    GameFunc::s_strBundlePath = folder.Path();
    Testing::RunnerFrames frames;
    TemplateLoader templates;
    templates.InitTemplateLoader();
    EXPECT_EQ(templates.Loader().AssetDir(), folder.Path() + "Templates/");

    std::vector<std::string> calls;
    Loader::AssetLoader::AssetCallback callBack = [&](std::string name) { calls.push_back(name); };
    templates.LoadTemplateAsync("fog_dark", callBack);
    Engine::Task sync = templates.LoadTemplateSync("fog_dark");
    EXPECT_FALSE(sync.Step());
    auto fog = templates.GetTemplate("fog_dark");
    ASSERT_NE(fog, nullptr);
    EXPECT_EQ(fog->Name(), "fog_dark") << "the first object of the pack";
    frames.Step();
    EXPECT_EQ(calls, std::vector<std::string>{"fog_dark"});

    // Two loads were made, so this drops the first user and returns false; the next call drops the
    // last one and returns true.
    EXPECT_FALSE(templates.UnloadTemplate("fog_dark", callBack));
    EXPECT_TRUE(templates.UnloadTemplate("fog_dark"));
    EXPECT_EQ(templates.GetTemplate("fog_dark"), nullptr);
    // The test still holds the object, but unloading the pack empties it all the same.
    EXPECT_FALSE(fog->IsLoaded());
    GameFunc::s_strBundlePath = before;
}
