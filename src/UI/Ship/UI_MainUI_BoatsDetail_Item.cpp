/*
 * Splits one list row between two controllers: the base item works on the child "ship", the detail
 * item on the row itself.
 */
#include "UI/Ship/UI_MainUI_BoatsDetail_Item.h"

namespace Kestrola::Vexo::UI::Ship {

namespace {
Toolkit::ObjectPtr Ship(const Toolkit::ObjectPtr& row)
{
    // A row that is no component gives the base a null object.
    auto component = std::dynamic_pointer_cast<Toolkit::Component>(row);
    return component ? component->GetChild("ship") : nullptr;
}
} // namespace

UI_MainUI_BoatsDetail_Item::UI_MainUI_BoatsDetail_Item(Toolkit::ObjectPtr row)
    : UI_Boat_Item(Ship(row), false), m_DetailItem(std::make_unique<UI_Boat_DetailItem>(row))
{
}

} // namespace Kestrola::Vexo::UI::Ship
