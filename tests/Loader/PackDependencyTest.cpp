/*
 * Joins a manifest with an AssetLoader to show how sections share packs. Loading a section adds a
 * user to each pack it lists, and releasing it goes through the same list again. A pack named by
 * two sections therefore stays until both have let it go.
 */
#include "Loader/AssetBundleConfig.h"
#include "Loader/AssetLoader.h"
#include "Support/PackFolder.h"
#include "Support/RunnerFrames.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;
using Loader::AssetBundleConfig;
using Loader::AssetLoader;

namespace {

// Loads a manifest section's packs, smaller depths first, each as one more user.
std::vector<std::string> LoadSection(AssetLoader& loader, const AssetBundleConfig& config, const std::string& section)
{
    std::vector<std::string> order;
    // The result is dereferenced without a check, so the section must exist. The map is copied and
    // does not depend on the returned object during the loop.
    const auto depths = *config.GetConfig(section);
    for (const auto& [depth, packs] : depths) {
        for (const auto& pack : packs) {
            loader.LoadAssetAsync(pack.AssetName, Loader::AssetExtension(pack.AssetType), false, {});
            order.push_back(pack.AssetName);
        }
    }
    return order;
}

// Goes through the packs in loading order, smaller depths first. A true in the result marks a pack
// that lost its last user.
std::vector<bool> ReleaseSection(AssetLoader& loader, const AssetBundleConfig& config, const std::string& section)
{
    std::vector<bool> released;
    const auto depths = *config.GetConfig(section);
    for (const auto& [depth, packs] : depths)
        for (const auto& pack : packs)
            released.push_back(loader.ReleaseAsset(pack.AssetName));
    return released;
}

} // namespace

TEST(PackDependency, ASharedDependencyStaysUntilItsLastDependentIsReleased)
{
    Testing::PackFolder folder;
    for (const char* name : {"common", "home", "map"})
        folder.WritePack(std::string(name) + ".ui", {{name, name}});
    folder.WritePack("click.sound", {{"click", "click"}});
    // Both sections list common at depth 0, so it is asked for first in each and ends up with two
    // users.
    const std::string manifest = "[home]\n\tUI:1=home,0=common,;\n[map]\n\tSound:1=click,;UI:0=common,1=map,;\n";
    AssetBundleConfig config;
    config.ParseConfig(std::span(reinterpret_cast<const uint8_t*>(manifest.data()), manifest.size()));

    Testing::RunnerFrames frames;
    AssetLoader loader;
    loader.InitLoader("DependencyLoader", folder.Path());
    EXPECT_EQ(LoadSection(loader, config, "home"), (std::vector<std::string>{"common", "home"}));
    // Depth puts common first although the text lists it after click. At depth 1 the Sound pack
    // comes before the UI pack.
    EXPECT_EQ(LoadSection(loader, config, "map"), (std::vector<std::string>{"common", "click", "map"}));
    frames.Step();
    EXPECT_EQ(loader.GetAssetPack("common")->RefCount(), 2);
    EXPECT_NE(loader.GetMainAsset("click"), nullptr);

    // common falls from two users to one and stays, while home loses its only user and goes.
    EXPECT_EQ(ReleaseSection(loader, config, "home"), (std::vector<bool>{false, true}));
    EXPECT_TRUE(loader.IsRegistered("common"));
    EXPECT_FALSE(loader.IsRegistered("home"));
    EXPECT_NE(loader.GetMainAsset("common"), nullptr);

    // Now map held the last use of common, so all three packs go.
    EXPECT_EQ(ReleaseSection(loader, config, "map"), (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(loader.IsRegistered("common"));
}
