#pragma once
#include "AutoPlay/GameSummary.h"
#include "Backend/Null/NullBackend.h"
#include "Common/GameFunc.h"
#include "GameDriver.h"
#include "Replay/FreshStart.h"
#include "Replay/Session.h"
#include "Support/ClockScope.h"
#include "Support/TempFolder.h"
#include "Support/WholeGame.h"
#include "UI/UIWindows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Kestrola::Vexo::Testing {

// The game as a player has it, on a headless screen: a session over the default world with
// the player's folder, played by clicks, taps and keys through a driver that follows a resume.
// When it goes, the process is put back as a fresh start has it.
class ScreenSession {
public:
    // audio: the game's sounds on it; none: a game without sound.
    explicit ScreenSession(const TempFolder& user, uint64_t seed = 11, Engine::IAudio* audio = nullptr)
        : m_SavedBundle(Common::GameFunc::s_strBundlePath)
    {
        Common::GameFunc::s_strBundlePath = DefaultResDir();
        Replay::Session::Config config;
        config.play.fonts = &m_Fonts;
        config.userFolder = user.Path();
        config.resourceFolder = DefaultResDir();
        config.seed = seed;
        config.audio = audio;
        m_Session = std::make_unique<Replay::Session>(m_Clock.Clock(), config);
        m_Driver = std::make_unique<GameDriver>(m_Session->Current().Loop(), m_Clock.Clock());
        m_Driver->SetRenderer(&m_Renderer);
        m_Driver->SetPresenter([this] {
            if (m_Session->AfterFrame())
                m_Driver->UseLoop(m_Session->Current().Loop());
        });
    }
    ~ScreenSession()
    {
        m_Driver.reset();
        m_Session.reset();
        Replay::ResetToFreshStart();
        Common::GameFunc::s_strBundlePath = m_SavedBundle;
    }
    ScreenSession(const ScreenSession&) = delete;
    ScreenSession& operator=(const ScreenSession&) = delete;

    Replay::Session& Session() { return *m_Session; }
    Replay::Play& Play() { return m_Session->Current(); }
    GameDriver& Driver() { return *m_Driver; }
    int64_t Frame() const { return m_Session->Current().Frame(); }

    // The start to the home screen, logged in.
    void LogIn()
    {
        m_Driver->RunFrames(120);
        ASSERT_TRUE(m_Driver->Click("login.LoginBtn"));
        m_Driver->RunFrames(20);
    }
    // A mode and a country chosen by clicks, the opening words closed: the calendar runs.
    void StartGame(const char* mode = "mode2", const char* regime = "regime2")
    {
        ASSERT_TRUE(m_Driver->Click(std::string("view_mode.modeList.") + mode));
        ASSERT_TRUE(m_Driver->Click("view_mode.OkBtn"));
        m_Driver->RunFrames(10);
        ASSERT_TRUE(m_Driver->Click(std::string("SelecMainRegimeWindow.regimeList.") + regime));
        ASSERT_TRUE(m_Driver->Click("SelecMainRegimeWindow.startBtn"));
        m_Driver->RunFrames(120);
        CloseWindows();
    }
    // Escape until no window is open.
    void CloseWindows()
    {
        for (int i = 0; i < 8 && UI::UIWindows::CurShowWindowCount() > 0; ++i) {
            m_Driver->PressKey(Engine::Key::Escape);
            m_Driver->RunFrames(10);
        }
    }
    // Game seconds of a restless player: taps over the chart, the pause and the speeds, the
    // quit question asked and put away; every window that comes up is closed.
    void PlayAround(int seconds)
    {
        for (int s = 0; s < seconds; ++s) {
            const int64_t next = Frame() + 60;
            if (UI::UIWindows::CurShowWindowCount() > 0) {
                m_Driver->PressKey(Engine::Key::Escape);
            } else {
                switch (s % 7) {
                case 0: m_Driver->Tap({static_cast<float>(200 + 97 * s % 900), static_cast<float>(150 + 61 * s % 450)}); break;
                case 1: m_Driver->PressKey(Engine::Key::Space); break;
                case 2: m_Driver->PressKey(Engine::Key::Space); break;
                case 3: m_Driver->PressKey(s % 2 ? Engine::Key::Num4 : Engine::Key::Num2); break;
                case 4: m_Driver->Drag({700, 400}, {600, 350}); break;
                case 5: m_Driver->PressKey(Engine::Key::Escape); break;
                default: m_Driver->PressKey(Engine::Key::Num1); break;
                }
            }
            m_Driver->RunFrames(next - Frame());
        }
    }

private:
    std::string m_SavedBundle;
    ClockScope m_Clock;
    Backend::NullFontMetrics m_Fonts;
    Backend::NullRenderer m_Renderer;
    std::unique_ptr<Replay::Session> m_Session;
    std::unique_ptr<GameDriver> m_Driver;
};

// A log played again from a fresh start on a headless screen to its last frame, as
// vexo-sim --replay plays it; the state's hash there.
inline uint64_t ReplayedHash(const Replay::InputLog& log)
{
    const std::string savedBundle = Common::GameFunc::s_strBundlePath;
    Common::GameFunc::s_strBundlePath = DefaultResDir();
    uint64_t hash = 0;
    {
        ClockScope clock(log.header.fps);
        Backend::NullFontMetrics fonts;
        Replay::Play::Config config;
        config.fonts = &fonts;
        Replay::Play play(clock.Clock(), config, log, false);
        EXPECT_EQ(play.ReplayTo(log.lastFrame), log.lastFrame);
        hash = AutoPlay::CaptureGameSummary().hash;
    }
    Replay::ResetToFreshStart();
    Common::GameFunc::s_strBundlePath = savedBundle;
    return hash;
}

} // namespace Kestrola::Vexo::Testing
