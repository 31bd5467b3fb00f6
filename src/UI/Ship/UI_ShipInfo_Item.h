#pragma once
#include "Toolkit/Loader.h"
#include "UI/Ship/UI_ShipDetail_Item.h"
#include "UI/UIBase.h"

#include <cstdint>
#include <memory>

namespace Kestrola::Vexo::UI::Ship {

enum class TargetType : uint8_t {
    None = 0,  // an empty cell
    Self = 1,  // a player's boat
    Enemy = 2, // a rival boat
};

// One cell of the ship information window: it loads the player's or the rival's boat
// item into its "shipLoader", or stays empty.
class UI_ShipInfo_Item final : public UIBase {
public:
    using BoatEvent = UI_ShipDetail_Item::BoatEvent;

    // detailsEvent gets the boat and whether it is a rival's.
    UI_ShipInfo_Item(Toolkit::ObjectPtr root, Common::Callback<const std::shared_ptr<Logic::Boat::BoatData>&, bool> detailsEvent);

    void OnCreate(Toolkit::ObjectPtr root) override;
    void RefreshItem(TargetType type, const std::shared_ptr<Logic::Boat::BoatData>& boat);
    // The boat shown again, as it is now.
    void RefreshItem();
    void OnHide() override;
    void OnDispose() override;

    TargetType CurTargetType() const { return m_CurTargetType; }

private:
    std::shared_ptr<Toolkit::Loader> m_ItemLoader;
    Toolkit::ComponentPtr m_ComShipItem;
    std::unique_ptr<UI_ShipDetail_Item> m_CurItem;
    TargetType m_CurTargetType = TargetType::None;
    Common::Callback<const std::shared_ptr<Logic::Boat::BoatData>&, bool> m_DetailsEvent;
};

} // namespace Kestrola::Vexo::UI::Ship
