#pragma once
#include "Common/Callback.h"
#include "Toolkit/Button.h"
#include "Toolkit/ProgressBar.h"
#include "Toolkit/TextField.h"
#include "UI/Ship/UI_Boat_BaseItem.h"

#include <memory>

namespace Kestrola::Vexo::Logic::Boat {
class BoatData;
}

namespace Kestrola::Vexo::UI::Ship {

// One boat in the ship information window: its type's icon and name, its blood and fire,
// and a button for its details.
class UI_ShipDetail_Item final : public UI_Boat_BaseItem {
public:
    using UI_Boat_BaseItem::RefreshItem;
    using BoatEvent = Common::Callback<const std::shared_ptr<Logic::Boat::BoatData>&>;

    UI_ShipDetail_Item(Toolkit::ObjectPtr root, BoatEvent detailsEvent);

    void OnCreate(Toolkit::ObjectPtr root) override;
    // Shows the boat, hidden until the list's reveal shows it.
    void RefreshItem(const std::shared_ptr<Logic::Boat::BoatData>& boat);
    // The same boat again, as it is now.
    void RefreshItem() override;

private:
    void Show(const Logic::Boat::BoatData& boat);

    std::shared_ptr<Toolkit::ProgressBar> m_BloodSlider;
    std::shared_ptr<Toolkit::TextField> m_TextFireName;
    std::shared_ptr<Toolkit::TextField> m_TextFireValue;
    std::shared_ptr<Toolkit::Button> m_DetailsBtn;
    std::weak_ptr<Logic::Boat::BoatData> m_CurBoatData;
    BoatEvent m_DetailsEvent;
};

} // namespace Kestrola::Vexo::UI::Ship
