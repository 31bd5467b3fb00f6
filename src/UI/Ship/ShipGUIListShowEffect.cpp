/*
 * Finds what a ship cell reveals, the content of its loader; a child that is no component or has
 * no loader gives null.
 */
#include "UI/Ship/ShipGUIListShowEffect.h"

#include "Toolkit/Loader.h"

namespace Kestrola::Vexo::UI::Ship {

Toolkit::ComponentPtr ShipGUIListShowEffect::RevealTarget(const Toolkit::ObjectPtr& child) const
{
    auto cell = std::dynamic_pointer_cast<Toolkit::Component>(child);
    auto loader = cell ? cell->GetChildAs<Toolkit::Loader>("shipLoader") : nullptr;
    return loader ? loader->Content() : nullptr;
}

} // namespace Kestrola::Vexo::UI::Ship
