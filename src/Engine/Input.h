#pragma once
#include <cstddef>
#include <variant>
#include <vector>

namespace Kestrola::Vexo::Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// A touch in screen pixels. The mouse is touch 0; fingers have ids of their own.
struct TouchEvent {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    float x = 0;
    float y = 0;
    bool operator==(const TouchEvent&) const = default;
};

// Num1, Num2 and Num4: the digit keys of the game's speeds.
enum class Key { Unknown, Space, Escape, Enter, Back, F12, M, Plus, Minus, Num1, Num2, Num4 };

struct KeyEvent {
    Key key = Key::Unknown;
    bool down = true;
    bool operator==(const KeyEvent&) const = default;
};

// Mouse wheel at a screen point; positive delta is away from the user.
struct WheelEvent {
    float x = 0;
    float y = 0;
    float delta = 0;
    bool operator==(const WheelEvent&) const = default;
};

struct FocusEvent {
    bool focused = true;
    bool operator==(const FocusEvent&) const = default;
};

// The window's drawable size changed, in pixels.
struct ResizeEvent {
    int width = 0;
    int height = 0;
    bool operator==(const ResizeEvent&) const = default;
};

using InputEvent = std::variant<TouchEvent, KeyEvent, WheelEvent, FocusEvent, ResizeEvent>;

// The input of the current frame as the game reads it: the touches that are down (with
// their phase and movement since the previous frame), keys pressed, wheel and focus.
// Events are applied as they arrive; BeginFrame ages them into the next frame.
class InputState {
public:
    struct Touch {
        int id = 0;
        TouchPhase phase = TouchPhase::Began;
        float x = 0;
        float y = 0;
        float deltaX = 0; // movement since the previous frame
        float deltaY = 0;
    };

    void BeginFrame();
    void Apply(const InputEvent& event);
    void Reset();

    int TouchCount() const { return static_cast<int>(m_Touches.size()); }
    // In the order the touches went down; index must be below TouchCount().
    const Touch& GetTouch(int index) const { return m_Touches.at(static_cast<size_t>(index)); }
    bool KeyPressed(Key key) const;
    float WheelDelta() const { return m_Wheel; }
    bool HasFocus() const { return m_Focus; }
    bool FocusGained() const { return m_FocusGained; }

private:
    std::vector<Touch> m_Touches;
    std::vector<Key> m_Pressed;
    float m_Wheel = 0;
    bool m_Focus = true;
    bool m_FocusGained = false;
};

// The process-wide input of the frame.
InputState& GetInput();

} // namespace Kestrola::Vexo::Engine
