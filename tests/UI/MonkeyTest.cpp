/*
 * Checks the generator of random input by playing it and tallying what comes out, without any
 * window or loop. One test asks for a large number of events and expects every kind among them,
 * with the total exact. The other runs generators side by side and compares them frame by frame,
 * since a failing run can be repeated only if its seed gives the same events again.
 */
#include "Monkey.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>

using namespace Kestrola::Vexo;

namespace {

// Tallies over a whole run; only the presence or number of events is kept, not their order.
struct Seen {
    std::set<Engine::TouchPhase> phases;
    std::set<int> touchIds;
    int wheels = 0, keys = 0, focus = 0, offWindow = 0, notFinite = 0, quietFrames = 0;
    size_t biggestBurst = 0;
    int64_t events = 0;
};

Seen Play(Monkey& monkey, int64_t events)
{
    Seen seen;
    // The remaining number is passed as the frame's limit, so the last frame must be cut to fit. A
    // quiet frame leaves it unchanged and the loop simply asks again.
    for (int64_t left = events; left > 0;) {
        auto frame = monkey.NextFrame(left);
        left -= static_cast<int64_t>(frame.size());
        seen.events += static_cast<int64_t>(frame.size());
        seen.quietFrames += frame.empty();
        seen.biggestBurst = std::max(seen.biggestBurst, frame.size());
        for (const auto& e : frame) {
            if (const auto* t = std::get_if<Engine::TouchEvent>(&e)) {
                seen.phases.insert(t->phase);
                seen.touchIds.insert(t->id);
                seen.notFinite += !std::isfinite(t->x) || !std::isfinite(t->y);
                // Infinity would also pass as beyond the edge, so such points are left to
                // notFinite. The 1280 is the width the test gives its monkey.
                seen.offWindow += std::isfinite(t->x) && (t->x < 0 || t->x > 1280);
            }
            seen.wheels += std::holds_alternative<Engine::WheelEvent>(e);
            seen.keys += std::holds_alternative<Engine::KeyEvent>(e);
            seen.focus += std::holds_alternative<Engine::FocusEvent>(e);
        }
    }
    return seen;
}

} // namespace

// Every kind of raw input comes up in a run: taps, drags and several fingers, points off
// the window and not finite, the wheel, keys, focus changes, quiet frames and bursts; and
// exactly as many events as asked.
TEST(MonkeyTest, SendsEveryKindOfInputAndExactlyTheNumberAsked)
{
    Monkey monkey(1, 1280, 720);
    const Seen seen = Play(monkey, 10'000);
    EXPECT_EQ(seen.events, 10'000);
    EXPECT_EQ(seen.phases, (std::set<Engine::TouchPhase>{Engine::TouchPhase::Began, Engine::TouchPhase::Moved,
                                                         Engine::TouchPhase::Stationary, Engine::TouchPhase::Ended,
                                                         Engine::TouchPhase::Canceled}));
    EXPECT_GE(seen.touchIds.size(), 3u) << "several fingers at once";
    EXPECT_GT(seen.offWindow, 0);
    EXPECT_GT(seen.notFinite, 0);
    EXPECT_GT(seen.wheels, 0);
    EXPECT_GT(seen.keys, 0);
    EXPECT_GT(seen.focus, 0);
    EXPECT_GT(seen.quietFrames, 0);
    EXPECT_GE(seen.biggestBurst, 8u);
}

TEST(MonkeyTest, ASeedGivesTheSameEvents)
{
    Monkey a(42, 1024, 768), b(42, 1024, 768), c(43, 1024, 768);
    bool differs = false;
    for (int frame = 0; frame < 200; ++frame) {
        auto ea = a.NextFrame(100), eb = b.NextFrame(100), ec = c.NextFrame(100);
        // Sizes are compared first, because the loop below uses the same index in both frames.
        ASSERT_EQ(ea.size(), eb.size());
        for (size_t i = 0; i < ea.size(); ++i) {
            // NaN is not equal to itself: compare what the events say, bit for bit.
            ASSERT_EQ(ea[i].index(), eb[i].index());
            if (const auto* t = std::get_if<Engine::TouchEvent>(&ea[i])) {
                const auto& u = std::get<Engine::TouchEvent>(eb[i]);
                ASSERT_EQ(std::memcmp(t, &u, sizeof *t), 0);
            }
        }
        // For the other seed, one frame of a different length is proof enough that the runs
        // differ.
        differs = differs || ea.size() != ec.size();
    }
    EXPECT_TRUE(differs) << "another seed, other events";
}
