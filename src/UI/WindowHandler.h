#pragma once
#include "Toolkit/Component.h"

#include <memory>
#include <string_view>

namespace Kestrola::Vexo::UI {

// A click handler that runs a member of the window (or any object of the tree) while the
// object lives: the handler holds it weakly, so a child's handler never keeps its window.
template <typename T>
Toolkit::EventHandler WeakHandler(T& object, void (T::*method)())
{
    std::weak_ptr<Toolkit::Object> self = object.weak_from_this();
    return [self, method](Toolkit::Event&) {
        if (auto target = std::static_pointer_cast<T>(self.lock()))
            ((*target).*method)();
    };
}

// Adds the handler to the child when there is one; the child, or none.
template <typename Child, typename T>
std::shared_ptr<Child> BindClick(const Toolkit::Component& pane, std::string_view name, T& object, void (T::*method)())
{
    auto child = pane.GetChildAs<Child>(name);
    if (child)
        child->OnClick(WeakHandler(object, method));
    return child;
}

} // namespace Kestrola::Vexo::UI
