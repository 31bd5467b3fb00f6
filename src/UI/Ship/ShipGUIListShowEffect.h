#pragma once
#include "UI/GUIListShowEffect.h"

namespace Kestrola::Vexo::UI::Ship {

// The ship cells' reveal: two boats at a time, each the component its cell's "shipLoader"
// holds (an empty cell has none and is skipped).
class ShipGUIListShowEffect final : public GUIListShowEffect {
public:
    ShipGUIListShowEffect(float offsetTime, std::string itemAniName, std::shared_ptr<Toolkit::List> tgtList)
        : GUIListShowEffect(offsetTime, std::move(itemAniName), std::move(tgtList), 2)
    {
    }

protected:
    Toolkit::ComponentPtr RevealTarget(const Toolkit::ObjectPtr& child) const override;
};

} // namespace Kestrola::Vexo::UI::Ship
