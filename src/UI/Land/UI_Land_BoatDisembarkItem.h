#pragma once
#include "Common/Callback.h"
#include "Toolkit/Geometry.h"
#include "UI/UIBase.h"

#include <memory>
#include <string>

namespace Kestrola::Vexo::Toolkit {
class TextField;
class Transition;
} // namespace Kestrola::Vexo::Toolkit

namespace Kestrola::Vexo::UI::Land {

// People going ashore at a settlement (a pooled "Component_animate_weiyi"): a boat rows in
// ("move"), and at its label "piaowenzi" the number of people rises ("population" plays
// "show"); then the item is given back.
class UI_Land_BoatDisembarkItem final : public UIBase {
public:
    explicit UI_Land_BoatDisembarkItem(Toolkit::ObjectPtr root);

    void OnInit(Common::Callback<UI_Land_BoatDisembarkItem*> releaseEvent) { m_ReleaseEvent = std::move(releaseEvent); }
    // Plays at the land's mark point with the text.
    void RefreshTips(Toolkit::Vec2 vector, const std::string& tips);
    void PlayPopulationTransition();
    void OnComplete();
    void OnHide() override;

    std::string Text() const;

private:
    std::shared_ptr<Toolkit::Transition> m_ShowTransition;
    Toolkit::ComponentPtr m_Gcomponent;
    std::shared_ptr<Toolkit::Transition> m_ShowPopulationTransition;
    std::shared_ptr<Toolkit::TextField> m_TextTips;
    Common::Callback<UI_Land_BoatDisembarkItem*> m_ReleaseEvent;
};

} // namespace Kestrola::Vexo::UI::Land
