// The calendar's walk visits only the timers that are due and works progress out when it is
// asked. These tests hold it to the plain walk it stands for: every timer in use visited
// by index each frame, the length read again before each step, progress set at each visit.
#include "Common/SafeConvert.h"
#include "Engine/Random.h"
#include "Logic/Time/TimeLogic.h"
#include "Support/ClockScope.h"
#include "Support/RecordingWindows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

using namespace Kestrola::Vexo;
using Logic::Time::TimeLogic;
using Logic::Time::TimerHandle;

namespace {

// What a script does with timers, by their names (the order they were handed out in).
class Calendar {
public:
    virtual ~Calendar() = default;
    // Names count up from kFirstName and are not used twice, so a name stays with one hand-out
    // even when the pool gives the same timer out again.
    virtual int HandOut() = 0;
    // The name must be in use, and is dead afterwards.
    virtual void GiveBack(int id) = 0;
    // The delay is in seconds, and zero or less is due at the next visit. The count is the number
    // of firings; -1 repeats for ever, and so does 0, because counting down from it never meets 1.
    virtual void Start(int id, std::function<void()> callback, float delay, int32_t count) = 0;
    // From the timer's own firing, unchanged since it began: once more with its callback.
    virtual bool StartAgain(int id, float delay) = 0;
    // Keeps the callback, the progress and the start time, so time spent paused still counts
    // towards the delay.
    virtual void Pause(int id) = 0;
    virtual void Resume(int id) = 0;
    virtual void Stop(int id) = 0;
    // A whole percentage, cut down and not rounded, as the last walk over the timer left it.
    virtual int32_t Process(int id) = 0;
    // Names in use, in hand-out order.
    virtual std::vector<int> InUse() const = 0;
};

// Names 0 and 1 are the calendar's own year and month timers; scripts use the others.
constexpr int kFirstName = 2;

// The walk as a list walked by index, with the progress set at every visit.
class PlainCalendar final : public Calendar {
public:
    // The year and month timers, started with the game.
    PlainCalendar()
    {
        // These two never call back here, but they hold the first two places in the list, so that
        // every index matches the game's. Their start time of 0 is right only if this object is
        // built just after OnStart, before the clock moves.
        for (auto [id, delay] : {std::pair{0, 12.0f}, std::pair{1, 1.0f}}) {
            m_List.push_back(id);
            m_Timers[id] = Timer{nullptr, delay, -1, true, 0, 0};
        }
    }
    void Walk()
    {
        const int64_t now = TimeLogic::CurElapsedTime();
        m_Walking = true;
        // The index is never moved back when the list shrinks, and that is the behaviour being
        // modelled. With a b c d at places 2 to 5, if a gives itself back then b slides into place
        // 2, the index goes on to 3, and b has to wait for the next frame. Timers added at the end
        // are reached because the size is read again each time.
        for (m_Index = 0; m_Index < m_List.size(); ++m_Index) {
            const int id = m_List[m_Index];
            // Not touched again after Fire, since the callback may give this timer back and erase
            // the entry.
            Timer& t = m_Timers[id];
            if (!t.start)
                continue;
            const double seconds = static_cast<double>(now - t.startTime) / 1e9;
            // Kept apart so that the division below never meets a delay of zero.
            if (t.delay <= 0) {
                t.process = 100;
                Fire(id);
                continue;
            }
            t.process = Common::SaturateCast<int32_t>(seconds / t.delay * 100.0);
            // The float delay is widened to double for the comparison. 0.3f is slightly more than
            // 0.3, so after 18 frames (0.3 seconds) the timer is still not due and it fires on the
            // 19th.
            if (seconds >= t.delay)
                Fire(id);
        }
        m_Walking = false;
    }
    int HandOut() override
    {
        m_List.push_back(m_Next);
        m_Timers[m_Next] = Timer{};
        return m_Next++;
    }
    void GiveBack(int id) override
    {
        // The name must be in the list, since erasing at end() is undefined.
        const auto at = std::find(m_List.begin(), m_List.end(), id);
        // At or before the index, the erase moves a timer not yet visited into a place the walk
        // has finished with.
        if (m_Walking && static_cast<size_t>(at - m_List.begin()) <= m_Index)
            ++passedOver;
        m_List.erase(at);
        m_Timers.erase(id);
    }
    void Start(int id, std::function<void()> callback, float delay, int32_t count) override
    {
        // The progress is left alone, so a restarted timer reports its old value until a walk
        // passes it.
        Timer& t = m_Timers[id];
        t.callback = std::move(callback);
        t.delay = delay;
        t.count = count;
        t.startTime = TimeLogic::CurElapsedTime();
        t.start = true;
        // Marks the firing under way, if it is this timer's, as out of date, so that a later
        // StartAgain is refused.
        ++t.changes;
    }
    bool StartAgain(int id, float delay) override
    {
        auto it = m_Timers.find(id);
        // Refused between firings, from another timer's callback, after the timer was given back,
        // and after a Start or Stop made since the firing began. A Pause or Resume does not count
        // as a change.
        if (id != m_Firing || it == m_Timers.end() || it->second.changes != m_FiringChanges)
            return false;
        Timer& t = it->second;
        t.delay = delay;
        // One more firing only, even for a timer that was repeating.
        t.count = 1;
        t.startTime = TimeLogic::CurElapsedTime();
        t.start = true;
        return true;
    }
    void Pause(int id) override { m_Timers[id].start = false; }
    void Resume(int id) override { m_Timers[id].start = true; }
    void Stop(int id) override
    {
        // A Resume after this leaves a started timer with no delay and no callback; it then fires
        // silently at each visit until its count runs out, which is why Fire checks for a
        // callback.
        Timer& t = m_Timers[id];
        t.callback = nullptr;
        t.start = false;
        t.delay = 0;
        t.process = 0;
        ++t.changes;
    }
    int32_t Process(int id) override { return m_Timers[id].process; }
    std::vector<int> InUse() const override
    {
        std::vector<int> names;
        // Leaves out the year and month timers, so a script can never pick one of them.
        std::copy_if(m_List.begin(), m_List.end(), std::back_inserter(names), [](int id) { return id >= kFirstName; });
        return names;
    }

private:
    struct Timer {
        std::function<void()> callback;
        float delay = 0;
        int32_t count = 0;
        bool start = false;
        int64_t startTime = 0;
        int32_t process = 0;
        int changes = 0; // starts and stops
    };
    void Fire(int id)
    {
        Timer& t = m_Timers[id];
        // Settled before the callback runs, so that a Start made inside it is not undone. A count
        // of 2 goes to 1 and carries on, then 1 goes to 0 and stops; -1 goes to -2 and further
        // down without meeting 1.
        if (t.count-- == 1)
            t.start = false;
        else
            t.startTime = TimeLogic::CurElapsedTime();
        t.process = 0;
        m_Firing = id;
        // Compared by StartAgain to tell whether the callback has started or stopped its own
        // timer.
        m_FiringChanges = t.changes;
        // Called through a copy, because the callback may replace, clear or erase the one stored
        // in the timer while it is still running.
        auto callback = t.callback;
        if (callback)
            callback();
        m_Firing = -1;
    }

public:
    // Timers given back from the walk's place or before it, which makes it pass one over.
    int passedOver = 0;

private:
    std::vector<int> m_List;
    std::map<int, Timer> m_Timers;
    int m_Next = kFirstName;
    bool m_Walking = false;
    size_t m_Index = 0;
    // -1 outside a firing, which no name equals.
    int m_Firing = -1;
    int m_FiringChanges = 0;
};

// The game's calendar behind the same names.
class GameCalendar final : public Calendar {
public:
    int HandOut() override
    {
        m_Handles[m_Next] = TimeLogic::GetCustomTimer();
        m_Order.push_back(m_Next);
        return m_Next++;
    }
    void GiveBack(int id) override
    {
        // The handle is needed for the return, so it is erased from the map afterwards.
        TimeLogic::Respwan(m_Handles[id]);
        m_Handles.erase(id);
        m_Order.erase(std::find(m_Order.begin(), m_Order.end(), id));
    }
    void Start(int id, std::function<void()> callback, float delay, int32_t count) override
    {
        m_Handles[id].Start(std::move(callback), delay, count);
    }
    bool StartAgain(int id, float delay) override { return m_Handles[id].StartAgainFromFiring(delay); }
    void Pause(int id) override { m_Handles[id].Pause(); }
    void Resume(int id) override { m_Handles[id].Resume(); }
    void Stop(int id) override { m_Handles[id].Stop(); }
    int32_t Process(int id) override { return m_Handles[id].Process(); }
    std::vector<int> InUse() const override { return m_Order; }

private:
    std::map<int, TimerHandle> m_Handles;
    // Kept here and not read from TimeLogic, so that a script's choice of timer depends on its own
    // earlier steps and not on the calendar under test.
    std::vector<int> m_Order;
    int m_Next = kFirstName;
};

// A random script played on a calendar: its timers' callbacks and the frames between walks
// hand out, start, restart, pause, resume, stop and give back timers, and read progress.
// Everything that happens goes into the record.
class Script {
public:
    // Two scripts with the same seed draw the same numbers for as long as their calendars behave
    // alike. One difference in firing shifts all the later draws, so it cannot stay hidden in the
    // records.
    Script(Calendar& calendar, uint64_t seed) : m_Calendar(calendar), m_Random(seed) {}

    void Begin(int timers)
    {
        for (int i = 0; i < timers; ++i)
            StartNew();
    }
    // Between walks: one change, then every timer's progress.
    void BetweenWalks(int64_t frame)
    {
        Note("frame " + std::to_string(frame));
        // No timer is firing, so the choices that act on the firing one do nothing here.
        Act(-1);
        for (int id : m_Calendar.InUse())
            Note("progress " + std::to_string(id) + "=" + std::to_string(m_Calendar.Process(id)));
    }

    std::vector<std::string> record;

private:
    // 0.25 and 0.5 fall exactly on a frame, 0.3 and a third do not, and zero and below are due at
    // every visit.
    static constexpr float kDelays[] = {0.0f, 0.25f, 0.3f, 1.0f / 3.0f, 0.5f, 1.0f, 2.0f, -1.0f};

    float Delay() { return kDelays[m_Random.Below(std::size(kDelays))]; }
    int32_t Count() { return static_cast<int32_t>(m_Random.Below(4)) - 1; } // -1 (for ever) to 2
    void Note(std::string line) { record.push_back(std::move(line)); }

    std::function<void()> Callback(int id)
    {
        // Holds the script's address, so no walk may run once the script is gone. In the test
        // below each new seed resets the calendar before it walks again.
        return [this, id] {
            Note("fire " + std::to_string(id));
            Act(id);
        };
    }
    void StartNew()
    {
        const int id = m_Calendar.HandOut();
        m_Calendar.Start(id, Callback(id), Delay(), Count());
    }
    // Any timer in use, the firing one included; -1 when none is.
    int Pick()
    {
        const auto inUse = m_Calendar.InUse();
        // An empty list draws no number. Both scripts skip that draw together, so they stay in
        // step.
        return inUse.empty() ? -1 : inUse[m_Random.Below(static_cast<uint32_t>(inUse.size()))];
    }
    void Act(int self)
    {
        // Draws 0 to 10, and 10 matches no branch, so some turns change nothing. The pick is drawn
        // before the branch is chosen, used or not. The limits of 4 and 40 stop a run from dying
        // out or growing without end.
        const uint32_t what = m_Random.Below(11);
        const int other = Pick();
        if (what == 0 && self >= 0)
            m_Calendar.Start(self, Callback(self), Delay(), Count());
        else if (what == 1 && other >= 0)
            m_Calendar.Start(other, Callback(other), Delay(), Count());
        else if (what == 2 && other >= 0 && m_Calendar.InUse().size() > 4)
            m_Calendar.GiveBack(other);
        else if (what == 3 && m_Calendar.InUse().size() < 40)
            StartNew();
        else if (what == 4 && other >= 0)
            m_Calendar.Pause(other);
        else if (what == 5 && other >= 0)
            m_Calendar.Resume(other);
        else if (what == 6 && other >= 0)
            m_Calendar.Stop(other);
        else if (what == 7 && other >= 0)
            Note("asked " + std::to_string(other) + "=" + std::to_string(m_Calendar.Process(other)));
        else if (what == 9 && other >= 0)
            Note("again " + std::to_string(other) + "=" + std::to_string(m_Calendar.StartAgain(other, Delay())));
        else if (what == 8 && self >= 0 && m_Calendar.InUse().size() > 4) {
            // Gives itself back from its own firing and takes a new one.
            m_Calendar.GiveBack(self);
            // A new name in both calendars, even if the game's pool hands back the timer just
            // returned.
            StartNew();
        }
    }

    Calendar& m_Calendar;
    Engine::Random m_Random;
};

class TimerWalk : public ::testing::Test {
protected:
    void SetUp() override { Testing::ResetCalendar(); }
    void TearDown() override { Testing::ResetCalendar(); }

    // Tests here step the clock and call OnUpdate separately, so many frames can pass before a
    // single walk.
    Testing::ClockScope clock{60};
    Testing::RecordingWindows windows;
};

} // namespace

TEST_F(TimerWalk, EveryScriptFiresAndReportsProgressAsThePlainWalk)
{
    for (uint64_t seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
        // The fixture resets once for the whole test; each seed needs its own fresh start at frame
        // 0.
        Testing::ResetCalendar();
        clock.Clock().SetFrame(0);
        TimeLogic::OnStart();
        // Built after OnStart, so that its year and month timers begin at the same zero as the
        // game's.
        PlainCalendar plain;
        GameCalendar game;
        Script onPlain(plain, seed), onGame(game, seed);
        onPlain.Begin(12);
        onGame.Begin(12);
        for (int64_t frame = 1; frame <= 1500; ++frame) {
            clock.StepFrames(1);
            // Both walks must see the same moment. The plain one reads TimeLogic's running time as
            // well, so the clock may not move between the two.
            plain.Walk();
            TimeLogic::CurLogic().OnUpdate();
            onPlain.BetweenWalks(frame);
            onGame.BetweenWalks(frame);
            // Compared every frame, so the run stops at the first difference, before the two
            // scripts drift apart and the records stop being comparable.
            ASSERT_EQ(onGame.record, onPlain.record) << "seed " << seed << ", frame " << frame;
            // The two extra are year and month, which InUse leaves out.
            ASSERT_EQ(TimeLogic::TimersInUse(), plain.InUse().size() + 2);
        }
        const auto fired = std::count_if(onPlain.record.begin(), onPlain.record.end(),
                                         [](const std::string& l) { return l.starts_with("fire"); });
        // Two records with hardly anything in them would also be equal, so these two checks make
        // sure the comparison had something to compare.
        EXPECT_GT(fired, 300) << "seed " << seed << ": the script keeps timers firing";
        EXPECT_GT(plain.passedOver, 10) << "seed " << seed << ": timers are given back from behind the walk";
    }
}

namespace {

// Four timers handed out in order and due together after a second; what each does when it
// fires, and what fired in that frame and the next.
struct GiveBackCase {
    const char* name;
    std::map<char, std::string> givesBack; // who gives back whom
    std::string firstFrame;
    std::string nextFrame;
};

// The year and month timers take places 0 and 1, so a to d stand at 2 to 5. In the last case c, at
// place 4, gives back a, b and itself: d drops to place 2, the walk goes on to place 5, past the
// end, and d fires in the next frame.
const GiveBackCase kGiveBackCases[] = {
    {"a timer gives itself back: the next is passed over", {{'a', "a"}}, "acd", "b"},
    {"an earlier timer given back: the next is passed over", {{'c', "a"}}, "abc", "d"},
    {"a later timer given back: nothing is passed over", {{'a', "c"}}, "abd", ""},
    {"two given back: two passed over", {{'b', "ab"}}, "ab", "cd"},
    {"passed over past the end of the list", {{'c', "abc"}}, "abc", "d"},
};

} // namespace

TEST_F(TimerWalk, ATimerGivenBackAtOrBeforeTheWalksPlacePassesTheNextOverUntilTheNextFrame)
{
    for (const auto& c : kGiveBackCases) {
        Testing::ResetCalendar();
        clock.Clock().SetFrame(0);
        TimeLogic::OnStart();
        std::string fired;
        std::map<char, TimerHandle> timers;
        // All four are handed out before any is started, so the list order is settled by name.
        for (char name : std::string("abcd"))
            timers[name] = TimeLogic::GetCustomTimer();
        for (char name : std::string("abcd"))
            timers[name].Start([&, name] {
                // The loop may go on after the timer has given itself back, so the running
                // callback has to survive its own timer's return to the pool.
                fired += name;
                if (auto it = c.givesBack.find(name); it != c.givesBack.end())
                    for (char other : it->second)
                        TimeLogic::Respwan(timers[other]);
            }, 1.5f);
        // 90 frames are the whole 1.5 seconds in one step, so all four fall due in the same walk.
        clock.StepFrames(90);
        TimeLogic::CurLogic().OnUpdate();
        EXPECT_EQ(fired, c.firstFrame) << c.name;
        fired.clear();
        clock.StepFrames(1);
        TimeLogic::CurLogic().OnUpdate();
        EXPECT_EQ(fired, c.nextFrame) << c.name;
    }
}

TEST_F(TimerWalk, TimersDueInOneFrameFireInTheOrderTheyWereHandedOut)
{
    TimeLogic::OnStart();
    std::string fired;
    TimerHandle a = TimeLogic::GetCustomTimer(), b = TimeLogic::GetCustomTimer(), c = TimeLogic::GetCustomTimer();
    c.Start([&] { fired += 'c'; }, 2);
    clock.StepFrames(60);
    TimeLogic::CurLogic().OnUpdate();
    b.Start([&] { fired += 'b'; }, 1);
    clock.StepFrames(30);
    TimeLogic::CurLogic().OnUpdate();
    a.Start([&] { fired += 'a'; }, 0.5f);
    // This makes 119 frames. The three start at frames 0, 60 and 90 with 2, 1 and 0.5 seconds to
    // go, so they all come due at frame 120.
    clock.StepFrames(29);
    TimeLogic::CurLogic().OnUpdate();
    EXPECT_EQ(fired, "");
    clock.StepFrames(1);
    TimeLogic::CurLogic().OnUpdate();
    EXPECT_EQ(fired, "abc") << "started last, shortest delay, handed out first";
}

TEST_F(TimerWalk, ATimerRestartedInTheWalkFiresInItWhenAheadAndNextFrameWhenBehind)
{
    TimeLogic::OnStart();
    std::string fired;
    TimerHandle a = TimeLogic::GetCustomTimer(), b = TimeLogic::GetCustomTimer(), c = TimeLogic::GetCustomTimer();
    a.Start([&] { fired += 'a'; }, 1);
    // When b fires, the walk has passed a and not yet reached c. A list of due timers drawn up
    // before the walk would miss c, which was not due until second 5.
    b.Start([&] {
        fired += 'b';
        a.Start([&] { fired += 'A'; }, 0); // behind the walk
        c.Start([&] { fired += 'C'; }, 0); // ahead of it, not due before
    }, 1);
    c.Start([&] { fired += 'c'; }, 5);
    clock.StepFrames(60);
    TimeLogic::CurLogic().OnUpdate();
    EXPECT_EQ(fired, "abC");
    clock.StepFrames(1);
    TimeLogic::CurLogic().OnUpdate();
    EXPECT_EQ(fired, "abCA");
}

TEST_F(TimerWalk, ProgressAskedMidDelayIsWhatTheLastWalkOverTheTimerLeft)
{
    TimeLogic::OnStart();
    TimerHandle early = TimeLogic::GetCustomTimer(), asker = TimeLogic::GetCustomTimer(),
                late = TimeLogic::GetCustomTimer();
    early.Start([] {}, 4);
    late.Start([] {}, 4);
    std::vector<int32_t> asked;
    // Handed out between the two, so while it fires the walk has passed early and not late.
    asker.Start([&] { asked = {early.Process(), late.Process()}; }, 1);
    EXPECT_EQ(early.Process(), 0) << "no walk has passed it since it started";
    clock.StepFrames(30);
    TimeLogic::CurLogic().OnUpdate();
    EXPECT_EQ(early.Process(), 12) << "half a second of four, truncated";
    // At frame 60, early stands at one second of four, 25, while late still shows the 12 from
    // frame 30.
    clock.StepFrames(30);
    TimeLogic::CurLogic().OnUpdate();
    // From the walk itself: the timer behind it shows this frame, the one ahead the last.
    EXPECT_EQ(asked, (std::vector<int32_t>{25, 12}));
    EXPECT_EQ(late.Process(), 25);

    // A restart, a pause and a resume between walks keep the value until a walk passes.
    late.Start([] {}, 2);
    early.Pause();
    clock.StepFrames(60);
    EXPECT_EQ(late.Process(), 25);
    TimeLogic::CurLogic().OnUpdate();
    // Restarted at frame 60 and visited at frame 120: one second of two.
    EXPECT_EQ(late.Process(), 50);
    EXPECT_EQ(early.Process(), 25) << "paused";
    early.Resume();
    EXPECT_EQ(early.Process(), 25);
    clock.StepFrames(1);
    TimeLogic::CurLogic().OnUpdate();
    // At frame 121 about 2.02 of the 4 seconds have gone by since its start at frame 0, so 50
    // after cutting down.
    EXPECT_EQ(early.Process(), 50) << "the paused time still counts";
}

TEST(TimerSlots, FindsTheFirstDueSlotAsAScanWouldThroughHolesGrowthAndPacking)
{
    using Logic::Time::CustomTimer;
    using Logic::Time::TimerSlots;
    // Sized once and never grown, because the slots keep pointers into it. Four rounds use 2800 of
    // the 3000.
    std::vector<CustomTimer> timers(3000);
    std::vector<int64_t> due; // by slot; -1 for a hole
    TimerSlots slots;
    Engine::Random random(5);
    // The plain search that FindDue has to agree with: the first slot at or after from that is not
    // a hole and is due by then.
    auto scan = [&](uint32_t from, int64_t time) {
        for (uint32_t s = from; s < due.size(); ++s)
            if (due[s] >= 0 && due[s] <= time)
                return s;
        return static_cast<uint32_t>(due.size());
    };
    size_t next = 0;
    for (int round = 0; round < 4; ++round) {
        for (int i = 0; i < 700; ++i) {
            const uint32_t slot = slots.Add(&timers[next++]);
            ASSERT_EQ(slot, due.size());
            // A slot is not due at any time until SetDue gives it one.
            due.push_back(TimerSlots::kNever);
            const int64_t d = random.Below(1000);
            slots.SetDue(slot, d);
            due[slot] = d;
        }
        for (int i = 0; i < 500; ++i) {
            const uint32_t slot = random.Below(static_cast<uint32_t>(due.size()));
            // A slot drawn twice is already a hole, and is removed only once.
            if (due[slot] >= 0) {
                slots.Remove(slot);
                due[slot] = -1;
            }
        }
        for (int i = 0; i < 2000; ++i) {
            // May start one past the last slot, where the answer has to be the end.
            const uint32_t from = random.Below(static_cast<uint32_t>(due.size()) + 2);
            // Due times run up to 999, so few slots are due by these times and the search has to
            // cross long stretches that are not.
            const int64_t time = random.Below(60);
            ASSERT_EQ(slots.FindDue(from, time), std::min<uint32_t>(scan(from, time), slots.End())) << from << " " << time;
        }
        // Packing keeps the order and tells each timer where it went.
        std::vector<CustomTimer*> order;
        std::vector<int64_t> packed;
        for (uint32_t s = 0; s < due.size(); ++s)
            if (due[s] >= 0) {
                order.push_back(slots.At(s));
                packed.push_back(due[s]);
            }
        slots.Pack();
        // The plain list closes its holes in the same way, so in the next round its size is again
        // the slot that Add returns.
        due = packed;
        ASSERT_EQ(slots.End(), order.size());
        ASSERT_EQ(slots.Count(), order.size());
        for (uint32_t s = 0; s < order.size(); ++s)
            ASSERT_EQ(slots.At(s), order[s]);
        // 999 is the latest due time there is, so slot 0 must answer; at 0 only a slot due at
        // exactly 0 can.
        for (int64_t time : {0, 10, 500, 999})
            ASSERT_EQ(slots.FindDue(0, time), scan(0, time));
    }
}

TEST_F(TimerWalk, ATimerGivenBackInItsOwnFiringAndHandedOutAgainKeepsItsNewStart)
{
    TimeLogic::OnStart();
    // With no timer waiting in the pool, the one given back is the next handed out.
    std::vector<TimerHandle> parked;
    while (!TimeLogic::FreeQueue().empty())
        parked.push_back(TimeLogic::GetCustomTimer());
    std::string fired;
    TimerHandle a = TimeLogic::GetCustomTimer(), b = TimeLogic::GetCustomTimer();
    a.Start([&] {
        fired += 'a';
        TimeLogic::Respwan(a);
        // Makes sure the next hand-out is this very timer, without which the test would prove
        // nothing.
        ASSERT_EQ(TimeLogic::FreeQueue().size(), 1u);
        a = TimeLogic::GetCustomTimer();
        // What the walk still does for the old firing once the callback returns must not touch
        // this start, though both belong to the same timer.
        a.Start([&] { fired += 'A'; }, 0.5f);
    }, 1);
    b.Start([&] { fired += 'b'; }, 1);
    clock.StepFrames(60);
    TimeLogic::CurLogic().OnUpdate();
    EXPECT_EQ(fired, "a") << "the timer after it is passed over this frame";
    clock.StepFrames(1);
    TimeLogic::CurLogic().OnUpdate();
    EXPECT_EQ(fired, "ab");
    // Frame 89. The new start was made at frame 60, so half a second is up at frame 90.
    clock.StepFrames(28);
    TimeLogic::CurLogic().OnUpdate();
    EXPECT_EQ(fired, "ab") << "not due before its own half second";
    clock.StepFrames(1);
    TimeLogic::CurLogic().OnUpdate();
    EXPECT_EQ(fired, "abA");
    EXPECT_EQ(a.Process(), 0);
    EXPECT_FALSE(a.IsStart());
}

TEST_F(TimerWalk, StartingAgainFromItsOwnFiringReusesTheCallbackThatFired)
{
    TimeLogic::OnStart();
    std::vector<std::string> said;
    TimerHandle a = TimeLogic::GetCustomTimer(), b = TimeLogic::GetCustomTimer();
    int firings = 0;
    a.Start([&] {
        ++firings;
        // At frame 60 a is accepted. In the same walk b asks on a's behalf and is refused, since
        // the timer firing by then is b.
        if (firings == 1)
            said.push_back("own " + std::to_string(a.StartAgainFromFiring(0.5f)));
        if (firings == 2) {
            // A new start replaces the callback, so there is no longer a firing to repeat and the
            // next line is refused. The new callback runs at frame 120.
            a.Start([&] { said.push_back("new callback"); }, 0.5f);
            said.push_back("after a start " + std::to_string(a.StartAgainFromFiring(0.5f)));
        }
    }, 1);
    b.Start([&] { said.push_back("other's " + std::to_string(a.StartAgainFromFiring(0.5f))); }, 1);
    EXPECT_FALSE(a.StartAgainFromFiring(0.5f)) << "between walks";
    clock.StepFrames(60);
    TimeLogic::CurLogic().OnUpdate();
    EXPECT_TRUE(a.IsStart());
    clock.StepFrames(30);
    TimeLogic::CurLogic().OnUpdate();
    clock.StepFrames(30);
    TimeLogic::CurLogic().OnUpdate();
    EXPECT_EQ(said, (std::vector<std::string>{"own 1", "other's 0", "after a start 0", "new callback"}));
    // The same callback ran at frames 60 and 90, and the replacement does not count itself.
    EXPECT_EQ(firings, 2);
}
