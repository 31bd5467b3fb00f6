/*
 * Loads a UI package from a pack file and checks what the loader hands up: the text, the path it
 * came from, its folder and a lookup for other objects of the same pack. The fixture writes the
 * pack and redirects the global resource path for the length of a test. Users of a pack are
 * counted, and the package is there until the last of them unloads.
 */
#include "Common/GameFunc.h"
#include "Loader/UIPackageLoader.h"
#include "Support/PackFolder.h"
#include "Support/RunnerFrames.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;
using Common::GameFunc;
using Loader::UIPackageLoader;

namespace {

const char kCommon[] = R"({"format": "vexo-ui-package", "version": 1, "name": "package_common",
    "components": {"Main": {"children": [{"type": "graph", "name": "bg"}]}}})";

class UIPackageLoaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Before = GameFunc::s_strBundlePath;
        GameFunc::s_strBundlePath = m_Folder.Path();
        m_Folder.WritePack("UIs/package_common.ui", {{"package_common", kCommon}});
        // Has to follow the change of path, because the loader takes its UIs/ folder from it here.
        m_UI.InitUILoader();
    }
    void TearDown() override { GameFunc::s_strBundlePath = m_Before; }

    Testing::PackFolder m_Folder;
    Testing::RunnerFrames m_Frames;
    UIPackageLoader m_UI;
    std::string m_Before;
};

} // namespace

TEST_F(UIPackageLoaderTest, HandsUpTheLoadedPackageFileWithItsSourceAndFolder)
{
    EXPECT_EQ(m_UI.Loader().AssetDir(), m_Folder.Path() + "UIs/");
    // Asking before the load gives an empty result, as does asking after the last unload.
    EXPECT_FALSE(m_UI.GetUIAB("package_common")) << "not loaded yet";

    Engine::Task load = m_UI.LoadUISync("package_common");
    EXPECT_FALSE(load.Step());
    auto file = m_UI.GetUIAB("package_common");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->text, kCommon);
    EXPECT_EQ(file->source, m_Folder.Path() + "UIs/package_common.ui");
    EXPECT_EQ(file->folder, m_Folder.Path() + "UIs/");
    ASSERT_TRUE(file->packed);
    // The lookup itself is present even when the pack holds a single object; a name it does not
    // know gives null.
    EXPECT_EQ(file->packed("t_missing.svg"), nullptr) << "nothing else was packed";

    m_UI.UnloadUIPackage("package_common");
    EXPECT_FALSE(m_UI.Loader().IsRegistered("package_common"));
    EXPECT_FALSE(m_UI.GetUIAB("package_common"));
}

TEST_F(UIPackageLoaderTest, UnloadDropsOneUserOfThePack)
{
    std::vector<std::string> calls;
    Loader::AssetLoader::AssetCallback callBack = [&](std::string name) { calls.push_back(name); };
    m_UI.LoadUIAsync("package_common", callBack);
    // An empty callback still counts as a user, so the pack now has two although just one call is
    // recorded.
    m_UI.LoadUIAsync("package_common", {});
    m_Frames.Step();
    EXPECT_EQ(calls, std::vector<std::string>{"package_common"});
    ASSERT_TRUE(m_UI.GetUIAB("package_common"));

    // Drops the user with this callback and leaves one, so the pack stays registered until the
    // unload without a callback.
    m_UI.UnloadUIPackage("package_common", callBack);
    EXPECT_TRUE(m_UI.Loader().IsRegistered("package_common"));
    EXPECT_TRUE(m_UI.GetUIAB("package_common")) << "another user keeps the pack";
    m_UI.UnloadUIPackage("package_common");
    EXPECT_FALSE(m_UI.Loader().IsRegistered("package_common"));
}
