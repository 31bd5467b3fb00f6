#pragma once
#include "Common/Callback.h"
#include "Common/Enums.h"
#include "Toolkit/Button.h"
#include "Toolkit/Controller.h"
#include "Toolkit/TextField.h"
#include "UI/Ship/BoatOperate.h"
#include "UI/UIBase.h"

#include <memory>

namespace Kestrola::Vexo::Logic::Land {
class LandData;
}

namespace Kestrola::Vexo::UI::Ship {

// One land of the order window's list: its name ("title") and its state ("landStateCtrl":
// free, traded by another boat of the fleet — not to be chosen for trade — or in battle).
class UI_Boat_OperationLandItem final : public UIBase {
public:
    UI_Boat_OperationLandItem(Toolkit::ObjectPtr root, Common::Callback<UI_Boat_OperationLandItem&> clickEvent);

    void OnCreate(Toolkit::ObjectPtr root) override;
    void OnHide() override;
    void RefreshItem(const std::shared_ptr<Logic::Land::LandData>& land, Common::OperateType type);
    // What the land is for an order of that type.
    static OperatelandState StateOf(const Logic::Land::LandData& land, Common::OperateType type);

    OperatelandState CurState() const { return m_CurState; }
    std::shared_ptr<Logic::Land::LandData> CurLandData() const { return m_CurLandData.lock(); }

private:
    std::shared_ptr<Toolkit::Button> m_ItemBtn;
    std::shared_ptr<Toolkit::Controller> m_LandStateCtrl;
    std::shared_ptr<Toolkit::TextField> m_TextName;
    std::weak_ptr<Logic::Land::LandData> m_CurLandData;
    Common::Callback<UI_Boat_OperationLandItem&> m_ClickEvent;
    OperatelandState m_CurState = OperatelandState::Free;
};

} // namespace Kestrola::Vexo::UI::Ship
