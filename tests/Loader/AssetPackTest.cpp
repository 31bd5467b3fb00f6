/*
 * Takes single packs through their states by stepping the load task directly, without a loader or
 * a runner. The first step starts the request and the second finishes the pack, after which its
 * objects can be taken out until it is released. Step returns true as long as the task has more to
 * do.
 */
#include "Loader/AssetPack.h"
#include "Support/PackFolder.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;
using Loader::AssetPack;
using Loader::AssetState;

TEST(AssetPack, StartsWithItsUsersAndNames)
{
    AssetPack shared("common", "ui", false);
    EXPECT_EQ(shared.FullName(), "common.ui");
    EXPECT_EQ(shared.Name(), "common");
    // A shared pack counts its creator as the first user, while a resident one starts with none.
    EXPECT_EQ(shared.RefCount(), 1);
    EXPECT_EQ(shared.State(), AssetState::Waitting);
    AssetPack resident("shaders_all", "shader", true);
    EXPECT_EQ(resident.RefCount(), 0);
    EXPECT_TRUE(resident.IsResident());
}

TEST(AssetPack, GoesThroughLoadingFinishAndRelease)
{
    Testing::PackFolder folder;
    folder.WritePack("p.ui", {{"main", "M"}});
    AssetPack pack("p", "ui", false);
    pack.ReleaseAsset(true);
    EXPECT_EQ(pack.State(), AssetState::Waitting) << "only a finished pack is released";

    Engine::Task load = pack.LoadAsset(folder.Path());
    EXPECT_TRUE(load.Step());
    EXPECT_EQ(pack.State(), AssetState::LocalLoading);
    // GetMainAsset does not finish a pending request itself; that is left to the next step or to
    // AssetReady.
    EXPECT_EQ(pack.GetMainAsset(), nullptr);
    EXPECT_FALSE(load.Step());
    EXPECT_EQ(pack.State(), AssetState::Finish);
    EXPECT_TRUE(pack.AssetReady());
    auto main = pack.GetMainAsset();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->Name(), "main");

    pack.ReleaseAsset(false);
    EXPECT_EQ(pack.State(), AssetState::HasRelease);
    EXPECT_FALSE(pack.AssetReady());
    EXPECT_EQ(pack.GetAssetBundle(), nullptr);
    EXPECT_FALSE(main->IsLoaded()) << "the main object is unloaded with the pack";
}

TEST(AssetPack, AssetReadyTakesAFinishedRequestOver)
{
    Testing::PackFolder folder;
    folder.WritePack("p.ui", {{"main", "M"}});
    AssetPack pack("p", "ui", false);
    // A folder already carrying the scheme is used as it is.
    Engine::Task load = pack.LoadAsset("file://" + folder.Path());
    EXPECT_TRUE(load.Step());
    // AssetReady is more than a query: it finishes the pack from the completed request, so the
    // bundle is there before the task's second step. That step then only ends the task.
    EXPECT_TRUE(pack.AssetReady());
    EXPECT_NE(pack.GetAssetBundle(), nullptr);
    EXPECT_FALSE(load.Step());
    EXPECT_EQ(pack.State(), AssetState::Finish);
    EXPECT_NE(pack.GetMainAsset(), nullptr);
}
