/*
 * Keeps an object's box and flags, converts points between the spaces of a tree, and runs its
 * events and disposal. Questions about the whole tree and conversions to or from the stage walk
 * the plain m_Parent pointers up to the top. Changes to the box go to the parent through
 * BoxChanged, while layout work is announced by WakeLayout. Emit and Dispose both hold a temporary
 * owner, because the code they call may release the last one.
 */
#include "Toolkit/Object.h"

#include "Toolkit/Component.h"
#include "Toolkit/Group.h"
#include "Toolkit/Stage.h"
#include "Toolkit/Tween.h"

#include <cmath>

namespace Kestrola::Vexo::Toolkit {

namespace {

uint32_t NextId()
{
    // The counter has no lock, so objects must be created on one thread for their ids to stay
    // unique.
    static uint32_t next = 1;
    return next++;
}

float Unscale(float v, float scale)
{
    // A zero scale makes the object a point: nothing maps inside it.
    return scale != 0 ? v / scale : 1e30f;
}

} // namespace

Object::Object() : m_Id(NextId()) {}

Object::~Object() = default;

void Object::SetSize(Vec2 size)
{
    // With 0 as the first argument, std::max also turns a NaN into 0. The early return for an
    // equal size is what ends nested calls made from OnSizeChanged.
    size = {std::max(0.0f, size.x), std::max(0.0f, size.y)};
    if (size == m_Size)
        return;
    m_Size = size;
    BoxChanged();
    OnSizeChanged();
}

void Object::WakeLayout()
{
    // An idle component's children are all idle: the walk up ends at the first awake one.
    for (Component* c = m_Parent; c && c->m_LayoutIdle; c = c->m_Parent)
        c->m_LayoutIdle = false;
}

void Object::BoxChanged()
{
    if (m_Parent)
        m_Parent->ChildBoxChanged(*this);
}

bool Object::InternalVisible() const
{
    if (!m_Visible || !m_GearVisible)
        return false;
    if (!m_HasGroup)
        return true;
    // A group is not the parent of its members, so its visibility has to be asked for here,
    // through its own group as well. A group that no longer exists hides nothing.
    auto group = m_Group.lock();
    return !group || group->InternalVisible();
}

bool Object::IsVisibleInTree() const
{
    for (const Object* o = this; o; o = o->m_Parent)
        if (!o->InternalVisible())
            return false;
    return true;
}

bool Object::IsTouchableInTree() const
{
    for (const Object* o = this; o; o = o->m_Parent)
        if (!o->m_Touchable)
            return false;
    return true;
}

bool Object::IsOnStage() const
{
    const Object* top = this;
    while (top->m_Parent)
        top = top->m_Parent;
    Stage* stage = Stage::Current();
    return stage && top == &stage->Root();
}

Rect Object::BoxInParent() const
{
    if (m_Scale == Vec2{1, 1})
        return {m_Position.x, m_Position.y, m_Size.x, m_Size.y};
    Vec2 pivot = m_Pivot * m_Size;
    // At position (10, 10), size 100x50, pivot (0.5, 0.5) and scale 2, a is (-40, -15) and b is
    // (160, 85). A negative scale puts b before a, hence the min and abs below.
    Vec2 a = m_Position + pivot - pivot * m_Scale, b = a + m_Size * m_Scale;
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

Vec2 Object::LocalToParent(Vec2 p) const
{
    Vec2 pivot = m_Pivot * m_Size;
    Vec2 offset = m_Parent ? m_Parent->ChildOffset() : Vec2{};
    return m_Position + pivot + (p - pivot) * m_Scale + offset;
}

Vec2 Object::ParentToLocal(Vec2 q) const
{
    Vec2 pivot = m_Pivot * m_Size;
    Vec2 offset = m_Parent ? m_Parent->ChildOffset() : Vec2{};
    // Undoes LocalToParent step by step, so the two must change together or hit points drift from
    // what is drawn.
    Vec2 d = q - offset - m_Position - pivot;
    return Vec2{Unscale(d.x, m_Scale.x), Unscale(d.y, m_Scale.y)} + pivot;
}

Vec2 Object::LocalToGlobal(Vec2 p) const
{
    for (const Object* o = this; o; o = o->m_Parent)
        p = o->LocalToParent(p);
    return p;
}

Vec2 Object::GlobalToLocal(Vec2 p) const
{
    // Objects know only their parents, so the chain is collected upwards and then applied from the
    // top down, each step needing the point in the parent's space.
    std::vector<const Object*> chain;
    for (const Object* o = this; o; o = o->m_Parent)
        chain.push_back(o);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        p = (*it)->ParentToLocal(p);
    return p;
}

Vec2 Object::TransformPoint(Vec2 p, const Object& target) const
{
    // The point passes through the top of the tree, so both objects must hang in the same tree for
    // the result to mean anything.
    return target.GlobalToLocal(LocalToGlobal(p));
}

Rect Object::GlobalRect() const
{
    Vec2 a = LocalToGlobal({0, 0});
    Vec2 b = LocalToGlobal(m_Size);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

void Object::AddHandler(EventType type, EventHandler handler)
{
    // An empty std::function is dropped here because calling it in Emit would throw.
    if (handler)
        m_Handlers.emplace_back(type, std::move(handler));
}

void Object::ClearHandlers(EventType type)
{
    std::erase_if(m_Handlers, [&](const auto& h) { return h.first == type; });
}

bool Object::HasHandlers(EventType type) const
{
    return std::any_of(m_Handlers.begin(), m_Handlers.end(), [&](const auto& h) { return h.first == type; });
}

void Object::Emit(Event& event)
{
    auto keep = weak_from_this().lock(); // a handler may drop the last owner
    event.sender = this;
    // Runs before the handlers are copied, so a handler added by this reaction still takes part.
    // One added by another handler waits for the next event, and one cleared by another handler
    // still runs this time.
    OnEvent(event);
    // Handlers may add or clear handlers of this object.
    std::vector<EventHandler> handlers;
    for (const auto& [type, handler] : m_Handlers)
        if (type == event.type)
            handlers.push_back(handler);
    for (auto& handler : handlers) {
        // Dispose empties m_Handlers but not the local copies, so the flag has to be checked
        // before each call. Event::stopped is not checked: the object's remaining handlers run
        // even after StopPropagation.
        if (m_Disposed)
            return;
        handler(event);
    }
}

void Object::RemoveFromParent()
{
    if (m_Parent)
        m_Parent->RemoveChild(*this);
}

void Object::Dispose()
{
    if (m_Disposed)
        return;
    // Set before anything else, so that a second Dispose reached from the steps below returns at
    // once.
    m_Disposed = true;
    auto keep = weak_from_this().lock(); // the parent may hold the last owner
    RemoveFromParent();
    Tweens::Kill(*this);
    m_Handlers.clear();
}

void Object::Draw(IRenderer&, const DrawState&) const {}

} // namespace Kestrola::Vexo::Toolkit
