#pragma once
#include "Common/Callback.h"

#include <memory>

namespace Kestrola::Vexo::Logic::Boat {
class BoatData;
}

namespace Kestrola::Vexo::UI::Ship {

// What the sell confirmation is shown with; one record refilled for every show.
class SellBoatData {
public:
    void RefreshItem(std::shared_ptr<Logic::Boat::BoatData> boatData, Common::Callback<> cancel, Common::Callback<> sell)
    {
        boat = std::move(boatData);
        cancelEvent = std::move(cancel);
        sellEvent = std::move(sell);
    }

    std::weak_ptr<Logic::Boat::BoatData> boat;
    Common::Callback<> cancelEvent;
    Common::Callback<> sellEvent;
};

} // namespace Kestrola::Vexo::UI::Ship
