#pragma once
#include "Common/Callback.h"
#include "Toolkit/Button.h"
#include "Toolkit/Controller.h"
#include "Toolkit/ProgressBar.h"
#include "Toolkit/TextField.h"
#include "Toolkit/Transition.h"
#include "UI/Ship/UI_Boat_BaseItem.h"

#include <functional>
#include <memory>

namespace Kestrola::Vexo::Logic::Boat {
class BuildingBoatData;
}

namespace Kestrola::Vexo::UI::Ship {

// One order of the shipyard's queue, on a queue object whose child "item" shows the type:
// "buildStateCtrl" 1 while it is being built (months left in "buildTime", progress in
// "progressSlider"), 0 while it waits; "buildBtn" cancels it; "jianzao" plays as it joins
// and "wancheng" as it leaves.
class UI_BuildBoat_BuildingItem final : public UI_Boat_BaseItem {
public:
    UI_BuildBoat_BuildingItem(Toolkit::ObjectPtr queueObject, Common::Callback<UI_BuildBoat_BuildingItem&> cancelEvent);

    void OnHide() override;
    using UI_Boat_BaseItem::RefreshItem;
    void RefreshItem(const std::shared_ptr<Logic::Boat::BuildingBoatData>& entry, bool isPlay);
    void RefreshProgress();
    void PlayFinishOrCancel(std::function<void()> complete);

    std::shared_ptr<Logic::Boat::BuildingBoatData> CurBuildingBoat() const { return m_CurBuildingBoat; }
    const Toolkit::ComponentPtr& ParentCom() const { return m_ParentCom; }

private:
    void OnChangeBuildState();

    Toolkit::ComponentPtr m_ParentCom;
    std::shared_ptr<Toolkit::Controller> m_BuildingStateCtrl;
    std::shared_ptr<Toolkit::Button> m_CancelBtn;
    std::shared_ptr<Toolkit::TextField> m_TextProgress;
    std::shared_ptr<Toolkit::ProgressBar> m_ProgressSlider;
    std::shared_ptr<Logic::Boat::BuildingBoatData> m_CurBuildingBoat;
    Toolkit::TransitionPtr m_BuildTransition;
    Toolkit::TransitionPtr m_FinishTransition;
    Common::Callback<UI_BuildBoat_BuildingItem&> m_CancelEvent;
};

} // namespace Kestrola::Vexo::UI::Ship
