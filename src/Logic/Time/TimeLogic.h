#pragma once
#include "Common/DateTime.h"
#include "Logic/BaseLogic.h"
#include "Logic/Time/CustomTimer.h"
#include "Logic/Time/GameTimer.h"
#include "Logic/Time/TimerSlots.h"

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
    // Nanoseconds of unpaused game time. Inline: every timer start and firing reads it.
    static int64_t CurElapsedTime() { return s_GameTimer ? s_GameTimer->GetElapsedTime() : 0; }
    static const GameTimer* Clock() { return s_GameTimer.get(); }

    static TimerHandle GetCustomTimer();
    // Gives a timer back and clears the handle; a stale or empty handle is logged.
    static void Respwan(TimerHandle& timer);

    static void OnEachMonthEvent();
    static void OnEachYearEvent();

    static const Common::DateTime s_StartDateTime;
    static const Common::DateTime s_EndDateTime;

    // Pool figures for tests and benchmarks.
    static size_t TimersInUse() { return s_Slots.Count(); }
    static size_t TimersFree() { return s_FreeTimerQueue.size(); }
    static size_t TimersCreated() { return s_TimersCreated; }
    static const std::deque<CustomTimer*>& FreeQueue() { return s_FreeTimerQueue; }
    // The timers in use, in the order they were handed out.
    static std::vector<CustomTimer*> TimerList();

private:
    friend class CustomTimer;

    static void GiveBack(CustomTimer* timer);
    // The walk that last passed the slot, and the next one that will.
    static uint64_t LastWalkOver(uint32_t slot);
    static uint64_t NextWalkOver(uint32_t slot);
    // The clock's reading of the current or the previous walk.
    static int64_t WalkTime(uint64_t walk) { return walk == s_Walk.number ? s_Walk.elapsed : s_Walk.previousElapsed; }
    static void SetDue(uint32_t slot, int64_t due) { s_Slots.SetDue(slot, due); }
    static void Walk(int64_t elapsed);

    // Where the frame's walk over the slots is. Walks are numbered from 1.
    struct WalkState {
        uint64_t number = 0;
        int64_t elapsed = 0;
        int64_t previousElapsed = 0;
        bool running = false;
        uint32_t passed = 0;       // slots before this one are passed in the running walk
        uint32_t visiting = 0;     // the slot whose timer fires
        uint32_t givenBackAtOrBefore = 0; // timers of slots up to it given back while it fires
    };

    static std::unique_ptr<TimeLogic> s_Instance;
    static Common::DateTime s_CurrentDateTime;
    static int64_t s_CurrentMonths; // the months since the start that the date shows
    static std::unique_ptr<GameTimer> s_GameTimer;
    static TimerSlots s_Slots;
    static WalkState s_Walk;
    static std::deque<CustomTimer*> s_FreeTimerQueue;
    // The pool's timers, made a block at a time so that they lie together in memory (the
    // walk reaches thousands of them); never freed, as handles point into them.
    static constexpr size_t kTimersPerBlock = 512;
    static std::vector<std::unique_ptr<CustomTimer[]>> s_TimerBlocks;
    static size_t s_TimersCreated;
    static TimerHandle s_EachYearTimer;
    static TimerHandle s_EachMonthTimer;
};

} // namespace Kestrola::Vexo::Logic::Time
