/*
 * Makes random input for a frame at a time: touches, wheel turns, keys and focus changes, with
 * some coordinates off the window or not finite. NextFrame picks how many events to make and fills
 * the list through AddTouch and AddOther, which take positions from Coordinate. m_Down keeps the
 * fingers held between frames, so a touch begins before it moves or ends. The choices all draw on
 * m_Random, so an added or removed draw shifts the ones after it.
 */
#include "Monkey.h"

#include <algorithm>
#include <array>
#include <limits>

namespace Kestrola::Vexo {

namespace {

constexpr int kMaxFingers = 5;
constexpr std::array kKeys = {Engine::Key::Unknown, Engine::Key::Space, Engine::Key::Escape, Engine::Key::Enter,
                              Engine::Key::Back,    Engine::Key::F12,   Engine::Key::M,      Engine::Key::Plus,
                              Engine::Key::Minus};

} // namespace

Monkey::Monkey(uint64_t seed, float width, float height) : m_Random(seed), m_Width(width), m_Height(height) {}

float Monkey::Coordinate(float extent)
{
    // Five of the 40 draws give an odd value; the other 35 stay within the extent.
    switch (m_Random.Below(40)) {
    case 0:
        return -m_Random.Range(1.0f, extent); // off the window, before it
    case 1:
        return extent + m_Random.Range(0.0f, extent); // off the window, past it
    case 2:
        return std::numeric_limits<float>::quiet_NaN();
    case 3:
        return m_Random.Below(2) ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    case 4:
        return m_Random.Below(2) ? 3.0e38f : -3.0e38f;
    default:
        return m_Random.Range(0.0f, extent);
    }
}

void Monkey::AddTouch(std::vector<Engine::InputEvent>& out)
{
    using Engine::TouchPhase;
    const uint32_t what = m_Random.Below(10);
    // With no finger down a touch must begin. With kMaxFingers down, a draw below 3 falls through
    // to the drag step instead, so seven draws in ten drag and three let go.
    if (m_Down.empty() || (what < 3 && m_Down.size() < kMaxFingers)) {
        // A finger (or the mouse, touch 0) goes down at a free id.
        int id = 0;
        // The lowest free id: with 0 and 2 held, the new finger gets 1.
        while (std::any_of(m_Down.begin(), m_Down.end(), [&](const auto& t) { return t.id == id; }))
            ++id;
        Engine::TouchEvent touch{id, TouchPhase::Began, Coordinate(m_Width), Coordinate(m_Height)};
        m_Down.push_back(touch);
        out.emplace_back(touch);
        return;
    }
    // A reference into m_Down, so the phase and position set below are kept and the next drag step
    // starts from there.
    auto& touch = m_Down[m_Random.Below(static_cast<uint32_t>(m_Down.size()))];
    if (what < 7) {
        // A drag step: mostly near where it is, now and then anywhere.
        touch.phase = m_Random.Below(8) == 0 ? TouchPhase::Stationary : TouchPhase::Moved;
        if (m_Random.Below(6) == 0) {
            touch.x = Coordinate(m_Width);
            touch.y = Coordinate(m_Height);
        } else {
            // A NaN or infinite position stays so under these small steps; only a jump through
            // Coordinate can bring the finger back to a finite one.
            touch.x += m_Random.Range(-60.0f, 60.0f);
            touch.y += m_Random.Range(-60.0f, 60.0f);
        }
        out.emplace_back(touch);
        return;
    }
    // Let go, now and then cancelled by the system.
    touch.phase = what == 9 ? TouchPhase::Canceled : TouchPhase::Ended;
    out.emplace_back(touch);
    // The event was copied out first, because erasing invalidates `touch`. Ids are unique among
    // held fingers, so the search finds this one.
    m_Down.erase(std::find_if(m_Down.begin(), m_Down.end(), [&](const auto& t) { return t.id == touch.id; }));
}

void Monkey::AddOther(std::vector<Engine::InputEvent>& out)
{
    switch (m_Random.Below(6)) {
    case 0:
    case 1: {
        float delta = m_Random.Below(20) == 0 ? std::numeric_limits<float>::quiet_NaN() : m_Random.Range(-12.0f, 12.0f);
        out.emplace_back(Engine::WheelEvent{Coordinate(m_Width), Coordinate(m_Height), delta});
        break;
    }
    case 2:
    case 3:
    case 4: {
        auto key = kKeys[m_Random.Below(kKeys.size())];
        out.emplace_back(Engine::KeyEvent{key, true});
        // One press in four gets no release here, which leaves the key held.
        if (m_Random.Below(4) != 0)
            out.emplace_back(Engine::KeyEvent{key, false});
        break;
    }
    default:
        out.emplace_back(Engine::FocusEvent{m_Random.Below(2) == 0});
        break;
    }
}

std::vector<Engine::InputEvent> Monkey::NextFrame(int64_t left)
{
    std::vector<Engine::InputEvent> events;
    // Quiet frames let what the input started run; bursts pile many events on one frame.
    const uint32_t shape = m_Random.Below(20);
    // Of 20 shapes, 0 to 5 are quiet, 6 to 17 ask for a few events and 18 and 19 for a burst.
    const int64_t wanted = shape < 6 ? 0 : shape < 18 ? m_Random.Range(1, 4) : m_Random.Range(8, 40);
    while (static_cast<int64_t>(events.size()) < std::min(wanted, left)) {
        if (m_Random.Below(4) == 0)
            AddOther(events);
        else
            AddTouch(events);
    }
    // A key press with its release adds two events, so the loop can overshoot by one: with `left`
    // at 1, both are added and the release is cut. Touches add one event each and are not cut, so
    // m_Down still matches what was sent.
    if (static_cast<int64_t>(events.size()) > left)
        events.resize(static_cast<size_t>(left));
    return events;
}

} // namespace Kestrola::Vexo
