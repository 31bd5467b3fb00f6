/*
 * Applies touch, key, wheel and focus events to an InputState and checks what it reports on either
 * side of BeginFrame. Apply gathers events into the current frame; BeginFrame opens the next,
 * dropping what belonged to one frame only, while a finger still down and the focus carry over.
 */
#include "Engine/Input.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo::Engine;

namespace {

TEST(InputStateTest, TouchesCarryTheirPhaseAndMovementOfTheFrame)
{
    InputState input;
    input.Apply(TouchEvent{0, TouchPhase::Began, 10, 10});
    input.Apply(TouchEvent{0, TouchPhase::Moved, 15, 12});
    input.Apply(TouchEvent{3, TouchPhase::Began, 100, 100});
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began) << "began this frame";
    // The touch began and moved in one frame: the phase stays Began, yet the movement counts, 15 -
    // 10 = 5.
    EXPECT_EQ(input.GetTouch(0).deltaX, 5);
    EXPECT_EQ(input.GetTouch(1).id, 3);

    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(input.GetTouch(0).deltaX, 0);
    input.Apply(TouchEvent{3, TouchPhase::Moved, 90, 110});
    input.Apply(TouchEvent{0, TouchPhase::Ended, 15, 12});
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Moved);
    EXPECT_EQ(input.GetTouch(1).deltaY, 10);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);

    input.BeginFrame();
    ASSERT_EQ(input.TouchCount(), 1) << "ended touches leave with the frame";
    // With touch 0 gone, touch 3 shifts from index 1 to 0, so an index is not a lasting identity.
    EXPECT_EQ(input.GetTouch(0).id, 3);
}

TEST(InputStateTest, KeysWheelAndFocusLastOneFrame)
{
    InputState input;
    input.Apply(KeyEvent{Key::Space, true});
    input.Apply(KeyEvent{Key::Escape, false});
    input.Apply(WheelEvent{0, 0, 1.5f});
    input.Apply(WheelEvent{0, 0, -0.5f});
    input.Apply(FocusEvent{false});
    input.Apply(FocusEvent{true});
    EXPECT_TRUE(input.KeyPressed(Key::Space));
    EXPECT_FALSE(input.KeyPressed(Key::Escape));
    // Wheel events of a frame add up: 1.5 - 0.5 = 1.
    EXPECT_EQ(input.WheelDelta(), 1);
    EXPECT_TRUE(input.HasFocus());
    EXPECT_TRUE(input.FocusGained());
    input.BeginFrame();
    EXPECT_FALSE(input.KeyPressed(Key::Space));
    EXPECT_EQ(input.WheelDelta(), 0);
    EXPECT_FALSE(input.FocusGained());
    EXPECT_TRUE(input.HasFocus());
}

} // namespace
