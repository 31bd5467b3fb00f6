#pragma once
#include "Common/Callback.h"
#include "UI/Ship/UI_Boat_BaseItem.h"

#include <memory>

namespace Kestrola::Vexo::Logic::Boat {
class BoatBaseData;
}

namespace Kestrola::Vexo::UI::Ship {

// One boat type of the shipyard's catalogue: icon and name, "lockNode" while it cannot be
// built; a click chooses it.
class UI_BuildBoat_BoatItem final : public UI_Boat_BaseItem {
public:
    UI_BuildBoat_BoatItem(Toolkit::ObjectPtr root, Common::Callback<std::shared_ptr<Logic::Boat::BoatBaseData>> clickEvent);

    void OnCreate(Toolkit::ObjectPtr root) override;
    using UI_Boat_BaseItem::RefreshItem;
    void RefreshItem(const std::shared_ptr<Logic::Boat::BoatBaseData>& entry);

    std::shared_ptr<Logic::Boat::BoatBaseData> CurBoatBase() const { return m_CurBoatBase.lock(); }

private:
    Toolkit::ObjectPtr m_LockGroup;
    std::weak_ptr<Logic::Boat::BoatBaseData> m_CurBoatBase;
    Common::Callback<std::shared_ptr<Logic::Boat::BoatBaseData>> m_ClickEvent;
};

} // namespace Kestrola::Vexo::UI::Ship
