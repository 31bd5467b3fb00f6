/*
 * Holds the chosen speed and the player's pause as static state, changed by keys, by the speed
 * control and by the start of a game. Each real change ends in Changed, which tells the listeners;
 * refused or repeated requests tell nobody.
 */
#include "UI/Speed/GameSpeed.h"

#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Logic/Time/TimeLogic.h"
#include "Toolkit/Stage.h"

#include <algorithm>
#include <variant>

namespace Kestrola::Vexo::UI::Speed {

using Logic::Time::TimeLogic;

// s_Speed may still be 4 when a game ends; the InGame test brings the result down to 1 without
// touching it.
int GameSpeed::FramesPerStep()
{
    return InGame() ? s_Speed : 1;
}

bool GameSpeed::InGame()
{
    const auto* clock = TimeLogic::Clock();
    // The end time itself still counts as in the game.
    return clock && clock->IsStart() && TimeLogic::CurTime() <= TimeLogic::s_EndDateTime;
}

void GameSpeed::SetSpeed(int speed)
{
    if (!InGame() || std::find(Speeds.begin(), Speeds.end(), speed) == Speeds.end() || speed == s_Speed)
        return;
    s_Speed = speed;
    Changed();
}

// Requests for the state already set stop here, so each OnPause from this class is matched by at
// most one OnResume and pauses held by others are not released by it.
void GameSpeed::SetPaused(bool paused)
{
    if (!InGame() || paused == s_Paused)
        return;
    s_Paused = paused;
    if (paused)
        TimeLogic::OnPause();
    else
        TimeLogic::OnResume();
    Changed();
}

void GameSpeed::Install(Toolkit::Stage& stage)
{
    // The stored stage is only compared, never used, so one that is already gone does no harm
    // here.
    if (s_Stage == &stage)
        stage.RemoveInputHandler(s_HandlerId);
    s_Stage = &stage;
    s_HandlerId = stage.AddInputHandler([](const Engine::InputEvent& event) {
        const auto* key = std::get_if<Engine::KeyEvent>(&event);
        if (!key || !key->down)
            return;
        switch (key->key) {
        case Engine::Key::Space: TogglePause(); break;
        case Engine::Key::Num1: SetSpeed(1); break;
        case Engine::Key::Num2: SetSpeed(2); break;
        case Engine::Key::Num4: SetSpeed(4); break;
        default: break;
        }
    });
    // Registered once however often Install runs; the callback is tied to no stage.
    if (!s_Listening) {
        s_GameStart = [] { OnGameStart(); };
        Common::Messenger<>::AddListener(Common::MessengerEventDef::GAME_START, s_GameStart);
        s_Listening = true;
    }
}

void GameSpeed::Reset()
{
    const bool changed = s_Speed != 1 || s_Paused;
    s_Speed = 1;
    s_Paused = false;
    // Listeners hear of a reset only if the speed or the pause differed from the defaults.
    if (changed)
        Changed();
}

void GameSpeed::OnGameStart()
{
    // The last game's pause went with its calendar.
    Reset();
}

void GameSpeed::Changed()
{
    s_Listeners.Tell();
}

} // namespace Kestrola::Vexo::UI::Speed
