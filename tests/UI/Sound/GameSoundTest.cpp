/*
 * Checks which sounds a GameSound plays and what it keeps of the volume, with a Null audio that
 * records pack names instead of playing them. The fixture points the global bundle path at its own
 * folder of packs. The tests build a GameSound on the fixture's stage, run frames so that its
 * packs load, then send clicks, keys, broadcasts and windows and compare the recorded names.
 * Volume and mute also go through a settings file in the user folder, which a later GameSound
 * reads again. Each GameSound lives in a test body, so it goes before the stage and the audio it
 * works on.
 */
#include "Backend/Null/NullAudio.h"
#include "Common/GameFunc.h"
#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Data/Setting/UserSettings.h"
#include "Engine/Log.h"
#include "Loader/MusicLoader.h"
#include "Loader/SingleTaskRunner.h"
#include "Support/PackFolder.h"
#include "Support/StageScope.h"
#include "Toolkit/Button.h"
#include "Toolkit/Window.h"
#include "UI/Sound/GameSound.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using namespace Kestrola::Vexo;
using Common::MessengerEventDef;
using Data::Setting::UserSettings;
using Engine::Key;
using UI::Sound::GameSound;
using Strings = std::vector<std::string>;

namespace {

// A resource folder with the five sound packs (the Null audio takes any bytes), a stage
// with one button, and a user folder of its own.
class GameSoundTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The bundle path is shared by the whole process, so TearDown puts the old value back;
        // otherwise later tests would look for their files in this fixture's folder.
        saved = Common::GameFunc::s_strBundlePath;
        Common::GameFunc::s_strBundlePath = res.Path();
        for (const char* name : {"sea", "click", "bell", "cannon", "result"})
            res.WritePack(std::string("Sounds/") + name + ".sound", {{name, std::string("wav of ") + name}});
        button->SetName("btn");
        button->SetSize({200, 80});
        scope.Root().AddChild(button);
    }
    void TearDown() override { Common::GameFunc::s_strBundlePath = saved; }

    // Frames as the main loop runs them: the stage, then the pooled runners.
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            scope.StepFrames(1);
            Common::SingleTaskRunner::UpdateAll();
        }
    }
    void Press(Key key) { scope.Stage().HandleInput(Engine::KeyEvent{key, true}); }
    // Three frames are enough for all five packs, as the first test checks. The caller owns the
    // sound, and dropping the pointer ends its listening.
    std::unique_ptr<GameSound> Started()
    {
        auto sound = std::make_unique<GameSound>(scope.Stage(), audio, user.Path());
        Frames(3);
        return sound;
    }
    // The mode lets the broadcast pass when no GameSound is alive to hear it, which the last test
    // relies on.
    static void Shot() { Common::Messenger<int32_t>::Broadcast(MessengerEventDef::LAND_FIGHT_SHOT, 7, Common::MessengerMode::DONT_REQUIRE_LISTENER); }

    Testing::PackFolder res;
    Testing::TempFolder user;
    std::string saved;
    Testing::StageScope scope;
    Backend::NullAudio audio;
    std::shared_ptr<Toolkit::Button> button = std::make_shared<Toolkit::Button>();
};

} // namespace

TEST_F(GameSoundTest, LoadsEverySoundInTheFirstFramesAndTheSeaLoopsAtAModestVolume)
{
    GameSound sound(scope.Stage(), audio, user.Path());
    EXPECT_TRUE(audio.Loaded().empty()) << "nothing is read before the first frame";
    // The user folder is still empty, so this is the volume without a settings file.
    EXPECT_FLOAT_EQ(audio.Volume(), 0.4f);
    Frames(3);
    // The comparison covers the order too: the packs arrive in this sequence, the sea first.
    EXPECT_EQ(audio.Loaded(), (Strings{"sea", "click", "bell", "cannon", "result"}));
    EXPECT_EQ(audio.Looping(), "sea");
    // The sea counts as looping, not as played, so this list stays empty until an event sounds.
    EXPECT_TRUE(audio.Played().empty());
}

TEST_F(GameSoundTest, ClicksTheNewYearBattlesAndTheResultAreHeard)
{
    auto sound = Started();
    ASSERT_TRUE(scope.Driver().Click("btn").ok);
    Common::Messenger<int32_t>::Broadcast(MessengerEventDef::GAME_NEW_YEAR, 1501, Common::MessengerMode::DONT_REQUIRE_LISTENER);
    Shot();
    Shot(); // the same moment: one report
    // Shots with no frame between them give one report, and ten frames later the next one is heard
    // again: three broadcasts, two cannons in the list below.
    Frames(10);
    Shot();
    // Only the window's name decides: this one is shown first and leaves no entry between the
    // second cannon and the result.
    auto other = std::make_shared<Toolkit::Window>();
    other->SetName("DialogueWindow");
    other->Show();
    auto result = std::make_shared<Toolkit::Window>();
    result->SetName("ResultWindow");
    result->Show();
    EXPECT_EQ(audio.Played(), (Strings{"click", "bell", "cannon", "cannon", "result"}));
    other->Hide();
    result->Hide();
}

TEST_F(GameSoundTest, KeysTurnTheVolumeAndMuteAndThePlayerKeepsThem)
{
    {
        auto sound = Started();
        Press(Key::M);
        EXPECT_FLOAT_EQ(audio.Volume(), 0);
        // The file is read while the sound still lives, so the key press itself has to write it.
        EXPECT_TRUE(UserSettings::Load(user.Path()).Muted());
        Press(Key::Plus); // turning it up while muted unmutes
        // Muting left the volume at 0.4, so one step up gives 0.5; the three steps down below then
        // end at 0.2.
        EXPECT_FLOAT_EQ(audio.Volume(), 0.5f);
        for (int i = 0; i < 3; ++i)
            Press(Key::Minus);
        EXPECT_FLOAT_EQ(audio.Volume(), 0.2f);
        scope.Stage().HandleInput(Engine::KeyEvent{Key::Minus, false}); // a release is no press
        EXPECT_FLOAT_EQ(audio.Volume(), 0.2f);
    }
    // The whole text is compared, so the heading, the order of the keys and the last line break
    // count as well. The volume is stored in percent, 0.2 as 20.
    EXPECT_EQ(user.ReadFile(UserSettings::FILE_NAME), "# Vexo: the player's settings\nvolume=20\nmute=0\n");

    // A fresh audio and no frame run: the 0.2 can only come from the file, read while the sound is
    // constructed.
    Backend::NullAudio next;
    GameSound again(scope.Stage(), next, user.Path());
    EXPECT_FLOAT_EQ(next.Volume(), 0.2f);
    // With steps of ten, as the keys make them, twelve from 20 would give 140; the volume has to
    // stop at its maximum.
    for (int i = 0; i < 12; ++i)
        again.ChangeVolume(GameSound::VolumeStep);
    EXPECT_EQ(again.Settings().Volume(), UserSettings::MaxVolume);
}

TEST_F(GameSoundTest, AMissingSoundStaysSilentAndTheOthersPlay)
{
    // The pack has to go after SetUp wrote it and before the sound starts loading; the log capture
    // starts early for the same reason, as the warning comes during the load.
    std::remove((res.Path() + "Sounds/bell.sound").c_str());
    Engine::LogCapture log;
    auto sound = Started();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Sound bell is missing; it stays silent"));
    EXPECT_EQ(audio.Loaded(), (Strings{"sea", "click", "cannon", "result"}));
    // The new year still arrives without its bell: it adds no entry, and the shot after it plays
    // as usual.
    Common::Messenger<int32_t>::Broadcast(MessengerEventDef::GAME_NEW_YEAR, 1501, Common::MessengerMode::DONT_REQUIRE_LISTENER);
    Shot();
    EXPECT_EQ(audio.Played(), Strings{"cannon"});
}

TEST_F(GameSoundTest, GoneItHearsNothingEvenWhileItsSoundsWereStillLoading)
{
    { GameSound early(scope.Stage(), audio, user.Path()); }
    // The loader is a single instance that outlives the sound, so a load left registered could
    // still finish in the frames below.
    EXPECT_FALSE(Loader::MusicLoader::Instance().Loader().IsRegistered("sea")) << "its loads stopped with it";
    Frames(3);
    EXPECT_TRUE(audio.Loaded().empty());

    // This time the packs are loaded before the sound goes, so its listeners and the loop are what
    // has to end.
    Started().reset();
    EXPECT_TRUE(audio.Looping().empty()) << "the sea stops with it";
    audio.ClearPlayed();
    ASSERT_TRUE(scope.Driver().Click("btn").ok);
    Shot();
    Press(Key::M);
    EXPECT_TRUE(audio.Played().empty());
    // No file at all: the M press reached nobody, and neither starting nor ending a GameSound
    // writes one without a change.
    EXPECT_EQ(user.ReadFile(UserSettings::FILE_NAME), "<missing>");
}
