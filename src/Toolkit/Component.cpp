/*
 * Keeps an ordered list of children together with what depends on it: each child's parent pointer
 * and index, the cull grid and the idle flag. Adding, removing and reordering update these in one
 * place, so a child's index is read without a search. Size changes move or stretch children by
 * their relations, and controllers show or hide them through gears. UpdateLayout walks the subtree
 * and is skipped once nothing in it needs work, until Wake clears the flag.
 */
#include "Toolkit/Component.h"

#include "Engine/Log.h"
#include "Toolkit/Controller.h"
#include "Toolkit/ScrollPane.h"
#include "Toolkit/Stage.h"
#include "Toolkit/Transition.h"

#include <algorithm>
#include <bit>
#include <charconv>

namespace Kestrola::Vexo::Toolkit {

Component::Component() = default;

// Children, controllers and transitions are shared and may outlive the component, so their plain
// pointers back to it are cleared here.
Component::~Component()
{
    for (auto& c : m_Children)
        c->m_Parent = nullptr;
    for (auto& c : m_Controllers)
        c->m_Owner = nullptr;
    for (auto& t : m_Transitions) {
        t->Stop();
        t->m_Owner = nullptr;
    }
}

ObjectPtr Component::GetChildAt(int index) const
{
    if (index < 0 || index >= ChildCount())
        return nullptr;
    return m_Children[static_cast<size_t>(index)];
}

ObjectPtr Component::GetChild(std::string_view name) const
{
    for (const auto& c : m_Children)
        if (c->Name() == name)
            return c;
    return nullptr;
}

int Component::GetChildIndex(const Object& child) const
{
    return child.m_Parent == this ? child.m_IndexInParent : -1;
}

void Component::Renumber(size_t from)
{
    for (size_t i = from; i < m_Children.size(); ++i)
        m_Children[i]->m_IndexInParent = static_cast<int>(i);
}

namespace {
// The child index of a path segment "[n]"; -1 (no child) when it is not a whole number.
int IndexOf(std::string_view digits)
{
    int index = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // The whole text must be used up: "2x" stops at the x and gives -1. A negative number parses,
    // but GetChildAt refuses it.
    return error == std::errc{} && end == digits.data() + digits.size() ? index : -1;
}
} // namespace

// Takes one segment per round and continues in the found child's PathScope. A child that is no
// component may only come last, as it leaves no scope for a further segment. An empty path gives
// null, and a child whose name contains a dot cannot be reached by name.
ObjectPtr Component::FindByPath(std::string_view path) const
{
    const Component* scope = &PathScope();
    ObjectPtr found;
    while (!path.empty()) {
        if (!scope)
            return nullptr;
        size_t dot = path.find('.');
        std::string_view name = path.substr(0, dot);
        bool index = name.size() > 2 && name.front() == '[' && name.back() == ']';
        found = index ? scope->GetChildAt(IndexOf(name.substr(1, name.size() - 2))) : scope->GetChild(name);
        if (!found)
            return nullptr;
        path = dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);
        auto* component = dynamic_cast<const Component*>(found.get());
        scope = component ? &component->PathScope() : nullptr;
    }
    return found;
}

void Component::AddChild(ObjectPtr child)
{
    AddChildAt(std::move(child), ChildCount());
}

void Component::AddChildAt(ObjectPtr child, int index)
{
    if (!child)
        return;
    if (child->IsDisposed()) {
        Engine::Log::Warning("Component {}: a disposed object cannot be added ({})", Name(), child->Name());
        return;
    }
    // A cycle would keep walks up the parents, such as this one, from ending.
    for (const Object* o = this; o; o = o->Parent())
        if (o == child.get()) {
            Engine::Log::Warning("Component {}: {} is itself or an ancestor and cannot be a child", Name(),
                                 child->Name());
            return;
        }
    // A child already here is only moved; it keeps its relation base and no layout is woken.
    if (child->m_Parent == this) {
        SetChildIndex(*child, index);
        return;
    }
    if (child->m_Parent)
        child->m_Parent->RemoveChild(*child);
    index = std::clamp(index, 0, ChildCount());
    child->m_Parent = this;
    // Later size changes are measured from the size the component has now.
    child->m_RelationBase = Size();
    // Must come before the insert, which moves the pointer out of child.
    if (m_CullGrid)
        m_CullGrid->Place(child.get(), child->BoxInParent());
    m_Children.insert(m_Children.begin() + index, std::move(child));
    Renumber(static_cast<size_t>(index));
    Wake();
    OnChildrenChanged();
}

void Component::AddChildAfter(ObjectPtr child, const Object& sibling)
{
    if (!child)
        return;
    // Removed first, so that the sibling's index is read from the list without the child. In A, B,
    // C, placing A after B finds B at 0 and inserts at 1, giving B, A, C. A child given as its own
    // sibling is no longer found and goes to the end.
    if (child->m_Parent == this)
        RemoveChild(*child);
    int at = GetChildIndex(sibling);
    AddChildAt(std::move(child), at < 0 ? ChildCount() : at + 1);
}

void Component::SetChildIndex(const Object& child, int index)
{
    int from = GetChildIndex(child);
    if (from < 0)
        return;
    // The index is the child's place in the finished list: moving A to 2 in A, B, C, D gives B, C,
    // A, D.
    index = std::clamp(index, 0, ChildCount() - 1);
    if (index == from)
        return;
    ObjectPtr keep = m_Children[static_cast<size_t>(from)];
    m_Children.erase(m_Children.begin() + from);
    m_Children.insert(m_Children.begin() + index, std::move(keep));
    Renumber(static_cast<size_t>(std::min(from, index)));
    OnChildrenChanged();
}

void Component::Detach(Object& child)
{
    if (m_CullGrid)
        m_CullGrid->Remove(&child);
    child.m_Parent = nullptr;
    child.m_IndexInParent = -1;
}

bool Component::RemoveChild(const Object& child)
{
    // For an object that is not a child here the index is -1, which RemoveChildAt answers with
    // null.
    return RemoveChildAt(GetChildIndex(child)) != nullptr;
}

ObjectPtr Component::RemoveChildAt(int index)
{
    if (index < 0 || index >= ChildCount())
        return nullptr;
    ObjectPtr child = std::move(m_Children[static_cast<size_t>(index)]);
    m_Children.erase(m_Children.begin() + index);
    Detach(*child);
    Renumber(static_cast<size_t>(index));
    Wake();
    OnChildrenChanged();
    return child;
}

void Component::RemoveChildren()
{
    // The list is already empty while the children are detached, and the local copy keeps them
    // alive until OnChildrenChanged, called once for all, has returned.
    auto children = std::move(m_Children);
    m_Children.clear();
    for (auto& c : children)
        Detach(*c);
    Wake();
    OnChildrenChanged();
}

void Component::AddController(std::shared_ptr<Controller> controller)
{
    if (!controller)
        return;
    controller->m_Owner = this;
    m_Controllers.push_back(controller);
    // Applied at once, so the children present match the controller's current page.
    ApplyGears(*controller);
}

std::shared_ptr<Controller> Component::GetController(std::string_view name) const
{
    for (const auto& c : m_Controllers)
        if (c->Name() == name)
            return c;
    return nullptr;
}

void Component::ApplyGears(const Controller& controller)
{
    int page = controller.SelectedIndex();
    for (const auto& child : m_Children) {
        const DisplayGear* gear = child->Gear();
        // A geared child shows only on its listed pages: with pages 0 and 2 it is hidden on page
        // 1. Children without a gear, or geared to another controller, are left alone.
        if (gear && gear->controller == controller.Name())
            child->SetGearVisible(std::find(gear->pages.begin(), gear->pages.end(), page) != gear->pages.end());
    }
}

void Component::AddTransition(std::shared_ptr<Transition> transition)
{
    if (!transition)
        return;
    transition->m_Owner = this;
    m_Transitions.push_back(std::move(transition));
}

std::shared_ptr<Transition> Component::GetTransition(std::string_view name) const
{
    for (const auto& t : m_Transitions)
        if (t->Name() == name)
            return t;
    return nullptr;
}

void Component::Wake()
{
    m_LayoutIdle = false;
    WakeLayout();
}

void Component::SetOverflow(Overflow overflow)
{
    m_Overflow = overflow;
    Wake();
    // Setting Scroll again keeps the existing pane, and with it the scroll position.
    if (overflow == Overflow::Scroll && !m_ScrollPane)
        m_ScrollPane = std::make_unique<ScrollPane>(*this);
    else if (overflow != Overflow::Scroll)
        m_ScrollPane.reset();
}

Vec2 Component::ChildOffset() const
{
    return m_ScrollPane ? Vec2{} - m_ScrollPane->Position() : Vec2{};
}

Vec2 Component::ContentSize() const
{
    // Starts at zero, so a child lying wholly at negative coordinates adds nothing. A child at x
    // 10, 100 wide and scaled by 0.5, reaches to 60.
    Vec2 extent;
    for (const auto& c : m_Children) {
        Vec2 far = c->Position() + c->Size() * c->Scale();
        extent = {std::max(extent.x, far.x), std::max(extent.y, far.y)};
    }
    return extent;
}

void Component::MakeFullScreen()
{
    m_FullScreen = true;
    Wake();
    // Without a stage the size stays as it is until an UpdateLayout finds one.
    if (Stage* stage = Stage::Current())
        SetSize(stage->Size());
}

void Component::OnSizeChanged()
{
    for (const auto& c : m_Children) {
        const Relation& r = c->m_Relation;
        // When the width goes from 800 to 1000, a child with stretchX grows by 200, while one with
        // anchor.x 0.5 moves right by 100. The base is renewed even for children without a
        // relation, so no change is counted twice.
        Vec2 delta = Size() - c->m_RelationBase;
        c->m_RelationBase = Size();
        if (!r.Any() || delta == Vec2{})
            continue;
        Vec2 pos = c->Position(), size = c->Size();
        if (r.stretchX)
            size.x += delta.x;
        else
            pos.x += delta.x * r.anchor.x;
        if (r.stretchY)
            size.y += delta.y;
        else
            pos.y += delta.y * r.anchor.y;
        c->SetPosition(pos);
        c->SetSize(size);
    }
    if (m_ScrollPane)
        m_ScrollPane->Clamp();
}

void Component::SetCullRect(std::optional<Rect> rect)
{
    m_CullRect = rect;
    Wake();
    if (!rect) {
        m_CullGrid.reset();
        return;
    }
    // The grid holds the children's boxes and does not depend on the rect, so moving the rect
    // needs no rebuilding.
    if (m_CullGrid)
        return;
    m_CullGrid = std::make_unique<SpatialGrid<const Object*>>();
    for (const auto& c : m_Children)
        m_CullGrid->Place(c.get(), c->BoxInParent());
}

void Component::ChildBoxChanged(const Object& child)
{
    if (m_CullGrid)
        m_CullGrid->Place(&child, child.BoxInParent());
}

void Component::ChildrenInView(std::vector<int>& out) const
{
    out.clear();
    if (!m_CullRect || !m_CullGrid) {
        for (int i = 0; i < ChildCount(); ++i)
            out.push_back(i);
        return;
    }
    std::vector<const Object*> near;
    // The grid only narrows the choice; IsCulled then tests each box exactly.
    m_CullGrid->Query(*m_CullRect, near);
    // Marked by index, then read in order: no sorting, and a child met twice counts once.
    std::vector<uint64_t> marks((m_Children.size() + 63) / 64);
    for (const Object* child : near)
        if (!IsCulled(*child)) {
            auto i = static_cast<size_t>(child->m_IndexInParent);
            // One bit per child: index 70 is bit 6 of word 1. The loop below reads the lowest set
            // bit, clears it with bits - 1 and gets 1 * 64 + 6 = 70 back.
            marks[i / 64] |= uint64_t{1} << (i % 64);
        }
    for (size_t w = 0; w < marks.size(); ++w)
        for (uint64_t bits = marks[w]; bits; bits &= bits - 1)
            out.push_back(static_cast<int>(w * 64 + static_cast<size_t>(std::countr_zero(bits))));
}

bool Component::IsCulled(const Object& child) const
{
    if (!m_CullRect)
        return false;
    Rect box = child.BoxInParent();
    const Rect& view = *m_CullRect;
    // The comparisons are strict, so a box that just touches the rect's edge still counts as in
    // view.
    return box.Right() < view.x || box.x > view.Right() || box.Bottom() < view.y || box.y > view.Bottom();
}

void Component::UpdateLayout()
{
    if (m_LayoutIdle)
        return;
    if (m_FullScreen)
        if (Stage* stage = Stage::Current())
            SetSize(stage->Size());
    if (!m_CullRect) {
        // Goes by index and asks for the size each time, because a child's layout may change the
        // list, which would invalidate iterators.
        for (size_t i = 0; i < m_Children.size(); ++i)
            m_Children[i]->UpdateLayout();
    } else {
        std::vector<int> shown;
        ChildrenInView(shown);
        // A child's layout may change the list: an index past its end is skipped.
        for (int i : shown)
            if (static_cast<size_t>(i) < m_Children.size())
                m_Children[static_cast<size_t>(i)]->UpdateLayout();
    }
    if (m_ScrollPane)
        m_ScrollPane->Clamp();
    // Asked of the children there are now (a child's layout may have changed the list).
    bool idle = !m_FullScreen && !m_ScrollPane && !m_CullRect;
    // Stops at the first child that is not idle; a single one keeps this component laying out in
    // the next pass.
    for (size_t i = 0; idle && i < m_Children.size(); ++i)
        idle = m_Children[i]->LayoutIdle();
    m_LayoutIdle = idle;
}

void Component::Dispose()
{
    if (IsDisposed())
        return;
    // Disposing the children may release the last outside reference to this component; keep holds
    // it until the end.
    auto keep = weak_from_this().lock();
    for (auto& t : m_Transitions)
        t->Stop();
    // A copy, so the loop stays valid if a child's disposal changes m_Children.
    auto children = m_Children;
    for (auto& c : children)
        c->Dispose();
    Object::Dispose();
}

} // namespace Kestrola::Vexo::Toolkit
