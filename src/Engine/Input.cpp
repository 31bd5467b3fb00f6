/*
 * Folds a frame's events into one state that the game polls. BeginFrame has to run before the
 * frame's Apply calls: it clears the per-frame values that Apply then builds up again, while touch
 * positions and focus carry over. A resize event matches no branch and changes nothing.
 */
#include "Engine/Input.h"

#include <algorithm>

namespace Kestrola::Vexo::Engine {

void InputState::BeginFrame()
{
    // An ended touch is dropped only here, so its end stays readable until the next frame begins.
    std::erase_if(m_Touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : m_Touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaX = t.deltaY = 0;
    }
    m_Pressed.clear();
    m_Wheel = 0;
    m_FocusGained = false;
}

void InputState::Apply(const InputEvent& event)
{
    if (const auto* touch = std::get_if<TouchEvent>(&event)) {
        auto it = std::find_if(m_Touches.begin(), m_Touches.end(), [&](const Touch& t) { return t.id == touch->id; });
        // A second Began for a known id replaces that touch and puts it last in the order.
        if (touch->phase == TouchPhase::Began || it == m_Touches.end()) {
            if (it != m_Touches.end())
                m_Touches.erase(it);
            m_Touches.push_back({touch->id, TouchPhase::Began, touch->x, touch->y, 0, 0});
            return;
        }
        // Added before x and y are overwritten, so several moves in one frame sum up: x going 10,
        // 14, 20 gives 4 + 6 = 10.
        it->deltaX += touch->x - it->x;
        it->deltaY += touch->y - it->y;
        it->x = touch->x;
        it->y = touch->y;
        if (touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled)
            it->phase = touch->phase;
        else if (touch->phase == TouchPhase::Moved && it->phase != TouchPhase::Began)
            it->phase = TouchPhase::Moved; // a touch that began this frame reads as began

    } else if (const auto* key = std::get_if<KeyEvent>(&event)) {
        if (key->down)
            m_Pressed.push_back(key->key);
    } else if (const auto* wheel = std::get_if<WheelEvent>(&event)) {
        m_Wheel += wheel->delta;
    } else if (const auto* focus = std::get_if<FocusEvent>(&event)) {
        // Once gained, it holds until BeginFrame, even if focus is lost again in the same frame.
        m_FocusGained = m_FocusGained || (focus->focused && !m_Focus);
        m_Focus = focus->focused;
    }
}

void InputState::Reset()
{
    *this = InputState();
}

bool InputState::KeyPressed(Key key) const
{
    return std::find(m_Pressed.begin(), m_Pressed.end(), key) != m_Pressed.end();
}

InputState& GetInput()
{
    static InputState input;
    return input;
}

} // namespace Kestrola::Vexo::Engine
