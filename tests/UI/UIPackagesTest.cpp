/*
 * Exercises the path of a UI package from a pack on disk to the toolkit's table. The loader brings
 * the pack in by name, then Register parses it into a toolkit package that Packages::Get can find.
 * Unload takes the toolkit package away at once and gives back one load, so the pack stays with
 * the loader until the loads are balanced. Register before a load, or on text the toolkit rejects,
 * yields null.
 */
#include "Engine/Log.h"
#include "Loader/UIPackageLoader.h"
#include "Support/UIScope.h"
#include "Toolkit/Packages.h"
#include "UI/UIPackages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Kestrola::Vexo;
using Engine::LogCapture;
using Engine::LogLevel;
using Loader::UIPackageLoader;
using Toolkit::Packages;
using UI::UIPackages;

namespace {

const char kCommon[] = R"({"format": "vexo-ui-package", "version": 1, "name": "package_common",
    "components": {"Main": {"children": [{"type": "graph", "name": "bg"}]}}})";

class UIPackagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        scope.WritePackage("package_common", kCommon);
        scope.WritePackage("package_broken", "{ not json");
    }
    // A negative result counts as a failed load. The assertion leaves this helper and not the
    // calling test, which is marked failed but runs on.
    void Load(const std::string& name) { ASSERT_GE(scope.RunToEnd(UIPackageLoader::Instance().LoadUISync(name)), 0); }

    Testing::UIScope scope;
};

} // namespace

TEST_F(UIPackagesTest, RegistersTheLoadedPackageWithTheToolkitAndUnloadTakesItAway)
{
    EXPECT_EQ(UIPackages::Register("package_common"), nullptr) << "not loaded yet";
    Load("package_common");
    auto package = UIPackages::Register("package_common");
    ASSERT_NE(package, nullptr);
    EXPECT_EQ(Packages::Get("package_common"), package);
    EXPECT_TRUE(package->HasItem("Main"));

    UIPackages::Unload("package_common");
    EXPECT_FALSE(UIPackageLoader::Instance().Loader().IsRegistered("package_common"));
    EXPECT_EQ(Packages::Get("package_common"), nullptr);
}

TEST_F(UIPackagesTest, UnloadTakesTheToolkitPackageAwayWhileOtherUsersKeepThePack)
{
    // Two loads stand for two users of the pack. The first Unload leaves one of them, the second
    // leaves none, and then the loader lets the pack go.
    Load("package_common");
    Load("package_common");
    ASSERT_NE(UIPackages::Register("package_common"), nullptr);
    UIPackages::Unload("package_common");
    EXPECT_TRUE(UIPackageLoader::Instance().Loader().IsRegistered("package_common"));
    EXPECT_EQ(Packages::Get("package_common"), nullptr);
    // The pack is still loaded, so the package can be registered again at once.
    EXPECT_NE(UIPackages::Register("package_common"), nullptr);
    UIPackages::Unload("package_common");
    EXPECT_FALSE(UIPackageLoader::Instance().Loader().IsRegistered("package_common"));
}

TEST_F(UIPackagesTest, APackageTheToolkitRejectsGivesNone)
{
    Load("package_broken");
    // The load of the malformed text has succeeded by now, so an error captured from here on
    // belongs to the registration.
    LogCapture log;
    EXPECT_EQ(UIPackages::Register("package_broken"), nullptr);
    EXPECT_TRUE(log.ContainsPrefix(LogLevel::Error, "UI package rejected: " + scope.Folder().Path() + "UIs/package_broken.ui"));
    EXPECT_EQ(Packages::Get("package_broken"), nullptr);
    // The load made above still stands although the registration failed, so it is given back.
    UIPackages::Unload("package_broken");
}
