#pragma once
#include "Toolkit/Geometry.h"

#include <functional>
#include <optional>

namespace Kestrola::Vexo::Toolkit {

class Component;

// Pans a component's children inside its box: the box is the view, the children's
// extent (or a set content size) is the content. Positions are clamped to the content.
// The stage drives dragging by touch and the mouse wheel.
class ScrollPane {
public:
    explicit ScrollPane(Component& owner) : m_Owner(owner) {}

    Vec2 Position() const { return m_Pos; }
    float PosX() const { return m_Pos.x; }
    float PosY() const { return m_Pos.y; }
    void SetPosition(Vec2 pos);
    void SetPosX(float x) { SetPosition({x, m_Pos.y}); }
    void SetPosY(float y) { SetPosition({m_Pos.x, y}); }
    Vec2 MaxPosition() const;

    Vec2 ViewSize() const;
    void SetViewSize(Vec2 size);
    Vec2 ContentSize() const;
    // A fixed content size instead of the children's extent; nullopt goes back.
    void SetContentSize(std::optional<Vec2> size);

    bool DragEnabled() const { return m_DragEnabled; }
    void SetDragEnabled(bool enabled) { m_DragEnabled = enabled; }
    bool MouseWheelEnabled() const { return m_WheelEnabled; }
    void SetMouseWheelEnabled(bool enabled) { m_WheelEnabled = enabled; }
    bool IsDragging() const { return m_Dragging; }
    // Ends the running drag; the touch does not drag again until it is lifted.
    void CancelDragging();
    void SetOnScroll(std::function<void()> handler) { m_OnScroll = std::move(handler); }

    // Called by the stage. A drag starts once the touch has moved far enough.
    void TouchBegan(int touchId, Vec2 stagePos);
    // True while the touch drags this pane.
    bool TouchMoved(int touchId, Vec2 stagePos);
    void TouchEnded(int touchId);
    void Wheel(float delta);
    // Keeps the position inside the content after sizes changed.
    void Clamp();

    static constexpr float DragThreshold = 10;
    static constexpr float WheelStep = 60;

private:
    Component& m_Owner;
    Vec2 m_Pos;
    std::optional<Vec2> m_ContentSize;
    std::optional<int> m_Touch;
    Vec2 m_TouchStart; // in the owner's space
    Vec2 m_PosAtStart;
    bool m_Dragging = false;
    bool m_DragEnabled = true;
    bool m_WheelEnabled = true;
    std::function<void()> m_OnScroll;
};

} // namespace Kestrola::Vexo::Toolkit
