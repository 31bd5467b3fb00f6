/*
 * Turns touches, wheel steps and direct calls into a scroll position. They all end in SetPosition,
 * which clamps and calls the scroll handler only on a change. One touch at a time owns the pane,
 * from TouchBegan to TouchEnded or CancelDragging.
 */
#include "Toolkit/ScrollPane.h"

#include "Toolkit/Component.h"

namespace Kestrola::Vexo::Toolkit {

void ScrollPane::SetPosition(Vec2 pos)
{
    Vec2 max = MaxPosition();
    // A NaN would pass through clamp and never compare equal to the old position.
    auto safe = [](float v) { return std::isfinite(v) ? v : 0.0f; };
    Vec2 clamped{std::clamp(safe(pos.x), 0.0f, max.x), std::clamp(safe(pos.y), 0.0f, max.y)};
    if (clamped == m_Pos)
        return;
    m_Pos = clamped;
    if (m_OnScroll)
        m_OnScroll();
}

Vec2 ScrollPane::MaxPosition() const
{
    Vec2 content = ContentSize(), view = ViewSize();
    // Never negative, as clamp needs: content 500 in a view of 300 allows 0 to 200.
    return {std::max(0.0f, content.x - view.x), std::max(0.0f, content.y - view.y)};
}

Vec2 ScrollPane::ViewSize() const
{
    return m_Owner.Size();
}

void ScrollPane::SetViewSize(Vec2 size)
{
    m_Owner.SetSize(size);
    Clamp();
}

Vec2 ScrollPane::ContentSize() const
{
    return m_ContentSize ? *m_ContentSize : m_Owner.ContentSize();
}

void ScrollPane::SetContentSize(std::optional<Vec2> size)
{
    m_ContentSize = size;
    Clamp();
}

void ScrollPane::CancelDragging()
{
    m_Dragging = false;
    m_Touch.reset();
}

void ScrollPane::TouchBegan(int touchId, Vec2 stagePos)
{
    if (!m_DragEnabled || m_Touch)
        return;
    m_Touch = touchId;
    m_TouchStart = m_Owner.GlobalToLocal(stagePos);
    m_PosAtStart = m_Pos;
    m_Dragging = false;
}

bool ScrollPane::TouchMoved(int touchId, Vec2 stagePos)
{
    if (!m_Touch || *m_Touch != touchId)
        return false;
    Vec2 d = m_Owner.GlobalToLocal(stagePos) - m_TouchStart;
    // The threshold counts only until the drag starts, so moving back near the start does not stop
    // it.
    if (!m_Dragging && d.Length() < DragThreshold)
        return false;
    m_Dragging = true;
    // Measured from the start of the touch, so clamping at an edge adds no drift.
    SetPosition(m_PosAtStart - d);
    return true;
}

void ScrollPane::TouchEnded(int touchId)
{
    if (m_Touch && *m_Touch == touchId)
        CancelDragging();
}

void ScrollPane::Wheel(float delta)
{
    if (!m_WheelEnabled)
        return;
    // A pane that only scrolls sideways (a row of items) takes the wheel sideways.
    Vec2 max = MaxPosition();
    if (max.y <= 0 && max.x > 0)
        SetPosX(m_Pos.x - delta * WheelStep);
    else
        SetPosY(m_Pos.y - delta * WheelStep);
}

void ScrollPane::Clamp()
{
    SetPosition(m_Pos);
}

} // namespace Kestrola::Vexo::Toolkit
