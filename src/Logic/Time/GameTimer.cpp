#include "Logic/Time/GameTimer.h"

#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"

namespace Kestrola::Vexo::Logic::Time {

using Common::Messenger;
using Common::MessengerEventDef;
using Common::MessengerMode;

void GameTimer::Start()
{
    elapsedTime = 0;
    stopwatch.Restart();
    m_IsStart = true;
}

void GameTimer::Pause()
{
    ++m_IsPause;
    if (m_IsPause != 1)
        return;
    stopwatch.Stop();
    elapsedTime += stopwatch.ElapsedNs();
    stopwatch.Reset();
    Messenger<bool>::Broadcast(MessengerEventDef::GAME_PAUSE, true, MessengerMode::DONT_REQUIRE_LISTENER);
}

void GameTimer::Resume()
{
    // A resume without a matching pause (the window may report focus gained first) is
    // ignored: the depth never goes below zero and no running time is thrown away.
    if (m_IsPause <= 0)
        return;
    --m_IsPause;
    if (m_IsPause > 0)
        return;
    stopwatch.Restart();
    Messenger<bool>::Broadcast(MessengerEventDef::GAME_PAUSE, false, MessengerMode::DONT_REQUIRE_LISTENER);
}

void GameTimer::Destroy()
{
    stopwatch.Reset();
    m_IsStart = false;
    // Depth 1 stands for the result window, whose closing resumes the clock.
    m_IsPause = 1;
    elapsedTime = 0;
}

} // namespace Kestrola::Vexo::Logic::Time
