/*
 * These tests click the volume control on the home view and check the result in three places: the
 * volume the audio backend was given, the text and lit state of the control, and the settings
 * loaded from the user's folder. The first test then opens a second session on the same folder, to
 * show that the volume comes back and the resumed game is unchanged. The second runs a session
 * with no audio backend.
 */
#include "AutoPlay/GameSummary.h"
#include "Backend/Null/NullAudio.h"
#include "Data/Setting/UserSettings.h"
#include "ScreenSession.h"
#include "Toolkit/Button.h"

#include <gtest/gtest.h>

#include <string>

using namespace Kestrola::Vexo;
using Data::Setting::UserSettings;

namespace {

// A path that finds nothing, or an object that is not a button, gives false just like an
// unselected button.
bool Lit(Testing::ScreenSession& game, const char* name)
{
    auto button = std::dynamic_pointer_cast<Toolkit::Button>(game.Driver().Driver().Find(std::string("view_home.volume.") + name));
    return button && button->Selected();
}

} // namespace

TEST(VolumeControl, TheMainScreensButtonsMuteAndStepTheVolumeKeptInTheSettingsAndFollowTheKeys)
{
    Testing::TempFolder user;
    Backend::NullAudio audio;
    uint64_t hash = 0;
    int64_t frame = 0;
    {
        Testing::ScreenSession game(user, 11, &audio);
        game.LogIn();
        game.StartGame();
        auto& driver = game.Driver();
        EXPECT_EQ(driver.Text("view_home.volume.value"), "40%");
        EXPECT_FALSE(Lit(game, "muteBtn"));
        ASSERT_TRUE(driver.Click("view_home.volume.plusBtn"));
        EXPECT_FLOAT_EQ(audio.Volume(), 0.5f);
        EXPECT_EQ(driver.Text("view_home.volume.value"), "50%");
        ASSERT_TRUE(driver.Click("view_home.volume.muteBtn"));
        EXPECT_FLOAT_EQ(audio.Volume(), 0);
        EXPECT_TRUE(Lit(game, "muteBtn"));
        EXPECT_EQ(driver.Text("view_home.volume.value"), "静音");
        // The session is still open here, so the mute has to be on disk already rather than
        // written at exit.
        EXPECT_TRUE(UserSettings::Load(user.Path()).Muted()) << "kept at once";
        driver.PressKey(Engine::Key::M);
        EXPECT_FALSE(Lit(game, "muteBtn")) << "the keys move the control too";
        EXPECT_EQ(driver.Text("view_home.volume.value"), "50%");
        // Three steps of ten take 50% down to 20%.
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(driver.Click("view_home.volume.minusBtn"));
        EXPECT_FLOAT_EQ(audio.Volume(), 0.2f);
        EXPECT_EQ(UserSettings::Load(user.Path()).Volume(), 20);
        driver.RunFrames(30);
        // Hash and frame number are taken at the same moment, and the block then ends the first
        // session before another opens the folder.
        hash = AutoPlay::CaptureGameSummary().hash;
        frame = game.Frame();
    }
    // Gone on with, the game is where it was: the clicks were the player's, not the game's,
    // and played again without sound they changed nothing; the control shows what was kept.
    Testing::ScreenSession again(user, 999, &audio);
    again.LogIn();
    ASSERT_TRUE(again.Driver().Click("view_mode.resume.ResumeBtn"));
    EXPECT_EQ(again.Frame(), frame);
    EXPECT_EQ(AutoPlay::CaptureGameSummary().hash, hash);
    EXPECT_EQ(again.Driver().Text("view_home.volume.value"), "20%");
    EXPECT_FLOAT_EQ(audio.Volume(), 0.2f);
}

TEST(VolumeControl, WithoutSoundItTakesItsClicksAndChangesNothing)
{
    Testing::TempFolder user;
    Testing::ScreenSession game(user);
    game.LogIn();
    game.StartGame();
    auto& driver = game.Driver();
    EXPECT_EQ(driver.Text("view_home.volume.value"), "40%");
    for (const char* name : {"view_home.volume.muteBtn", "view_home.volume.plusBtn", "view_home.volume.minusBtn"})
        EXPECT_TRUE(driver.Click(name)) << name;
    // The control still shows the 40% it started with.
    EXPECT_EQ(driver.Text("view_home.volume.value"), "40%");
    EXPECT_FALSE(Lit(game, "muteBtn"));
    EXPECT_EQ(UserSettings::Load(user.Path()), UserSettings{}) << "nothing written";
}
