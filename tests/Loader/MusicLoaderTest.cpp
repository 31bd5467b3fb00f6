/*
 * Checks that MusicLoader loads, hands out and releases sound packs through an AssetLoader.
 */
#include "Loader/MusicLoader.h"
#include "Support/PackFolder.h"
#include "Support/RunnerFrames.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;
using Loader::MusicLoader;

TEST(MusicLoader, LoadsSoundPacksFromItsFolder)
{
    Testing::PackFolder folder;
    folder.WritePack("Sounds/click.sound", {{"click", "pcm"}});
    Testing::RunnerFrames frames;
    MusicLoader music;
    music.InitMusicLoader(folder.Path() + "Sounds/");

    std::vector<std::string> calls;
    // Kept in a variable because the same callback is passed again when its user lets go.
    Loader::AssetLoader::AssetCallback callBack = [&](std::string name) { calls.push_back(name); };
    music.LoadMusicAsync("click", callBack);
    EXPECT_TRUE(music.Loader().IsRegistered("click"));
    frames.Step();
    EXPECT_EQ(calls, std::vector<std::string>{"click"});
    ASSERT_NE(music.GetMusic("click"), nullptr);
    EXPECT_EQ(music.GetMusic("click")->Bytes(), (std::vector<uint8_t>{'p', 'c', 'm'}));

    // The pack is loaded, so the wait ends in its first step, but it adds a second user. That is
    // why the first UnloadMusic gives false and only the second gives true.
    Engine::Task again = music.LoadMusicSync("click");
    EXPECT_FALSE(again.Step());
    EXPECT_FALSE(music.UnloadMusic("click", callBack));
    EXPECT_TRUE(music.UnloadMusic("click"));
    EXPECT_EQ(music.GetMusic("click"), nullptr);
}
