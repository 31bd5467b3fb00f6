/*
 * Builds a blood bar for each side from the marker's child nodes and passes refreshes, frames and
 * hiding on to them. A side whose node is absent has no bar, and every call checks for that.
 */
#include "UI/Fight/UI_Fight_Ctrl.h"

#include "Logic/Fight/FightLandData.h"
#include "Logic/Fight/FightLogic.h"
#include "UI/Fight/UI_Fight_Blood.h"

namespace Kestrola::Vexo::UI::Fight {

UI_Fight_Ctrl::UI_Fight_Ctrl(Toolkit::ObjectPtr root)
{
    UIBase::OnCreate(std::move(root));
    if (!m_RootComponent)
        return;
    if (auto self = m_RootComponent->GetChild("selfNode"))
        m_SelfNode = std::make_shared<UI_Fight_Blood>(self, true);
    if (auto enemy = m_RootComponent->GetChild("enemyNode"))
        m_EnemyNode = std::make_shared<UI_Fight_Blood>(enemy, false);
}

void UI_Fight_Ctrl::RefreshFight(int32_t landId)
{
    m_LandId = landId;
    m_CurFightLandData = Logic::Fight::FightLogic::GetFightLandData(landId);
    // Without a battle on the land the bars are not refreshed.
    if (!m_CurFightLandData)
        return;
    if (m_SelfNode)
        m_SelfNode->RefreshItem(m_CurFightLandData->SelfFightData());
    if (m_EnemyNode)
        m_EnemyNode->RefreshItem(m_CurFightLandData->EnemyFightData());
}

void UI_Fight_Ctrl::OnUpdate()
{
    if (m_SelfNode)
        m_SelfNode->OnUpdate();
    if (m_EnemyNode)
        m_EnemyNode->OnUpdate();
}

void UI_Fight_Ctrl::OnHide()
{
    UIBase::OnHide();
    // Each bar has damage numbers to give back to the pool and a battle to let go of, so hiding
    // must reach both.
    if (m_SelfNode)
        m_SelfNode->OnHide();
    if (m_EnemyNode)
        m_EnemyNode->OnHide();
    m_CurFightLandData.reset();
}

} // namespace Kestrola::Vexo::UI::Fight
