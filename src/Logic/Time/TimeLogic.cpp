#include "Logic/Time/TimeLogic.h"

#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Data/Dialogue/DialogueDataMgr.h"
#include "Data/StaticData.h"
#include "Engine/Log.h"
#include "Logic/Home/HomeLogic.h"
#include "Logic/IUIWindows.h"
#include "Logic/Land/LandDominance.h"
#include "Logic/Land/LandLogic.h"

#include <algorithm>
#include <optional>
#include <string>

namespace Kestrola::Vexo::Logic::Time {

using Common::DateTime;

const DateTime TimeLogic::s_StartDateTime = DateTime::FromDate(1500, 1, 1);
const DateTime TimeLogic::s_EndDateTime = DateTime::FromDate(1575, 12, 31);
std::unique_ptr<TimeLogic> TimeLogic::s_Instance;
DateTime TimeLogic::s_CurrentDateTime = DateTime::FromDate(1500, 1, 1);
int64_t TimeLogic::s_CurrentMonths = 0;
std::unique_ptr<GameTimer> TimeLogic::s_GameTimer;
TimerSlots TimeLogic::s_Slots;
TimeLogic::WalkState TimeLogic::s_Walk;
std::deque<CustomTimer*> TimeLogic::s_FreeTimerQueue;
std::vector<std::unique_ptr<CustomTimer[]>> TimeLogic::s_TimerBlocks;
size_t TimeLogic::s_TimersCreated = 0;
TimerHandle TimeLogic::s_EachYearTimer;
TimerHandle TimeLogic::s_EachMonthTimer;

TimeLogic& TimeLogic::CurLogic()
{
    if (!s_Instance) {
        s_Instance = std::make_unique<TimeLogic>();
        s_GameTimer = std::make_unique<GameTimer>();
    }
    return *s_Instance;
}

void TimeLogic::OnStart()
{
    CurLogic();
    s_GameTimer->Start();
    // Year first, so it is visited before the month in every walk.
    s_EachYearTimer = GetCustomTimer();
    s_EachMonthTimer = GetCustomTimer();
    s_EachYearTimer.Start(&TimeLogic::OnEachYearEvent, 12, -1);
    s_EachMonthTimer.Start(&TimeLogic::OnEachMonthEvent, 1, -1);
}

void TimeLogic::OnPause()
{
    if (s_GameTimer)
        s_GameTimer->Pause();
}

void TimeLogic::OnResume()
{
    if (s_GameTimer)
        s_GameTimer->Resume();
}

void TimeLogic::OnUpdate()
{
    if (!s_GameTimer || !s_GameTimer->IsStart() || s_GameTimer->IsPause())
        return;
    if (s_CurrentDateTime <= s_EndDateTime) {
        int64_t elapsed = s_GameTimer->GetElapsedTime();
        if (const int64_t months = elapsed / 1'000'000'000; months != s_CurrentMonths) {
            s_CurrentDateTime = s_StartDateTime.AddMonths(months);
            s_CurrentMonths = months;
        }
        Walk(elapsed);
    } else {
        // The result window pauses the clock, so this is asked once.
        UIWindows().ShowResultWindow(&Home::HomeLogic::GameEndEvent);
    }
}

// The walk goes over the timers in use by index, from the first, the length read again
// before each step, as a list would be walked: timers handed out meanwhile are visited in
// the same walk, and a timer given back leaves the list at once, so when it stood at or
// before the walk's place the timers after that place move up and the next is passed
// over until the next frame. Only due timers are visited (one reading of the clock serves
// the whole walk); the others' progress is worked out when asked.
void TimeLogic::Walk(int64_t elapsed)
{
    if (s_Slots.WantsPacking())
        s_Slots.Pack();
    s_Walk.previousElapsed = s_Walk.elapsed;
    s_Walk.elapsed = elapsed;
    ++s_Walk.number;
    s_Walk.running = true;
    s_Walk.passed = 0;
    for (uint32_t slot = s_Slots.FindDue(0, elapsed); slot != s_Slots.End(); slot = s_Slots.FindDue(s_Walk.passed, elapsed)) {
        s_Walk.passed = slot + 1;
        s_Walk.visiting = slot;
        s_Walk.givenBackAtOrBefore = 0;
        s_Slots.At(slot)->OnCallback();
        for (uint32_t n = s_Walk.givenBackAtOrBefore; n > 0; --n) {
            const uint32_t passedOver = s_Slots.FindUsed(s_Walk.passed);
            if (passedOver == s_Slots.End())
                break;
            CustomTimer* timer = s_Slots.At(passedOver);
            timer->FreezeProcess(timer->Process());
            s_Walk.passed = passedOver + 1;
            // Not visited in this walk: the progress waits for the next.
            timer->m_LiveWalk = s_Walk.number + 1;
        }
    }
    s_Walk.running = false;
}

uint64_t TimeLogic::LastWalkOver(uint32_t slot)
{
    return s_Walk.running && slot >= s_Walk.passed ? s_Walk.number - 1 : s_Walk.number;
}

uint64_t TimeLogic::NextWalkOver(uint32_t slot)
{
    return s_Walk.running && slot >= s_Walk.passed ? s_Walk.number : s_Walk.number + 1;
}

TimerHandle TimeLogic::GetCustomTimer()
{
    CustomTimer* timer = nullptr;
    if (!s_FreeTimerQueue.empty()) {
        timer = s_FreeTimerQueue.front();
        s_FreeTimerQueue.pop_front();
    } else {
        if (s_TimersCreated % kTimersPerBlock == 0)
            s_TimerBlocks.push_back(std::make_unique<CustomTimer[]>(kTimersPerBlock));
        timer = &s_TimerBlocks.back()[s_TimersCreated % kTimersPerBlock];
        ++s_TimersCreated;
    }
    timer->m_InUse = true;
    s_Slots.Add(timer);
    return TimerHandle(timer, timer->m_Generation);
}

void TimeLogic::GiveBack(CustomTimer* timer)
{
    timer->Stop();
    timer->m_InUse = false;
    timer->m_Firing = false;
    ++timer->m_Generation;
    s_FreeTimerQueue.push_back(timer);
}

void TimeLogic::Respwan(TimerHandle& timer)
{
    if (!timer.IsValid()) {
        // Stale or empty: the timer may belong to someone else now, so it is left alone.
        Engine::Log::Error("TimeLogic Respwan CustomTimer is unkown");
        timer.Reset();
        return;
    }
    CustomTimer* t = timer.m_Timer;
    if (s_Walk.running && t->m_Slot <= s_Walk.visiting)
        ++s_Walk.givenBackAtOrBefore;
    s_Slots.Remove(t->m_Slot);
    GiveBack(t);
    timer.Reset();
}

std::vector<CustomTimer*> TimeLogic::TimerList()
{
    std::vector<CustomTimer*> list;
    for (uint32_t slot = s_Slots.FindUsed(0); slot != s_Slots.End(); slot = s_Slots.FindUsed(slot + 1))
        list.push_back(s_Slots.At(slot));
    return list;
}

void TimeLogic::OnEachMonthEvent()
{
    // The lands' leaders are settled before the map recolours after them.
    Land::LandDominance::CheckRegime();
    Common::Messenger<>::Broadcast(Common::MessengerEventDef::LAND_CHECK_REGIME,
                                   Common::MessengerMode::DONT_REQUIRE_LISTENER);
}

void TimeLogic::OnEachYearEvent()
{
    Common::Messenger<int32_t>::Broadcast(Common::MessengerEventDef::GAME_NEW_YEAR, s_CurrentDateTime.Year(),
                                          Common::MessengerMode::DONT_REQUIRE_LISTENER);
    int32_t years = s_CurrentDateTime.Year() - s_StartDateTime.Year();
    int32_t count = Land::LandLogic::GetSettlementTotalCount();
    const auto* dialogue =
        Data::StaticData::DialogueMgr().GetDialogueInfo(Common::DialogueType::Tips, years, count);
    if (!dialogue)
        return;
    std::optional<std::string> params[] = {std::to_string(s_CurrentDateTime.Year()), std::to_string(count)};
    UIWindows().ShowDialogueWindow(
        Data::Dialogue::DialogueDataMgr::FilterDialogueContent(params, dialogue->Dialogue()));
}

void TimeLogic::OnDestroy()
{
    if (s_GameTimer)
        s_GameTimer->Destroy();
    s_CurrentDateTime = s_StartDateTime;
    s_CurrentMonths = 0;
    // Every timer still in use comes back in one pass: the year timer, the month timer,
    // then the rest in list order, which is the order giving them back one by one gives.
    CustomTimer* year = s_EachYearTimer.IsValid() ? s_EachYearTimer.m_Timer : nullptr;
    CustomTimer* month = s_EachMonthTimer.IsValid() ? s_EachMonthTimer.m_Timer : nullptr;
    s_EachYearTimer.Reset();
    s_EachMonthTimer.Reset();
    const std::vector<CustomTimer*> inUse = TimerList();
    s_Slots.Clear();
    for (CustomTimer* t : {year, month})
        if (t)
            GiveBack(t);
    for (CustomTimer* t : inUse)
        if (t != year && t != month)
            GiveBack(t);
}

} // namespace Kestrola::Vexo::Logic::Time
