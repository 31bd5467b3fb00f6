#pragma once
#include "Common/DateTime.h"
#include "Logic/BaseLogic.h"
#include "Logic/Time/CustomTimer.h"
#include "Logic/Time/GameTimer.h"

#include <deque>
#include <memory>
#include <vector>

namespace Kestrola::Vexo::Logic::Time {

// The game calendar: 1500-01-01 to 1575-12-31, one unpaused second a month, derived
// from the game clock. Owns the pool of every CustomTimer for the whole process.
class TimeLogic final : public BaseLogic {
public:
    static TimeLogic& CurLogic();
    static bool Exists() { return s_Instance != nullptr; }

    static void OnStart();
    static void OnPause();
    static void OnResume();
    void OnUpdate() override;
    void OnDestroy() override;

    static Common::DateTime CurTime() { return s_CurrentDateTime; }
    static int64_t CurElapsedTime(); // nanoseconds of unpaused game time
    static const GameTimer* Clock() { return s_GameTimer.get(); }

    static TimerHandle GetCustomTimer();
    // Gives a timer back and clears the handle; a stale or empty handle is logged.
    static void Respwan(TimerHandle& timer);

    static void OnEachMonthEvent();
    static void OnEachYearEvent();

    static const Common::DateTime s_StartDateTime;
    static const Common::DateTime s_EndDateTime;

    // Pool figures for tests and benchmarks.
    static size_t TimersInUse() { return s_TimerList.size(); }
    static size_t TimersFree() { return s_FreeTimerQueue.size(); }
    static size_t TimersCreated() { return s_AllTimers.size(); }
    static const std::deque<CustomTimer*>& FreeQueue() { return s_FreeTimerQueue; }
    static const std::vector<CustomTimer*>& TimerList() { return s_TimerList; }

private:
    static void GiveBack(CustomTimer* timer);

    static std::unique_ptr<TimeLogic> s_Instance;
    static Common::DateTime s_CurrentDateTime;
    static std::unique_ptr<GameTimer> s_GameTimer;
    static std::vector<CustomTimer*> s_TimerList;
    static std::deque<CustomTimer*> s_FreeTimerQueue;
    static std::deque<std::unique_ptr<CustomTimer>> s_AllTimers; // never freed
    static TimerHandle s_EachYearTimer;
    static TimerHandle s_EachMonthTimer;
};

} // namespace Kestrola::Vexo::Logic::Time
