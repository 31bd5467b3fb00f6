#pragma once
#include "UI/UIBase.h"

#include <cstdint>
#include <memory>

namespace Kestrola::Vexo::Logic::Fight {
class FightLandData;
}

namespace Kestrola::Vexo::UI::Fight {

class UI_Fight_Blood;

// A battle's marker on its land (a pooled "FightCom"): the player's blood bar on
// "selfNode", the rival's on "enemyNode", driven every frame by the map.
class UI_Fight_Ctrl final : public UIBase {
public:
    explicit UI_Fight_Ctrl(Toolkit::ObjectPtr root);

    // The land's battle as the battle logic has it now.
    void RefreshFight(int32_t landId);
    void OnUpdate() override;
    void OnHide() override;

    int32_t LandId() const { return m_LandId; }
    const std::shared_ptr<Logic::Fight::FightLandData>& CurFightLandData() const { return m_CurFightLandData; }
    const std::shared_ptr<UI_Fight_Blood>& SelfNode() const { return m_SelfNode; }
    const std::shared_ptr<UI_Fight_Blood>& EnemyNode() const { return m_EnemyNode; }

private:
    std::shared_ptr<UI_Fight_Blood> m_SelfNode;
    std::shared_ptr<UI_Fight_Blood> m_EnemyNode;
    int32_t m_LandId = 0;
    std::shared_ptr<Logic::Fight::FightLandData> m_CurFightLandData;
};

} // namespace Kestrola::Vexo::UI::Fight
