/*
 * Checks the playback of a transition: forwards, backwards, looped, stopped, paused and restarted.
 * The fixture gives an owner one transition that fades and hides a child while moving the owner
 * itself. Each test starts it with a completion callback that counts, steps the stage by frames,
 * and reads the properties the transition wrote. At 60 frames a second, 30 frames reach the label
 * and 60 the end.
 */
#include "Support/StageScope.h"
#include "Toolkit/Graph.h"
#include "Toolkit/Transition.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;
using namespace Kestrola::Vexo::Toolkit;

namespace {

// A one-second fade of child "box" from 0 to 1 and a move of the owner, with a label at 0.5 s.
class TransitionTest : public ::testing::Test {
protected:
    TransitionTest()
    {
        owner = std::make_shared<Component>();
        box = std::make_shared<Graph>();
        box->SetName("box");
        owner->AddChild(box);
        // Each step gives its target, property, start time, duration, and the values it runs from
        // and to. An empty target means the owner. The last step has no duration: it hides the box
        // at 1 s.
        std::vector<TransitionStep> steps{
            {"box", TweenProperty::Alpha, 0, 1, {0, 0}, {1, 0}, Ease::Linear},
            {"", TweenProperty::Position, 0, 1, {0, 0}, {100, 50}, Ease::Linear},
            {"box", TweenProperty::Visible, 1, 0, {}, {0, 0}, Ease::Linear},
        };
        show = std::make_shared<Transition>("show", steps, std::vector<TransitionLabel>{{"half", 0.5f}});
        owner->AddTransition(show);
        scope.Root().AddChild(owner);
    }
    Testing::StageScope scope;
    ComponentPtr owner;
    std::shared_ptr<Graph> box;
    TransitionPtr show;
    int completed = 0;
};

TEST_F(TransitionTest, PlaysToItsEndAndCompletesOnce)
{
    show->Play([this] { ++completed; });
    // The start values are applied by Play itself, before any frame has passed.
    EXPECT_FLOAT_EQ(box->Alpha(), 0);
    scope.StepFrames(30);
    EXPECT_NEAR(box->Alpha(), 0.5f, 1e-4);
    EXPECT_NEAR(owner->X(), 50, 1e-3);
    EXPECT_TRUE(show->IsPlaying());
    scope.StepFrames(30);
    EXPECT_FALSE(show->IsPlaying());
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(box->Alpha(), 1);
    EXPECT_EQ(owner->Position(), (Vec2{100, 50}));
    EXPECT_FALSE(box->Visible()) << "the keyframe at the end";
    scope.StepFrames(60);
    EXPECT_EQ(completed, 1);
}

TEST_F(TransitionTest, ReverseRunsBackToTheStart)
{
    show->PlayReverse([this] { ++completed; });
    EXPECT_FALSE(box->Visible()) << "the reverse starts at the end";
    scope.StepFrames(15);
    // 15 frames back from the end is 1 - 0.25 = 0.75.
    EXPECT_NEAR(box->Alpha(), 0.75f, 1e-4);
    scope.StepFrames(45);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(box->Alpha(), 0);
    EXPECT_EQ(owner->Position(), (Vec2{0, 0}));
}

TEST_F(TransitionTest, LoopsTheGivenNumberOfTimesOrForEver)
{
    int halves = 0;
    show->SetHook("half", [&] { ++halves; });
    show->Play([this] { ++completed; }, 3);
    scope.StepFrames(150);
    // 150 frames are 2.5 s, so the label was passed at 0.5, 1.5 and 2.5 s, and the third round
    // still has half a second to go.
    EXPECT_EQ(halves, 3);
    EXPECT_TRUE(show->IsPlaying());
    scope.StepFrames(30);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(halves, 3);

    show->Play([this] { ++completed; }, -1);
    scope.StepSeconds(10);
    EXPECT_TRUE(show->IsPlaying());
    // The hook outlives the first play: ten more rounds add 10 to the 3 already counted.
    EXPECT_EQ(halves, 13);
    EXPECT_EQ(completed, 1);
}

TEST_F(TransitionTest, StopNeverCallsTheCompletion)
{
    show->Play([this] { ++completed; });
    scope.StepFrames(30);
    show->Stop();
    EXPECT_NEAR(box->Alpha(), 0.5f, 1e-4) << "stopped where it was";
    scope.StepFrames(60);
    EXPECT_EQ(completed, 0);

    show->Play([this] { ++completed; });
    show->Stop(true);
    EXPECT_FLOAT_EQ(box->Alpha(), 1) << "jumped to its end";
    EXPECT_EQ(completed, 0);
}

TEST_F(TransitionTest, PlayingAgainRestartsWithoutTheFormerCompletion)
{
    int first = 0;
    show->Play([&] { ++first; });
    scope.StepFrames(30);
    show->Play([this] { ++completed; });
    // 45 frames are 0.75 s into the second play. Had the time run on from the first, it would
    // stand at 1.25 s and be over.
    scope.StepFrames(45);
    EXPECT_TRUE(show->IsPlaying()) << "the second play started from zero";
    scope.StepFrames(15);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(completed, 1);
}

TEST_F(TransitionTest, PausedTransitionsHoldTheirTime)
{
    show->Play([this] { ++completed; });
    scope.StepFrames(30);
    show->SetPaused(true);
    // Five seconds would end the play several times over; held at 0.5 s, it needs just the 30
    // frames that follow.
    scope.StepSeconds(5);
    EXPECT_NEAR(box->Alpha(), 0.5f, 1e-4);
    show->SetPaused(false);
    scope.StepFrames(30);
    EXPECT_EQ(completed, 1);
}

TEST_F(TransitionTest, AHookCanStopThePlay)
{
    // Stop is called here from within the transition's own advance, which must cope with ending
    // midway.
    show->SetHook("half", [this] { show->Stop(); });
    show->Play([this] { ++completed; });
    scope.StepSeconds(2);
    EXPECT_FALSE(show->IsPlaying());
    EXPECT_EQ(completed, 0);
    // The tolerance allows for one frame, about 0.017 s, by which the step may pass the label.
    EXPECT_NEAR(box->Alpha(), 0.5f, 0.02f);
}

} // namespace
