#pragma once
#include "Engine/Input.h"
#include "Toolkit/Component.h"

#include <functional>
#include <memory>
#include <vector>

namespace Kestrola::Vexo::Toolkit {

class Graph;
class Window;
class ScrollPane;

// What the stage tells its notice handlers after the fact: a click that reached a button, a
// window shown. For feedback such as sounds.
enum class StageNotice { ButtonClick, WindowShown };

// How the design resolution maps onto the screen.
enum class ScreenMatch { WidthOrHeight, Width, Height };

// The top of the toolkit: the root component, windows and popups, the modal layer,
// touch input with hit-testing, and the frame update of tweens, transitions, timers and
// layout. One stage at a time is current (Stage::Current); the backend gives it font
// metrics and, to draw, a renderer.
class Stage {
public:
    explicit Stage(IFontMetrics& fonts, Vec2 screenSize = {2208, 1242});
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    static Stage* Current();

    Component& Root() const { return *m_Root; }
    const ComponentPtr& RootPtr() const { return m_Root; }
    IFontMetrics& Fonts() const { return m_Fonts; }

    // Screen pixels; the stage size is the screen in design units.
    void SetScreenSize(Vec2 pixels);
    Vec2 ScreenSize() const { return m_Screen; }
    void SetDesignResolution(Vec2 design, ScreenMatch match = ScreenMatch::WidthOrHeight);
    float ContentScale() const { return m_Scale; }
    Vec2 Size() const { return m_Screen * (1 / m_Scale); }
    Vec2 ScreenToStage(Vec2 p) const { return p * (1 / m_Scale); }
    Vec2 StageToScreen(Vec2 p) const { return p * m_Scale; }

    // One frame: tweens, transitions and timers on the engine clock, then layout.
    void Update();
    void Draw(IRenderer& renderer) const;

    // Touches and wheel in screen pixels; every event then goes to the input handlers.
    void HandleInput(const Engine::InputEvent& event);
    // The top-most visible, touchable object under a stage point (null over nothing).
    ObjectPtr HitTest(Vec2 stagePos) const;
    int AddInputHandler(std::function<void(const Engine::InputEvent&)> handler);
    void RemoveInputHandler(int id);
    int ActiveTouchCount() const { return static_cast<int>(m_Touches.size()); }
    // A click notifies once, with the innermost enabled button it went through (none: no
    // notice); a window notifies when it is shown.
    int AddNoticeHandler(std::function<void(StageNotice, const Object&)> handler);
    void RemoveNoticeHandler(int id);
    void Notify(StageNotice notice, const Object& object);

    // Shows the object on top and closes it when a touch begins outside it (and outside the
    // popups shown after it). A window is shown (and later hidden) as a window; another
    // object is added and removed.
    void ShowPopup(const ObjectPtr& popup);
    void HidePopups();
    bool IsPopup(const Object& object) const;
    Color ModalLayerColor() const { return m_ModalColor; }
    void SetModalLayerColor(Color color);
    const std::shared_ptr<Graph>& ModalLayer() const { return m_ModalLayer; }
    bool HasModalWindow() const;
    void SetBringWindowToFrontOnClick(bool on) { m_BringToFrontOnClick = on; }

    // Used by windows.
    void AddWindow(const std::shared_ptr<Window>& window);
    void WindowRemoved(const Window& window);
    void BringToFront(Window& window);
    void UpdateModalLayer();

private:
    struct TouchRecord {
        int id;
        std::weak_ptr<Object> target;
        ScrollPane* pane = nullptr;
        std::weak_ptr<Object> paneOwner;
        bool dragged = false;
    };
    void HandleTouch(const Engine::TouchEvent& touch);
    void HandleWheel(const Engine::WheelEvent& wheel);
    void ClosePopupsOutside(const Object* target);
    void Bubble(EventType type, const ObjectPtr& target, Object* initiator, int touchId, Vec2 stagePos);
    TouchRecord* FindTouch(int id);

    IFontMetrics& m_Fonts;
    ComponentPtr m_Root;
    std::shared_ptr<Graph> m_ModalLayer;
    Color m_ModalColor{0, 0, 0, 0.4f};
    Vec2 m_Screen;
    Vec2 m_Design;
    ScreenMatch m_Match = ScreenMatch::WidthOrHeight;
    float m_Scale = 1;
    std::vector<TouchRecord> m_Touches;
    std::vector<std::weak_ptr<Object>> m_Popups;
    std::vector<std::pair<int, std::function<void(const Engine::InputEvent&)>>> m_InputHandlers;
    std::vector<std::pair<int, std::function<void(StageNotice, const Object&)>>> m_NoticeHandlers;
    int m_NextHandlerId = 1;
    bool m_BringToFrontOnClick = true;
};

} // namespace Kestrola::Vexo::Toolkit
