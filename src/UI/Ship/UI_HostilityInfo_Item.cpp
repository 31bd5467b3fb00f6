/*
 * Shows one force's figures in a list row and passes its two button presses on to the owner's
 * callbacks. The constructor finds the widgets through OnCreate before it wires the buttons.
 * RefreshItem then stores the role weakly along with the readiness, and the press handlers read
 * both at press time, so a press acts on the last refresh. After OnHide neither callback is
 * reached until the row is refreshed again.
 */
#include "UI/Ship/UI_HostilityInfo_Item.h"

#include "Common/GameFunc.h"
#include "Data/Tips/SystemTips.h"
#include "Logic/Player/RoleData.h"
#include "UI/UIWindows.h"

#include <string>

namespace Kestrola::Vexo::UI::Ship {

using Data::Tips::SystemTips;

namespace {

void SetTips(const std::shared_ptr<Toolkit::TextField>& field, const char* key, std::string param)
{
    if (field)
        field->SetText(SystemTips::GetTipsContent(key, {std::move(param)}));
}

} // namespace

UI_HostilityInfo_Item::UI_HostilityInfo_Item(Toolkit::ObjectPtr root, RoleEvent lookOverEvent, RoleEvent battleEvent)
    : m_LookOverEvent(std::move(lookOverEvent)), m_BattleEvent(std::move(battleEvent))
{
    // Named with its class because virtual dispatch does not reach further down from a
    // constructor. It must run before the wiring below, which needs the button pointers it fills.
    UI_HostilityInfo_Item::OnCreate(std::move(root));
    if (m_LookOverBtn)
        m_LookOverBtn->OnClick([this](Toolkit::Event&) {
            // The row does not own its role; a press after the role is gone does nothing.
            if (auto role = m_CurRoleData.lock())
                m_LookOverEvent(role);
        });
    if (m_BattleBtn)
        m_BattleBtn->OnClick([this](Toolkit::Event&) {
            // Tested ahead of the role, so without a boat the press ends in a tip and never
            // reaches the battle callback.
            if (m_Readiness == BattleReadiness::NoBoat) {
                UIWindows::ShowFadeTips(SystemTips::GetTipsContent("Hostility_NoBoat"));
                return;
            }
            if (auto role = m_CurRoleData.lock())
                m_BattleEvent(role);
        });
}

void UI_HostilityInfo_Item::OnCreate(Toolkit::ObjectPtr root)
{
    UIBase::OnCreate(std::move(root));
    // Without a root every widget pointer stays null, which is why each later use checks its
    // pointer first.
    if (!m_RootComponent)
        return;
    auto text = [this](const char* name) { return m_RootComponent->GetChildAs<Toolkit::TextField>(name); };
    m_TextCityState = text("cityState");
    m_TextInfluence = text("influence");
    m_TextProsperity = text("prosperity");
    m_TextHostility = text("hostility");
    m_TextPopulation = text("population");
    m_TextPower = text("power");
    m_TextBattleNote = text("battleNote");
    m_LookOverBtn = m_RootComponent->GetChildAs<Toolkit::Button>("lookOverBtn");
    m_BattleBtn = m_RootComponent->GetChildAs<Toolkit::Button>("battleBtn");
    m_HostilityCtrl = m_RootComponent->GetController("hostilityCtrl");
    m_ShowTransition = m_RootComponent->GetTransition("show");
}

void UI_HostilityInfo_Item::RefreshItem(const std::shared_ptr<Logic::Player::RoleData>& role, bool canBattle,
                                        BattleReadiness readiness)
{
    m_bEnable = true;
    m_CurRoleData = role;
    m_Readiness = readiness;
    if (m_BattleBtn) {
        m_BattleBtn->SetEnabled(role && canBattle);
        // Still touchable without a boat: the press says why nothing starts.
        if (role && canBattle && readiness == BattleReadiness::NoBoat)
            m_BattleBtn->SetGrayed(true);
    }
    // Rows are reused, so the cases with nothing to say write an empty text to clear an older
    // note. NoFire only warns: the button stays as canBattle set it.
    if (m_TextBattleNote)
        m_TextBattleNote->SetText(!role || !canBattle ? std::string()
                                  : readiness == BattleReadiness::NoBoat ? SystemTips::GetTipsContent("Hostility_NoBoatNote")
                                  : readiness == BattleReadiness::NoFire ? SystemTips::GetTipsContent("Hostility_NoFire")
                                                                         : std::string());
    // A null role has by now disabled the button and cleared the note; the figures below keep
    // their former text.
    if (!role)
        return;
    if (m_HostilityCtrl)
        m_HostilityCtrl->SetSelectedIndex(role->IsFight() ? 1 : 0);
    // A force may have no settlement, in which case the tip is filled with an empty name.
    const auto* settlement = role->CurSettlement();
    SetTips(m_TextCityState,
            role->CurForceType() == Common::ForceType::Aboriginal ? "Hostility_CityState" : "Hostility_Settlement",
            settlement ? settlement->Name() : std::string());
    SetTips(m_TextInfluence, "Hostility_Influence", role->RigimeName());
    SetTips(m_TextProsperity, "Hostility_Prosperity", std::to_string(role->CurProsperity()));
    SetTips(m_TextHostility, "Hostility_Hostility", std::to_string(role->EnemyValue()));
    SetTips(m_TextPopulation, "Hostility_Population", std::to_string(role->TotalHuman()));
    SetTips(m_TextPower, "Hostility_Power",
            Common::GameFunc::ParseNum(static_cast<double>(role->CalculateTotalFight())));
}

void UI_HostilityInfo_Item::PlayShow()
{
    if (m_ShowTransition)
        m_ShowTransition->Play();
}

void UI_HostilityInfo_Item::OnHide()
{
    UIBase::OnHide();
    m_CurRoleData.reset();
    // Reset along with the role, or a press on an emptied row could still show the no-boat tip.
    m_Readiness = BattleReadiness::Ready;
}

} // namespace Kestrola::Vexo::UI::Ship
