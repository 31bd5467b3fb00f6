#pragma once
#include "Common/Callback.h"
#include "Toolkit/Controller.h"
#include "Toolkit/Image.h"
#include "Toolkit/TextField.h"
#include "UI/Ship/UI_Boat_Item.h"
#include "UI/UIBase.h"

#include <memory>

namespace Kestrola::Vexo::UI::Ship {

// One slot of the main screen's fleet strip: a boat ("hasCtrl" 1) or an empty place (0),
// "disableCtrl" 1 while the boat fights; the boat's item on "boat", its fire ("fire" with
// its icon "n41") and its destination ("target").
class UI_MainUI_BoatItem final : public UIBase {
public:
    UI_MainUI_BoatItem(Toolkit::ObjectPtr root, Common::Callback<UI_MainUI_BoatItem&> clickEvent);

    void OnCreate(Toolkit::ObjectPtr root) override;
    void OnHide() override;

    void RefreshItem(const std::shared_ptr<Logic::Boat::BoatData>& boat);
    void RefreshState();
    void RefreshBlood();
    void RefreshFire();
    void RefreshTarget();

    std::shared_ptr<Logic::Boat::BoatData> CurBoatData() const { return m_CurBoatData.lock(); }

private:
    void OnChangeHasCtrlEvent();

    std::shared_ptr<Toolkit::Controller> m_HasCtrl;
    std::shared_ptr<Toolkit::Controller> m_DisableCtrl;
    std::unique_ptr<UI_Boat_Item> m_BoatItem;
    std::weak_ptr<Logic::Boat::BoatData> m_CurBoatData;
    std::shared_ptr<Toolkit::TextField> m_FireText;
    std::shared_ptr<Toolkit::Image> m_FireImage;
    std::shared_ptr<Toolkit::TextField> m_TargetText;
    Common::Callback<UI_MainUI_BoatItem&> m_BoatClickEvent;
};

} // namespace Kestrola::Vexo::UI::Ship
