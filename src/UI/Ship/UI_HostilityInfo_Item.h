#pragma once
#include "Common/Callback.h"
#include "Toolkit/Button.h"
#include "Toolkit/Controller.h"
#include "Toolkit/TextField.h"
#include "Toolkit/Transition.h"
#include "UI/Ship/BattleReadiness.h"
#include "UI/UIBase.h"

#include <memory>

namespace Kestrola::Vexo::Logic::Player {
class RoleData;
}

namespace Kestrola::Vexo::UI::Ship {

// One force of the hostility list: its settlement, regime, prosperity, hostility,
// population and fight strength, a button to look over its ships and one to fight it.
class UI_HostilityInfo_Item final : public UIBase {
public:
    using RoleEvent = Common::Callback<const std::shared_ptr<Logic::Player::RoleData>&>;

    UI_HostilityInfo_Item(Toolkit::ObjectPtr root, RoleEvent lookOverEvent, RoleEvent battleEvent);

    void OnCreate(Toolkit::ObjectPtr root) override;
    // canBattle: no force of the land fights, so a battle may start; else the button is grayed.
    // readiness: the player's side; without a boat the button looks grayed and its press
    // only says why, without fire the item says the battle cannot be won.
    void RefreshItem(const std::shared_ptr<Logic::Player::RoleData>& role, bool canBattle, BattleReadiness readiness);
    void PlayShow();
    void OnHide() override;

private:
    std::shared_ptr<Toolkit::TextField> m_TextCityState;
    std::shared_ptr<Toolkit::TextField> m_TextInfluence;
    std::shared_ptr<Toolkit::TextField> m_TextProsperity;
    std::shared_ptr<Toolkit::TextField> m_TextHostility;
    std::shared_ptr<Toolkit::TextField> m_TextPopulation;
    std::shared_ptr<Toolkit::TextField> m_TextPower;
    std::shared_ptr<Toolkit::TextField> m_TextBattleNote;
    std::shared_ptr<Toolkit::Button> m_LookOverBtn;
    std::shared_ptr<Toolkit::Button> m_BattleBtn;
    std::shared_ptr<Toolkit::Controller> m_HostilityCtrl;
    std::shared_ptr<Toolkit::Transition> m_ShowTransition;
    std::weak_ptr<Logic::Player::RoleData> m_CurRoleData;
    BattleReadiness m_Readiness = BattleReadiness::Ready;
    RoleEvent m_LookOverEvent;
    RoleEvent m_BattleEvent;
};

} // namespace Kestrola::Vexo::UI::Ship
