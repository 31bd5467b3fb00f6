/*
 * Owns the root of the object tree, turns input into events on it, and keeps scaling, popups and
 * the modal layer in step. A touch goes through HitTest, popup closing, the nearest draggable
 * scroll pane and Bubble, and the raw event then goes to the input handlers. Update runs tweens,
 * transitions and timers before layout, and Draw renders the tree as it then stands.
 */
#include "Toolkit/Stage.h"

#include "Engine/Log.h"
#include "Toolkit/Button.h"
#include "Toolkit/Graph.h"
#include "Toolkit/ScrollPane.h"
#include "Toolkit/Timers.h"
#include "Toolkit/Transition.h"
#include "Toolkit/TreeDrawer.h"
#include "Toolkit/Tween.h"
#include "Toolkit/Window.h"

#include <algorithm>

namespace Kestrola::Vexo::Toolkit {

namespace {

// Set by the latest constructor; a destructor clears it only while it still points to that stage.
Stage* s_Current = nullptr;

// An object counts as inside itself, and null is inside nothing.
bool IsInside(const Object* object, const Object& ancestor)
{
    for (; object; object = object->Parent())
        if (object == &ancestor)
            return true;
    return false;
}

// Finds the deepest object under a point given in the parent's space, converting it again at each
// level. Children are tried from last to first, so a later child wins where two overlap.
ObjectPtr HitObject(const ObjectPtr& object, Vec2 parentPos)
{
    if (!object->InternalVisible() || !object->Touchable())
        return nullptr;
    Vec2 p = object->ParentToLocal(parentPos);
    bool inside = p.x >= 0 && p.y >= 0 && p.x < object->Width() && p.y < object->Height();
    const auto* component = object->AsComponent();
    if (!component)
        return inside ? object : nullptr;
    // With visible overflow, children may stick out of the box and still be hit, so only the other
    // modes stop here.
    if (component->GetOverflow() != Overflow::Visible && !inside)
        return nullptr;
    std::vector<int> inView;
    component->ChildrenInView(inView);
    for (auto it = inView.rbegin(); it != inView.rend(); ++it)
        if (auto hit = HitObject(component->Children()[static_cast<size_t>(*it)], p))
            return hit;
    // A component that is not opaque lets the touch fall through to what lies beneath. The root is
    // one, so an empty spot hits nothing.
    return inside && component->Opaque() ? object : nullptr;
}

} // namespace

Stage::Stage(IFontMetrics& fonts, Vec2 screenSize)
    : m_Fonts(fonts), m_Root(std::make_shared<Component>()), m_ModalLayer(std::make_shared<Graph>()),
      m_Screen(screenSize), m_Design(screenSize)
{
    if (s_Current)
        Engine::Log::Warning("Stage: a second stage replaces the current one");
    s_Current = this;
    m_Root->SetName("root");
    m_Root->SetOpaque(false);
    m_ModalLayer->SetName("modalLayer");
    m_ModalLayer->SetShape(GraphShape::Rect);
    m_ModalLayer->SetFillColor(m_ModalColor);
    // Gives the root and modal layer their sizes. The design size equals the screen here, so the
    // scale starts at 1.
    SetScreenSize(screenSize);
}

Stage::~Stage()
{
    // Running work is dropped before the tree comes apart. These calls name no stage, so they are
    // not limited to this one.
    Tweens::Clear();
    Timers::Clear();
    Transition::StopAll();
    m_Root->RemoveChildren();
    if (s_Current == this)
        s_Current = nullptr;
}

Stage* Stage::Current()
{
    return s_Current;
}

void Stage::SetScreenSize(Vec2 pixels)
{
    m_Screen = {std::max(1.0f, pixels.x), std::max(1.0f, pixels.y)};
    // Applies the stored design size again so that the scale follows the new screen.
    SetDesignResolution(m_Design, m_Match);
}

void Stage::SetDesignResolution(Vec2 design, ScreenMatch match)
{
    // The lower bound of 1 keeps the divisions below away from zero.
    m_Design = {std::max(1.0f, design.x), std::max(1.0f, design.y)};
    m_Match = match;
    float sx = m_Screen.x / m_Design.x, sy = m_Screen.y / m_Design.y;
    // A 1920x1080 screen with a 1280x960 design has ratios 1.5 and 1.125: Width takes 1.5, Height
    // 1.125, and otherwise the smaller is used so the whole design fits.
    m_Scale = match == ScreenMatch::Width ? sx : match == ScreenMatch::Height ? sy : std::min(sx, sy);
    m_Root->SetSize(Size());
    m_ModalLayer->SetSize(Size());
}

void Stage::Update()
{
    Tweens::Update();
    Transition::UpdateAll();
    Timers::Update();
    // Set after the callbacks above, so layout starts from the stage's size whatever they did to
    // the root.
    m_Root->SetSize(Size());
    m_ModalLayer->SetSize(Size());
    m_Root->UpdateLayout();
}

void Stage::Draw(IRenderer& renderer) const
{
    DrawTree(*m_Root, renderer, m_Scale, Rect{0, 0, m_Screen.x, m_Screen.y});
}

ObjectPtr Stage::HitTest(Vec2 stagePos) const
{
    return HitObject(m_Root, stagePos);
}

int Stage::AddInputHandler(std::function<void(const Engine::InputEvent&)> handler)
{
    // The counter is shared with AddNoticeHandler, so an id belongs to one list only.
    int id = m_NextHandlerId++;
    m_InputHandlers.emplace_back(id, std::move(handler));
    return id;
}

void Stage::RemoveInputHandler(int id)
{
    std::erase_if(m_InputHandlers, [&](const auto& h) { return h.first == id; });
}

void Stage::HandleInput(const Engine::InputEvent& event)
{
    if (const auto* touch = std::get_if<Engine::TouchEvent>(&event))
        HandleTouch(*touch);
    else if (const auto* wheel = std::get_if<Engine::WheelEvent>(&event))
        HandleWheel(*wheel);
    // Walks a copy, since a handler may add or remove handlers. One removed during the loop still
    // gets this event.
    auto handlers = m_InputHandlers;
    for (auto& [id, handler] : handlers)
        if (handler)
            handler(event);
}

int Stage::AddNoticeHandler(std::function<void(StageNotice, const Object&)> handler)
{
    int id = m_NextHandlerId++;
    m_NoticeHandlers.emplace_back(id, std::move(handler));
    return id;
}

void Stage::RemoveNoticeHandler(int id)
{
    std::erase_if(m_NoticeHandlers, [&](const auto& h) { return h.first == id; });
}

void Stage::Notify(StageNotice notice, const Object& object)
{
    auto handlers = m_NoticeHandlers;
    for (auto& [id, handler] : handlers)
        if (handler)
            handler(notice, object);
}

// The pointer leads into m_Touches and is void once that vector changes.
Stage::TouchRecord* Stage::FindTouch(int id)
{
    auto it = std::find_if(m_Touches.begin(), m_Touches.end(), [&](const TouchRecord& t) { return t.id == id; });
    return it == m_Touches.end() ? nullptr : &*it;
}

void Stage::HandleTouch(const Engine::TouchEvent& touch)
{
    using Engine::TouchPhase;
    Vec2 pos = ScreenToStage({touch.x, touch.y});
    if (touch.phase == TouchPhase::Began) {
        // Drops a record whose end never arrived, so an id has at most one record.
        std::erase_if(m_Touches, [&](const TouchRecord& t) { return t.id == touch.id; });
        ObjectPtr target = HitTest(pos);
        // Closing popups can take the target off the stage, hence the check that follows. A touch
        // on nothing passes null and closes them all.
        ClosePopupsOutside(target.get());
        if (!target || !target->IsOnStage())
            return;
        TouchRecord record{touch.id, target, nullptr, {}, false};
        // The innermost pane with dragging enabled takes the touch; panes further out are not told
        // of it.
        for (Object* o = target.get(); o; o = o->Parent()) {
            auto* component = dynamic_cast<Component*>(o);
            if (component && component->GetScrollPane() && component->GetScrollPane()->DragEnabled()) {
                record.pane = component->GetScrollPane();
                // The pane is a raw pointer, so this weak reference is what tells later whether it
                // still exists.
                record.paneOwner = component->weak_from_this();
                record.pane->TouchBegan(touch.id, pos);
                break;
            }
        }
        if (m_BringToFrontOnClick)
            for (Object* o = target.get(); o; o = o->Parent())
                if (auto* window = dynamic_cast<Window*>(o); window && window->Parent() == m_Root.get()) {
                    window->BringToFront();
                    break;
                }
        m_Touches.push_back(record);
        Bubble(EventType::TouchBegin, target, target.get(), touch.id, pos);
        return;
    }
    TouchRecord* record = FindTouch(touch.id);
    if (!record)
        return;
    ObjectPtr target = record->target.lock();
    bool paneAlive = !record->paneOwner.expired();
    if (touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary) {
        // Stays set for the rest of the touch, so a drag that returns to its start still gives no
        // click.
        if (paneAlive && record->pane->TouchMoved(touch.id, pos))
            record->dragged = true;
        if (target)
            Bubble(EventType::TouchMove, target, target.get(), touch.id, pos);
        return;
    }
    // Copied because the erase below invalidates record.
    TouchRecord done = *record;
    std::erase_if(m_Touches, [&](const TouchRecord& t) { return t.id == touch.id; });
    if (paneAlive)
        done.pane->TouchEnded(touch.id);
    if (!target || !target->IsOnStage())
        return;
    Bubble(EventType::TouchEnd, target, target.get(), touch.id, pos);
    // A touch that ended in any other way, or that dragged a pane, gives TouchEnd but no click.
    if (touch.phase != TouchPhase::Ended || done.dragged)
        return;
    // A click needs the touch to be released over the object it began on.
    ObjectPtr under = HitTest(pos);
    // Releasing over a child of the target counts, over its parent or a sibling does not. The
    // stage check is repeated because a TouchEnd handler may have removed the target.
    if (!under || !IsInside(under.get(), *target) || !target->IsOnStage())
        return;
    // Only the nearest enabled button is reported, before the Click event goes out.
    for (Object* o = target.get(); o; o = o->Parent())
        if (auto* button = dynamic_cast<Button*>(o); button && button->Enabled()) {
            Notify(StageNotice::ButtonClick, *button);
            break;
        }
    Bubble(EventType::Click, target, target.get(), touch.id, pos);
}

void Stage::HandleWheel(const Engine::WheelEvent& wheel)
{
    ObjectPtr target = HitTest(ScreenToStage({wheel.x, wheel.y}));
    // The nearest pane that accepts the wheel uses it up, even when it is already at its end.
    for (Object* o = target.get(); o; o = o->Parent())
        if (auto* component = dynamic_cast<Component*>(o); component && component->GetScrollPane() &&
                                                           component->GetScrollPane()->MouseWheelEnabled()) {
            component->GetScrollPane()->Wheel(wheel.delta);
            return;
        }
}

void Stage::Bubble(EventType type, const ObjectPtr& target, Object* initiator, int touchId, Vec2 stagePos)
{
    // Hold the whole chain: a handler may take objects off the tree.
    std::vector<ObjectPtr> chain;
    for (Object* o = target.get(); o; o = o->Parent())
        if (auto held = o->weak_from_this().lock())
            chain.push_back(std::move(held));
    // One event travels the whole chain, from the target outward, so stopping it keeps it from the
    // remaining ancestors.
    Event event{type, nullptr, initiator, touchId, stagePos, false};
    for (const auto& o : chain) {
        o->Emit(event);
        if (event.stopped)
            return;
    }
}

void Stage::ShowPopup(const ObjectPtr& popup)
{
    if (!popup)
        return;
    if (auto window = std::dynamic_pointer_cast<Window>(popup))
        window->Show();
    else
        m_Root->AddChild(popup);
    // Only what really reached the stage is recorded, and showing a popup again adds no second
    // entry.
    if (!popup->IsOnStage())
        return;
    if (!IsPopup(*popup))
        m_Popups.push_back(popup);
}

void Stage::HidePopups()
{
    ClosePopupsOutside(nullptr);
}

bool Stage::IsPopup(const Object& object) const
{
    return std::any_of(m_Popups.begin(), m_Popups.end(), [&](const std::weak_ptr<Object>& w) {
        auto p = w.lock();
        // An expired entry locks to null, which never equals the object's address, so p is not
        // followed then.
        return p.get() == &object && p->IsOnStage();
    });
}

void Stage::ClosePopupsOutside(const Object* target)
{
    // Walks a copy from newest to oldest, as closing edits m_Popups. With A opened before B, a
    // touch in A closes B and stops, while a touch in B closes neither.
    auto popups = m_Popups;
    for (auto it = popups.rbegin(); it != popups.rend(); ++it) {
        auto popup = it->lock();
        if (!popup || !popup->IsOnStage())
            continue;
        // A touch inside a popup keeps it and the popups it was opened over.
        if (target && IsInside(target, *popup))
            break;
        // Taken off the list before it is hidden, so IsPopup is already false while it closes.
        std::erase_if(m_Popups, [&](const std::weak_ptr<Object>& w) { return w.lock() == popup; });
        if (auto window = std::dynamic_pointer_cast<Window>(popup))
            window->Hide();
        else
            popup->RemoveFromParent();
    }
    // Also clears entries whose object died or left the stage some other way.
    std::erase_if(m_Popups, [](const std::weak_ptr<Object>& w) {
        auto p = w.lock();
        return !p || !p->IsOnStage();
    });
}

void Stage::SetModalLayerColor(Color color)
{
    m_ModalColor = color;
    m_ModalLayer->SetFillColor(color);
}

bool Stage::HasModalWindow() const
{
    // Being attached is the only flag: UpdateModalLayer puts the layer on the root just when a
    // modal window is there.
    return m_ModalLayer->Parent() != nullptr;
}

void Stage::AddWindow(const std::shared_ptr<Window>& window)
{
    m_Root->AddChild(window);
    UpdateModalLayer();
}

void Stage::WindowRemoved(const Window& window)
{
    std::erase_if(m_Popups, [&](const std::weak_ptr<Object>& w) {
        auto p = w.lock();
        return !p || p.get() == &window;
    });
    UpdateModalLayer();
}

void Stage::BringToFront(Window& window)
{
    m_Root->SetChildIndex(window, m_Root->ChildCount() - 1);
    UpdateModalLayer();
}

// Places the layer right below the topmost modal window, so it must run after each change to the
// windows or their order.
void Stage::UpdateModalLayer()
{
    // Detached first, so the indexes below count only the other children. With A, modal M, C the
    // loop stops at 1 and inserting there gives A, layer, M, C. With no modal window it stays
    // detached.
    m_ModalLayer->RemoveFromParent();
    const auto& children = m_Root->Children();
    for (int i = m_Root->ChildCount() - 1; i >= 0; --i) {
        auto* window = dynamic_cast<Window*>(children[static_cast<size_t>(i)].get());
        if (window && window->Modal()) {
            m_ModalLayer->SetSize(Size());
            m_Root->AddChildAt(m_ModalLayer, i);
            return;
        }
    }
}

} // namespace Kestrola::Vexo::Toolkit
