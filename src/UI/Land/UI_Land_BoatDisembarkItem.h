#pragma once
#include "Toolkit/Geometry.h"
#include "UI/Land/UI_Land_FloatTip.h"

namespace Kestrola::Vexo::UI::Land {

// People going ashore at a settlement (a pooled "Component_animate_weiyi"): a boat rows in
// ("move"), and at its label "piaowenzi" the number of people rises ("population" plays
// "show"); then the item is given back.
class UI_Land_BoatDisembarkItem final : public UI_Land_FloatTip<UI_Land_BoatDisembarkItem> {
public:
    explicit UI_Land_BoatDisembarkItem(Toolkit::ObjectPtr root);

    // Plays at the land's mark point with the text.
    void RefreshTips(Toolkit::Vec2 vector, const std::string& tips);
    void PlayPopulationTransition();
    void OnComplete();
    void OnHide() override;

private:
    Toolkit::ComponentPtr m_Gcomponent;
    std::shared_ptr<Toolkit::Transition> m_ShowPopulationTransition;
};

} // namespace Kestrola::Vexo::UI::Land
