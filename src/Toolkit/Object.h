#pragma once
#include "Toolkit/Backend.h"
#include "Toolkit/Geometry.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Kestrola::Vexo::Toolkit {

class Component;
class Group;
class Object;

enum class EventType { TouchBegin, TouchMove, TouchEnd, Click };

// A touch event on its way up from the hit object (initiator) through its ancestors.
struct Event {
    EventType type = EventType::Click;
    Object* sender = nullptr;    // the object whose handlers run now
    Object* initiator = nullptr; // the object that was hit
    int touchId = 0;
    Vec2 stagePos;
    bool stopped = false;
    void StopPropagation() { stopped = true; }
};
using EventHandler = std::function<void(Event&)>;

// Where and how an object is drawn this frame. A negative scale down the tree mirrors the
// object: its box stays positive and the mirrored axes are flagged.
struct DrawState {
    Rect screenRect;     // the object's box in screen pixels
    Vec2 scale{1, 1};    // screen pixels per local unit, without the mirroring
    float alpha = 1;     // product of the alphas down the tree
    bool grayed = false; // the object or an ancestor is grayed
    bool flipX = false;  // mirrored left to right
    bool flipY = false;  // mirrored top to bottom
};

// Shows a child only while a controller of its parent is on one of the given pages.
struct DisplayGear {
    std::string controller;
    std::vector<int> pages;
};

// Every display object: a box with position, size, scale around a pivot, alpha and flags.
// Objects are shared (std::shared_ptr); a parent holds its children, a child knows its
// parent only by a plain pointer that the parent clears when it lets the child go.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint32_t Id() const { return m_Id; }
    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    Component* Parent() const { return m_Parent; }
    // The package url the object was made from ("ui://package/item"); empty otherwise.
    const std::string& SourceUrl() const { return m_SourceUrl; }
    void SetSourceUrl(std::string url) { m_SourceUrl = std::move(url); }
    virtual const char* TypeName() const { return "object"; }
    // The object as a component, without a cast's look-up (the tree walks ask every object).
    virtual const Component* AsComponent() const { return nullptr; }

    Vec2 Position() const { return m_Position; }
    float X() const { return m_Position.x; }
    float Y() const { return m_Position.y; }
    void SetPosition(Vec2 p)
    {
        m_Position = p;
        BoxChanged();
    }
    void SetX(float x) { SetPosition({x, m_Position.y}); }
    void SetY(float y) { SetPosition({m_Position.x, y}); }
    Vec2 Size() const { return m_Size; }
    float Width() const { return m_Size.x; }
    float Height() const { return m_Size.y; }
    void SetSize(Vec2 size);
    void SetWidth(float w) { SetSize({w, m_Size.y}); }
    void SetHeight(float h) { SetSize({m_Size.x, h}); }
    Vec2 Scale() const { return m_Scale; }
    void SetScale(Vec2 s)
    {
        m_Scale = s;
        BoxChanged();
    }
    // The point the object scales around, as a fraction of its size.
    Vec2 Pivot() const { return m_Pivot; }
    void SetPivot(Vec2 p)
    {
        m_Pivot = p;
        BoxChanged();
    }
    float Alpha() const { return m_Alpha; }
    void SetAlpha(float a) { m_Alpha = std::clamp(a, 0.0f, 1.0f); }

    bool Visible() const { return m_Visible; }
    void SetVisible(bool v) { m_Visible = v; }
    bool Touchable() const { return m_Touchable; }
    void SetTouchable(bool t) { m_Touchable = t; }
    bool Grayed() const { return m_Grayed; }
    void SetGrayed(bool g) { m_Grayed = g; }
    // Enabled = not grayed and touchable.
    bool Enabled() const { return !m_Grayed && m_Touchable; }
    void SetEnabled(bool e)
    {
        m_Grayed = !e;
        m_Touchable = e;
    }

    // Free slot for whatever the screen hands the object (a record, a callback).
    const std::any& Data() const { return m_Data; }
    void SetData(std::any data) { m_Data = std::move(data); }
    template <typename T>
    T* DataAs() { return std::any_cast<T>(&m_Data); }

    std::shared_ptr<Group> GetGroup() const { return m_Group.lock(); }
    void SetGroup(const std::shared_ptr<Group>& group)
    {
        m_Group = group;
        m_HasGroup = group != nullptr;
    }
    const DisplayGear* Gear() const { return m_Gear.get(); }
    void SetGear(DisplayGear gear) { m_Gear = std::make_unique<DisplayGear>(std::move(gear)); }
    void SetGearVisible(bool v) { m_GearVisible = v; }
    const Relation& GetRelation() const { return m_Relation; }
    void SetRelation(Relation relation) { m_Relation = relation; }

    // Visible itself: own flag, its group and its gear.
    bool InternalVisible() const;
    // Visible itself and through every ancestor up to the top.
    bool IsVisibleInTree() const;
    bool IsTouchableInTree() const;
    // Attached under the current stage's root.
    bool IsOnStage() const;

    // Points between this object's local space, its parent's space and the stage.
    Vec2 LocalToParent(Vec2 p) const;
    Vec2 ParentToLocal(Vec2 p) const;
    Vec2 LocalToGlobal(Vec2 p) const;
    Vec2 GlobalToLocal(Vec2 p) const;
    // A point of this object's space in another object's space.
    Vec2 TransformPoint(Vec2 p, const Object& target) const;
    Rect GlobalRect() const;
    // The object's box in its parent's space, after its scale (the parent's scrolling aside).
    Rect BoxInParent() const;

    void AddHandler(EventType type, EventHandler handler);
    void OnClick(EventHandler handler) { AddHandler(EventType::Click, std::move(handler)); }
    void ClearHandlers(EventType type);
    bool HasHandlers(EventType type) const;
    // Runs the object's own reaction, then its handlers.
    void Emit(Event& event);

    void RemoveFromParent();
    // Detaches the object, stops what animates it and marks it unusable.
    virtual void Dispose();
    bool IsDisposed() const { return m_Disposed; }

    // Per-frame layout (text sizing, list placement); components recurse.
    virtual void UpdateLayout() {}
    // Whether UpdateLayout would do nothing now and will until the object says otherwise
    // (WakeLayout): a component whose whole subtree is so skips its walk. An object whose
    // layout does something each frame answers false.
    virtual bool LayoutIdle() const { return true; }
    // Draws the object itself; the tree drawer handles children.
    virtual void Draw(IRenderer& renderer, const DrawState& state) const;
    // One line of detail for the tree dump (a text, a url).
    virtual std::string Describe() const { return {}; }

protected:
    // Built-in reaction to an event before the handlers (buttons, lists).
    virtual void OnEvent(Event&) {}
    virtual void OnSizeChanged() {}
    // The object has layout to do again: its ancestors walk to it in the next layout.
    void WakeLayout();

private:
    friend class Component;
    // The parent keeps an index of its children's boxes when it culls them.
    void BoxChanged();
    // What every layout, drawing and hit-testing walk reads comes first, together: a walk
    // over thousands of objects costs the cache lines it touches in each.
    Component* m_Parent = nullptr;
    Vec2 m_Position;
    Vec2 m_Size;
    Vec2 m_Scale{1, 1};
    float m_Alpha = 1;
    bool m_Visible = true;
    bool m_GearVisible = true;
    bool m_HasGroup = false; // most objects have none: no need to look at the weak pointer
    bool m_Touchable = true;
    bool m_Grayed = false;
    bool m_Disposed = false;
    Vec2 m_Pivot;
    int m_IndexInParent = -1;
    uint32_t m_Id;
    std::string m_Name;
    std::string m_SourceUrl;
    std::unique_ptr<DisplayGear> m_Gear; // seldom set: kept out of the object's own bytes
    Relation m_Relation;
    // The parent's size the relation last followed.
    Vec2 m_RelationBase;
    std::weak_ptr<Group> m_Group;
    std::any m_Data;
    std::vector<std::pair<EventType, EventHandler>> m_Handlers;
};

using ObjectPtr = std::shared_ptr<Object>;

} // namespace Kestrola::Vexo::Toolkit
