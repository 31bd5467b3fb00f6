#pragma once
#include "Engine/Clock.h"
#include "Toolkit/Stage.h"

#include <optional>
#include <string>
#include <string_view>

namespace Kestrola::Vexo::Toolkit {

struct DriverResult {
    bool ok = false;
    std::string reason; // why it failed; empty on success
    explicit operator bool() const { return ok; }
};

// Drives a stage the way a player would, for tests and scripted runs: finds objects by
// path ("window.child.grandchild" from the root; windows by their content pane's name),
// clicks them through real hit-testing, reads texts and dumps the tree.
class TestDriver {
public:
    explicit TestDriver(Stage& stage) : m_Stage(stage) {}

    ObjectPtr Find(std::string_view path) const;
    // Touches the middle of the object and lets go. Fails, with the reason, when it is
    // not found, not on the stage, hidden, untouchable, off the screen or covered (the
    // reason names what covers it).
    DriverResult Click(std::string_view path);
    DriverResult ClickObject(const ObjectPtr& object);
    // The same checks without touching.
    DriverResult CanClick(const ObjectPtr& object) const;
    // Scrolls every pane the object lies in that a drag or the wheel moves, the innermost
    // first, so that the object's middle comes to the middle of the pane's view as far as
    // its content allows, as a player drags a list to reach an item further down. True
    // when anything moved.
    bool ScrollIntoView(const ObjectPtr& object);
    // The text of a text field, a button's title or a loader's url.
    std::optional<std::string> Text(std::string_view path) const;
    // One line per object, indented by depth.
    std::string Dump() const;
    // The path Find takes to reach the object.
    static std::string PathOf(const Object& object);

    // Steps the clock one frame at a time, updating the stage after each.
    void StepFrames(Engine::ManualClock& clock, int frames);

private:
    DriverResult Check(const ObjectPtr& object, Vec2& point) const;
    Stage& m_Stage;
};

} // namespace Kestrola::Vexo::Toolkit
