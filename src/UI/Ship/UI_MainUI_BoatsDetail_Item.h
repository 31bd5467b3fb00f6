#pragma once
#include "UI/Ship/UI_Boat_DetailItem.h"
#include "UI/Ship/UI_Boat_Item.h"

#include <memory>

namespace Kestrola::Vexo::UI::Ship {

// One row of the fleet details: the boat on the row's child "ship", its attributes with
// the sell and add-cannon buttons on the row itself.
class UI_MainUI_BoatsDetail_Item final : public UI_Boat_Item {
public:
    explicit UI_MainUI_BoatsDetail_Item(Toolkit::ObjectPtr row);

    UI_Boat_DetailItem& DetailItem() { return *m_DetailItem; }

private:
    std::unique_ptr<UI_Boat_DetailItem> m_DetailItem;
};

} // namespace Kestrola::Vexo::UI::Ship
