#include "Common/GameFunc.h"
#include "Engine/Log.h"
#include "Loader/UIPackageLoader.h"
#include "Support/PackFolder.h"
#include "Support/RunnerFrames.h"
#include "Toolkit/Packages.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;
using Common::GameFunc;
using Engine::LogCapture;
using Engine::LogLevel;
using Loader::UIPackageLoader;
using Toolkit::Packages;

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
        m_Folder.WritePack("UIs/package_broken.ui", {{"package_broken", "{ not json"}});
        m_UI.InitUILoader();
    }
    void TearDown() override
    {
        Packages::Remove("package_common");
        GameFunc::s_strBundlePath = m_Before;
    }

    Testing::PackFolder m_Folder;
    Testing::RunnerFrames m_Frames;
    UIPackageLoader m_UI;
    std::string m_Before;
};

} // namespace

TEST_F(UIPackageLoaderTest, RegistersTheLoadedPackageWithTheToolkit)
{
    EXPECT_EQ(m_UI.Loader().AssetDir(), m_Folder.Path() + "UIs/");
    EXPECT_EQ(m_UI.GetUIAB("package_common"), nullptr) << "not loaded yet";

    Engine::Task load = m_UI.LoadUISync("package_common");
    EXPECT_FALSE(load.Step());
    auto package = m_UI.GetUIAB("package_common");
    ASSERT_NE(package, nullptr);
    EXPECT_EQ(Packages::Get("package_common"), package);
    EXPECT_TRUE(package->HasItem("Main"));

    m_UI.UnloadUIPackage("package_common");
    EXPECT_FALSE(m_UI.Loader().IsRegistered("package_common"));
    EXPECT_EQ(Packages::Get("package_common"), nullptr);
}

TEST_F(UIPackageLoaderTest, UnloadTakesTheToolkitPackageAwayWhileOtherUsersKeepThePack)
{
    std::vector<std::string> calls;
    Loader::AssetLoader::AssetCallback callBack = [&](std::string name) { calls.push_back(name); };
    m_UI.LoadUIAsync("package_common", callBack);
    m_UI.LoadUIAsync("package_common", {});
    m_Frames.Step();
    EXPECT_EQ(calls, std::vector<std::string>{"package_common"});
    ASSERT_NE(m_UI.GetUIAB("package_common"), nullptr);

    m_UI.UnloadUIPackage("package_common", callBack);
    EXPECT_TRUE(m_UI.Loader().IsRegistered("package_common"));
    EXPECT_EQ(Packages::Get("package_common"), nullptr);
    // The pack is still loaded, so the package can be registered again at once.
    EXPECT_NE(m_UI.GetUIAB("package_common"), nullptr);
    m_UI.UnloadUIPackage("package_common");
    EXPECT_FALSE(m_UI.Loader().IsRegistered("package_common"));
}

TEST_F(UIPackageLoaderTest, APackageTheToolkitRejectsGivesNone)
{
    m_UI.LoadUIAsync("package_broken", {});
    m_Frames.Step();
    LogCapture log;
    EXPECT_EQ(m_UI.GetUIAB("package_broken"), nullptr);
    EXPECT_TRUE(log.ContainsPrefix(LogLevel::Error, "UI package rejected: " + m_Folder.Path() + "UIs/package_broken.ui"));
    EXPECT_EQ(Packages::Get("package_broken"), nullptr);
    m_UI.UnloadUIPackage("package_broken");
}
