#pragma once
#include "Toolkit/Object.h"
#include "Toolkit/SpatialGrid.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Kestrola::Vexo::Toolkit {

class Controller;
class Transition;
class ScrollPane;

// What a component does with children outside its box.
enum class Overflow { Visible, Hidden, Scroll };

// A container of named children, with controllers, transitions and an optional scroll pane.
// An opaque component catches touches on its own empty area; a non-opaque one (a
// full-screen view over the map) lets them through to what lies below.
class Component : public Object {
public:
    Component();
    ~Component() override;
    const char* TypeName() const override { return "component"; }
    const Component* AsComponent() const final { return this; }

    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    const std::vector<ObjectPtr>& Children() const { return m_Children; }
    ObjectPtr GetChildAt(int index) const;
    // The first direct child with that name, or null.
    ObjectPtr GetChild(std::string_view name) const;
    template <typename T>
    std::shared_ptr<T> GetChildAs(std::string_view name) const
    {
        return std::dynamic_pointer_cast<T>(GetChild(name));
    }
    int GetChildIndex(const Object& child) const;
    // Follows "a.b.c" through direct children by name (windows through their content); a
    // segment "[n]" is the child at index n (a list's item: "list.[2].title").
    ObjectPtr FindByPath(std::string_view path) const;
    // The component that path look-ups continue in (a window's content pane).
    virtual const Component& PathScope() const { return *this; }

    // Adding a child takes it from its former parent. Adding a disposed object or an
    // ancestor is refused and logged.
    void AddChild(ObjectPtr child);
    void AddChildAt(ObjectPtr child, int index);
    // Places child right after sibling; appends when sibling is not a child here.
    void AddChildAfter(ObjectPtr child, const Object& sibling);
    void SetChildIndex(const Object& child, int index);
    bool RemoveChild(const Object& child);
    ObjectPtr RemoveChildAt(int index);
    void RemoveChildren();

    void AddController(std::shared_ptr<Controller> controller);
    std::shared_ptr<Controller> GetController(std::string_view name) const;
    const std::vector<std::shared_ptr<Controller>>& Controllers() const { return m_Controllers; }
    // Shows and hides the children geared to the controller.
    void ApplyGears(const Controller& controller);

    void AddTransition(std::shared_ptr<Transition> transition);
    std::shared_ptr<Transition> GetTransition(std::string_view name) const;
    const std::vector<std::shared_ptr<Transition>>& Transitions() const { return m_Transitions; }

    bool Opaque() const { return m_Opaque; }
    void SetOpaque(bool opaque) { m_Opaque = opaque; }
    Overflow GetOverflow() const { return m_Overflow; }
    void SetOverflow(Overflow overflow);
    ScrollPane* GetScrollPane() const { return m_ScrollPane.get(); }
    // Offset of the children inside the box: minus the scroll position.
    Vec2 ChildOffset() const;
    // The far corner of the children's boxes.
    Vec2 ContentSize() const;

    // Children whose boxes lie wholly outside the rect (in this component's own space) are
    // neither laid out, drawn nor hit: a large page then costs only what is in view. While
    // a rect is set the children's boxes are kept in a grid, so finding those in it looks
    // at the cells it covers, not at every child.
    void SetCullRect(std::optional<Rect> rect);
    const std::optional<Rect>& CullRect() const { return m_CullRect; }
    bool IsCulled(const Object& child) const;
    // The indices of the children not culled, in order (every child without a rect).
    void ChildrenInView(std::vector<int>& out) const;

    // Follows the stage size from now on.
    void MakeFullScreen();
    bool IsFullScreen() const { return m_FullScreen; }

    void UpdateLayout() override;
    // Idle once a layout found nothing to do in the subtree: not full-screen, no scrolling,
    // no culling, every child idle; children added or removed wake it.
    bool LayoutIdle() const override { return m_LayoutIdle; }
    void Dispose() override;

protected:
    virtual void OnChildrenChanged() {}
    void OnSizeChanged() override;

private:
    friend class Object;
    void ChildBoxChanged(const Object& child);
    // The children from `from` on learn their new places.
    void Renumber(size_t from);
    void Detach(Object& child);
    // This component and its ancestors lay out again.
    void Wake();
    // The tree walks' fields first, together.
    std::vector<ObjectPtr> m_Children;
    std::unique_ptr<ScrollPane> m_ScrollPane;
    std::unique_ptr<SpatialGrid<const Object*>> m_CullGrid;
    std::optional<Rect> m_CullRect;
    Overflow m_Overflow = Overflow::Visible;
    bool m_Opaque = true;
    bool m_FullScreen = false;
    bool m_LayoutIdle = false;
    std::vector<std::shared_ptr<Controller>> m_Controllers;
    std::vector<std::shared_ptr<Transition>> m_Transitions;
};

using ComponentPtr = std::shared_ptr<Component>;

} // namespace Kestrola::Vexo::Toolkit
