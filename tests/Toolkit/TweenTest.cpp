/*
 * Checks tweens by starting them, stepping the scope's clock by hand and reading the target's
 * properties or a callback's trace. Tweens live in a shared registry behind the static Tweens
 * functions, which is why they go on running when a test drops the returned handle, and why they
 * can be killed or queried by target. The tests mix seconds and frames, with 60 frames to the
 * second. Nothing moves until the clock is stepped, except where a kill asks for completion.
 */
#include "Support/StageScope.h"
#include "Toolkit/Graph.h"
#include "Toolkit/ProgressBar.h"
#include "Toolkit/Tween.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;
using namespace Kestrola::Vexo::Toolkit;

namespace {

class TweenTest : public ::testing::Test {
protected:
    Testing::StageScope scope;
    // The tests never put this on the stage: a tween works on its target directly and needs no
    // parent for it.
    std::shared_ptr<Graph> marker = std::make_shared<Graph>();
};

TEST_F(TweenTest, MovesATargetOnTheEngineClockAndCompletes)
{
    int done = 0;
    auto tween = Tweens::To(Vec2{0, 0}, Vec2{120, 60}, 2);
    // The ease is set to linear because the halfway value is checked: after 1 of 2 seconds (120,
    // 60) must be at exactly (60, 30).
    tween->SetEase(Ease::Linear).SetTarget(marker, TweenProperty::Position).OnComplete([&] { ++done; });
    scope.StepSeconds(1);
    EXPECT_EQ(marker->Position(), (Vec2{60, 30}));
    scope.StepSeconds(1);
    EXPECT_EQ(marker->Position(), (Vec2{120, 60}));
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(Tweens::Count(), 0u);
}

TEST_F(TweenTest, ACompletionReplacedWhileRunningIsTheOneCalled)
{
    std::vector<std::string> calls;
    auto tween = Tweens::To(0, 1, 1);
    tween->OnComplete([&] { calls.push_back("first"); });
    scope.StepFrames(30);
    // Replaces the handler at the tween's halfway point; handlers do not add up, so the first one
    // is never called.
    tween->OnComplete([&] { calls.push_back("second"); });
    scope.StepFrames(30);
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweens)
{
    auto other = std::make_shared<Graph>();
    int done = 0;
    Tweens::To(0, 1, 1)->SetTarget(marker, TweenProperty::Alpha).OnComplete([&] { ++done; });
    Tweens::To(Vec2{}, Vec2{10, 10}, 1)->SetTarget(marker, TweenProperty::Position).OnComplete([&] { ++done; });
    auto kept = Tweens::To(0, 100, 1);
    kept->SetTarget(other, TweenProperty::X);
    EXPECT_TRUE(Tweens::IsTweening(*marker));
    // One call takes both of the marker's tweens, alpha and position, and leaves the other graph's
    // tween running to its end value.
    Tweens::Kill(*marker);
    EXPECT_FALSE(Tweens::IsTweening(*marker));
    EXPECT_TRUE(Tweens::IsTweening(*other));
    scope.StepSeconds(1);
    EXPECT_EQ(done, 0) << "killed without completion";
    EXPECT_EQ(other->X(), 100);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEnd)
{
    int done = 0;
    Tweens::To(Vec2{}, Vec2{10, 20}, 5)->SetTarget(marker, TweenProperty::Position).OnComplete([&] { ++done; });
    // The flag makes the kill write the end value and call the completion at once, with no frame
    // stepped although the tween lasts five seconds.
    Tweens::Kill(*marker, true);
    EXPECT_EQ(marker->Position(), (Vec2{10, 20}));
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, PausedTweensWaitAndThenGoOn)
{
    auto tween = Tweens::To(0, 100, 1);
    tween->SetEase(Ease::Linear).SetTarget(marker, TweenProperty::X);
    tween->SetPaused(true);
    // The pause is longer than the one-second tween, so if paused time counted, x would already be
    // at 100 here.
    scope.StepSeconds(3);
    EXPECT_EQ(marker->X(), 0);
    tween->SetPaused(false);
    scope.StepFrames(30);
    EXPECT_NEAR(marker->X(), 50, 1e-3);
}

TEST_F(TweenTest, FollowsAPathAtAnEvenSpeed)
{
    // An L-shaped path of two 100-unit legs, no smoothing: halfway is the corner.
    auto tween = Tweens::Along(Path({{0, 0}, {100, 0}, {100, 100}}), 2);
    tween->SetTarget(marker, TweenProperty::Position);
    scope.StepSeconds(1);
    EXPECT_NEAR(marker->X(), 100, 1e-3);
    EXPECT_NEAR(marker->Y(), 0, 1e-3);
    // After 1.5 of 2 seconds the marker has gone 150 of the path's 200 units: the whole first leg
    // and half of the second.
    scope.StepFrames(30);
    EXPECT_NEAR(marker->Y(), 50, 1e-3);
    // A smooth path passes through its points.
    Path smooth = Path::Smooth({{0, 0}, {50, 80}, {100, 0}});
    EXPECT_EQ(smooth.PointAt(0), (Vec2{0, 0}));
    EXPECT_EQ(smooth.PointAt(1), (Vec2{100, 0}));
    // Two straight lines by way of (50, 80) measure about 188.7, and no curve through that point
    // can be shorter; the 1 leaves room for measuring the curve in pieces.
    EXPECT_GT(smooth.Length(), 2 * (Vec2{50, 80}.Length()) - 1);
}

TEST_F(TweenTest, ProgressValueTweensLinearly)
{
    auto bar = std::make_shared<ProgressBar>();
    bar->TweenValue(100, 4);
    scope.StepSeconds(1);
    EXPECT_NEAR(bar->Value(), 25, 1e-3);
}

TEST_F(TweenTest, ACompletionCanStartTheNextTweenOfTheSameTarget)
{
    int legs = 0;
    // It captures itself by reference so that it can hand itself to the next tween, so it and the
    // counter must outlive the running tweens.
    std::function<void()> next = [&] {
        if (++legs < 3)
            Tweens::To(0, 1, 1)->SetTarget(marker, TweenProperty::Alpha).OnComplete(next);
    };
    Tweens::To(0, 1, 1)->SetTarget(marker, TweenProperty::Alpha).OnComplete(next);
    // Three one-second tweens fill the three seconds exactly, so a follow-up that began even a
    // frame late would leave the count at 2.
    scope.StepSeconds(3);
    EXPECT_EQ(legs, 3);
    EXPECT_EQ(Tweens::Count(), 0u);
}

} // namespace
