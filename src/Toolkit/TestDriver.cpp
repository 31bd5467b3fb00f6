/*
 * Finds objects on a stage by path and plays touches on them through the stage's own input entry,
 * so a click goes through ordinary hit-testing. ClickObject and CanClick share Check, which works
 * out the touch point at the object's middle and words the reason for a refusal; ClickObject then
 * sends the touch there. PathOf supplies the paths in those reasons.
 */
#include "Toolkit/TestDriver.h"

#include "Toolkit/Button.h"
#include "Toolkit/Controller.h"
#include "Toolkit/Loader.h"
#include "Toolkit/ScrollPane.h"
#include "Toolkit/TextField.h"
#include "Toolkit/Window.h"

#include <fmt/format.h>

namespace Kestrola::Vexo::Toolkit {

namespace {

DriverResult Fail(std::string reason)
{
    return {false, std::move(reason)};
}

// An object counts as inside itself; a null object is inside nothing.
bool IsInside(const Object* object, const Object& ancestor)
{
    for (; object; object = object->Parent())
        if (object == &ancestor)
            return true;
    return false;
}

// The object's own line comes before those of its children, which keep their child order. State
// flags are written only when they depart from visible, touchable, ungrayed and opaque.
void DumpObject(const Object& object, int depth, std::string& out)
{
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += fmt::format("{} [{}] xy=({:g},{:g}) size=({:g},{:g})", object.Name().empty() ? "-" : object.Name(),
                       object.TypeName(), object.X(), object.Y(), object.Width(), object.Height());
    if (!object.InternalVisible())
        out += " hidden";
    if (!object.Touchable())
        out += " untouchable";
    if (object.Grayed())
        out += " grayed";
    if (object.Alpha() < 1)
        out += fmt::format(" alpha={:g}", object.Alpha());
    std::string detail = object.Describe();
    if (!detail.empty())
        out += " " + detail;
    const auto* component = dynamic_cast<const Component*>(&object);
    if (component)
        for (const auto& c : component->Controllers())
            out += fmt::format(" {}={}", c->Name(), c->SelectedIndex());
    out += '\n';
    if (component)
        for (const auto& child : component->Children())
            DumpObject(*child, depth + 1, out);
}

} // namespace

ObjectPtr TestDriver::Find(std::string_view path) const
{
    return m_Stage.Root().FindByPath(path);
}

// Climbs towards the root collecting steps innermost first, then joins them in reverse. The root
// has no parent and adds no step. An unnamed object is written by its child index: the third child
// of "list" becomes "list.#2".
std::string TestDriver::PathOf(const Object& object)
{
    std::vector<std::string> parts;
    for (const Object* o = &object; o && o->Parent(); o = o->Parent()) {
        const Component* parent = o->Parent();
        // A window's content pane is looked through, so it adds no step.
        if (const auto* window = dynamic_cast<const Window*>(parent); window && window->ContentPane().get() == o)
            continue;
        parts.push_back(o->Name().empty() ? fmt::format("#{}", parent->GetChildIndex(*o)) : o->Name());
    }
    std::string path;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it)
        path += (path.empty() ? "" : ".") + *it;
    return path;
}

// The object must not be null; callers test that first. The first failing test decides the reason,
// and point is written only after the stage, visibility, touchability and area tests have passed.
DriverResult TestDriver::Check(const ObjectPtr& object, Vec2& point) const
{
    std::string path = PathOf(*object);
    if (!object->IsOnStage())
        return Fail("not on the stage: " + path);
    for (const Object* o = object.get(); o; o = o->Parent())
        if (!o->InternalVisible())
            return Fail(o == object.get() ? "invisible: " + path : "invisible: " + path + " (hidden by " + PathOf(*o) + ")");
    for (const Object* o = object.get(); o; o = o->Parent())
        if (!o->Touchable())
            return Fail(o == object.get() ? "untouchable: " + path
                                          : "untouchable: " + path + " (inside untouchable " + PathOf(*o) + ")");
    if (object->Width() <= 0 || object->Height() <= 0)
        return Fail("has no area: " + path);
    point = object->LocalToGlobal(object->Size() * 0.5f);
    Vec2 size = m_Stage.Size();
    if (point.x < 0 || point.y < 0 || point.x >= size.x || point.y >= size.y)
        return Fail(fmt::format("outside the screen: {} at ({:g}, {:g})", path, point.x, point.y));
    ObjectPtr hit = m_Stage.HitTest(point);
    if (!hit)
        return Fail(fmt::format("nothing catches a touch at ({:g}, {:g}): {}", point.x, point.y, path));
    // A hit on a descendant, such as a label in a button, counts as reaching the object. A hit on
    // an ancestor means the touch fell through it; any other hit lies over it.
    if (IsInside(hit.get(), *object))
        return {true, {}};
    if (IsInside(object.get(), *hit))
        return Fail(fmt::format("{} does not catch touches at its middle; {} does", path, PathOf(*hit)));
    return Fail("covered by " + PathOf(*hit) + ": " + path);
}

DriverResult TestDriver::CanClick(const ObjectPtr& object) const
{
    Vec2 point;
    return object ? Check(object, point) : Fail("no object");
}

bool TestDriver::ScrollIntoView(const ObjectPtr& object)
{
    bool moved = false;
    if (!object)
        return moved;
    for (Component* pane = object->Parent(); pane; pane = pane->Parent()) {
        ScrollPane* scroll = pane->GetScrollPane();
        // A pane no drag or wheel moves stays where it is for a player too.
        if (!scroll || (!scroll->DragEnabled() && !scroll->MouseWheelEnabled()))
            continue;
        // Measured afresh for each pane, because scrolling an inner pane has already moved the
        // object within the outer ones. With position 100, middle 350 and a pane 200 high, the
        // target is 100 + 350 - 100 = 350.
        const Vec2 middle = object->TransformPoint(object->Size() * 0.5f, *pane);
        const Vec2 before = scroll->Position();
        scroll->SetPosition(before + middle - pane->Size() * 0.5f);
        // Read back after the call, since a pane already at the end of its content may not move.
        moved = moved || scroll->Position() != before;
    }
    return moved;
}

DriverResult TestDriver::Click(std::string_view path)
{
    ObjectPtr object = Find(path);
    if (!object)
        return Fail("not found: " + std::string(path));
    return ClickObject(object);
}

DriverResult TestDriver::ClickObject(const ObjectPtr& object)
{
    if (!object)
        return Fail("no object");
    Vec2 point;
    DriverResult result = Check(object, point);
    if (!result)
        return result;
    // Check works in stage units while HandleInput takes screen pixels. The result returned is
    // Check's: it tells that the touch was sent, not that a handler reacted.
    Vec2 screen = m_Stage.StageToScreen(point);
    m_Stage.HandleInput(Engine::TouchEvent{0, Engine::TouchPhase::Began, screen.x, screen.y});
    m_Stage.HandleInput(Engine::TouchEvent{0, Engine::TouchPhase::Ended, screen.x, screen.y});
    return result;
}

std::optional<std::string> TestDriver::Text(std::string_view path) const
{
    ObjectPtr object = Find(path);
    // When the path finds nothing, the casts of a null pointer yield null and the result is
    // nullopt.
    if (auto* text = dynamic_cast<TextField*>(object.get()))
        return text->Text();
    if (auto* button = dynamic_cast<Button*>(object.get()))
        return button->Title();
    if (auto* loader = dynamic_cast<Loader*>(object.get()))
        return loader->Url();
    return std::nullopt;
}

std::string TestDriver::Dump() const
{
    std::string out;
    DumpObject(m_Stage.Root(), 0, out);
    return out;
}

void TestDriver::StepFrames(Engine::ManualClock& clock, int frames)
{
    for (int i = 0; i < frames; ++i) {
        clock.StepFrames(1);
        m_Stage.Update();
    }
}

} // namespace Kestrola::Vexo::Toolkit
