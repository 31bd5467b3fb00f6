#pragma once
#include "Common/Enums.h"
#include "Toolkit/Button.h"
#include "Toolkit/List.h"
#include "Toolkit/ProgressBar.h"
#include "Toolkit/TextField.h"
#include "Toolkit/Timers.h"
#include "UI/Ship/ShipGUIListShowEffect.h"
#include "UI/Ship/UI_ShipInfo_Item.h"
#include "UI/WindowEx.h"

#include <map>
#include <memory>
#include <vector>

namespace Kestrola::Vexo::Logic::Player {
class RoleData;
}
namespace Kestrola::Vexo::Logic::Boat {
class BoatData;
}

namespace Kestrola::Vexo::UI::Ship {

// A rival force (the window's data, a std::shared_ptr<RoleData>) against the player's
// boats at its land: both sides' boats side by side and both sides' blood; during a
// battle also the three battle adverts. A force that leaves its land while the window is
// open closes it.
class UI_ShipInfo_Window final : public WindowEx {
public:

    UI_ShipInfo_Window();

protected:
    void OnInit() override;
    void OnShown() override;
    void OnHide() override;
    void DoShowAnimation() override;
    void Dispose() override;

private:
    void RenderListShipItem(int index, Toolkit::Object& obj);
    void RefreshFightBlood();
    // Both sides' blood as the land and the force compute it, outside a battle.
    void ShowComputedBlood(const Logic::Player::RoleData& role);
    void RefreshAdButton(Common::AdType type);
    void RefreshCells();
    void OnAddAttributeEvent();
    void OnAddBloodEvent();
    void OnAddSpeedEvent();
    // The advert's bonus for the battle, paid once the advert has been watched.
    void OnAdComplete(Common::AdType type);
    void OnLandFightFinish(int32_t landId);
    // The force shown, while it still holds its land.
    std::shared_ptr<Logic::Player::RoleData> CurRole() const;

    std::shared_ptr<Toolkit::TextField> m_TextName;
    std::shared_ptr<Toolkit::ProgressBar> m_BloodProgress;
    std::shared_ptr<Toolkit::ProgressBar> m_EnemyBloodProgress;
    std::shared_ptr<Toolkit::List> m_ShipList;
    std::shared_ptr<Toolkit::Object> m_AdNode;
    // What a side without boats shows instead.
    std::shared_ptr<Toolkit::Object> m_TextSelfEmpty;
    std::shared_ptr<Toolkit::Object> m_TextEnemyEmpty;
    std::shared_ptr<Toolkit::Button> m_AdAddAttributeBtn;
    std::shared_ptr<Toolkit::Button> m_AdAddBloodBtn;
    std::shared_ptr<Toolkit::Button> m_AdAddSpeedBtn;
    std::shared_ptr<Toolkit::TextField> m_TextAttributeBtnFrequency;
    std::shared_ptr<Toolkit::TextField> m_TextBloodBtnFrequency;
    std::shared_ptr<Toolkit::TextField> m_TextSpeedBtnFrequency;
    std::shared_ptr<Toolkit::TextField> m_TextAttribute;
    std::shared_ptr<Toolkit::TextField> m_TextSpeed;
    std::shared_ptr<Toolkit::Object> m_AttributeEffectNode;
    std::shared_ptr<Toolkit::Object> m_SpeedEffectNode;
    std::vector<std::weak_ptr<Logic::Boat::BoatData>> m_BoatList;
    std::vector<std::weak_ptr<Logic::Boat::BoatData>> m_EnemyBoatList;
    std::unique_ptr<ShipGUIListShowEffect> m_ShipListShowEffect;
    Toolkit::TimerId m_RevealTimer = 0;
    std::map<const Toolkit::Object*, std::unique_ptr<UI_ShipInfo_Item>> m_DicFightBoatMap;
    std::vector<UI_ShipInfo_Item*> m_ShipItemList;
    std::weak_ptr<Logic::Player::RoleData> m_CurRole;
    int32_t m_LandId = 0;
    Common::Callback<int32_t> m_OnFightFinish;
};

} // namespace Kestrola::Vexo::UI::Ship
