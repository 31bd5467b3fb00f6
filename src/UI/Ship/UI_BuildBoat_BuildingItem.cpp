/*
 * Drives one row of the build queue from the BuildingBoatData it is given. RefreshItem stores the
 * entry and RefreshProgress picks the controller's page; the controller's change handler,
 * OnChangeBuildState, then writes the months left and the progress. PlayFinishOrCancel plays the
 * row out, and OnHide empties it so that the same object can be filled with another entry.
 */
#include "UI/Ship/UI_BuildBoat_BuildingItem.h"

#include "Data/Tips/SystemTips.h"
#include "Logic/Boat/BoatLogic.h"
#include "Logic/Boat/BuildingBoatData.h"

namespace Kestrola::Vexo::UI::Ship {

UI_BuildBoat_BuildingItem::UI_BuildBoat_BuildingItem(Toolkit::ObjectPtr queueObject,
                                                     Common::Callback<UI_BuildBoat_BuildingItem&> cancelEvent)
    : m_ParentCom(std::dynamic_pointer_cast<Toolkit::Component>(queueObject)), m_CancelEvent(std::move(cancelEvent))
{
    // The base class works on the child "item", while the button, texts and transitions below
    // belong to the queue object around it.
    UI_Boat_BaseItem::OnCreate(m_ParentCom ? m_ParentCom->GetChild("item") : nullptr);
    if (!m_ParentCom)
        return;
    m_BuildingStateCtrl = m_ParentCom->GetController("buildStateCtrl");
    m_CancelBtn = m_ParentCom->GetChildAs<Toolkit::Button>("buildBtn");
    m_TextProgress = m_ParentCom->GetChildAs<Toolkit::TextField>("buildTime");
    m_ProgressSlider = m_ParentCom->GetChildAs<Toolkit::ProgressBar>("progressSlider");
    m_BuildTransition = m_ParentCom->GetTransition("jianzao");
    m_FinishTransition = m_ParentCom->GetTransition("wancheng");
    if (m_ProgressSlider)
        m_ProgressSlider->SetValue(0);
    if (m_BuildingStateCtrl)
        m_BuildingStateCtrl->SetOnChanged([this](Toolkit::Controller&) { OnChangeBuildState(); });
    if (m_CancelBtn)
        m_CancelBtn->OnClick([this](Toolkit::Event&) { m_CancelEvent(*this); });
}

void UI_BuildBoat_BuildingItem::RefreshItem(const std::shared_ptr<Logic::Boat::BuildingBoatData>& entry, bool isPlay)
{
    m_CurBuildingBoat = entry;
    if (!entry)
        return;
    UI_Boat_BaseItem::RefreshItem(entry->CurBoatInfo());
    // A reused row must come back at full scale and with the button that PlayFinishOrCancel
    // disabled switched on again.
    if (m_ParentCom)
        m_ParentCom->SetScale({1, 1});
    if (m_CancelBtn)
        m_CancelBtn->SetEnabled(true);
    RefreshProgress();
    if (isPlay && m_BuildTransition)
        m_BuildTransition->Play();
}

void UI_BuildBoat_BuildingItem::RefreshProgress()
{
    // A total time of 0 means the order still waits, which selects page 0; a total of 6 selects
    // page 1.
    if (m_BuildingStateCtrl && m_CurBuildingBoat)
        m_BuildingStateCtrl->SetSelectedIndex(m_CurBuildingBoat->TotalTime() != 0 ? 1 : 0);
}

void UI_BuildBoat_BuildingItem::OnChangeBuildState()
{
    if (!m_BuildingStateCtrl || m_BuildingStateCtrl->SelectedIndex() != 1 || !m_CurBuildingBoat)
        return;
    int32_t monthsLeft = m_CurBuildingBoat->GetSubTime();
    if (m_TextProgress)
        m_TextProgress->SetText(Data::Tips::SystemTips::GetTipsContent(
            "BuildBoat_SpendTime", {std::to_string(monthsLeft)}));
    if (m_ProgressSlider)
        m_ProgressSlider->SetValue(static_cast<float>(Logic::Boat::BoatLogic::BuildTimer().Process()));
}

void UI_BuildBoat_BuildingItem::PlayFinishOrCancel(std::function<void()> complete)
{
    // Pressed once: the entry is on its way out.
    if (m_CancelBtn)
        m_CancelBtn->SetEnabled(false);
    // Without the transition the callback runs at once, so the window still removes the row.
    if (m_FinishTransition)
        m_FinishTransition->Play(std::move(complete));
    else if (complete)
        complete();
}

void UI_BuildBoat_BuildingItem::OnHide()
{
    UI_Boat_BaseItem::OnHide();
    // Page -1 is neither waiting nor building, so the next RefreshProgress is a change of page and
    // its handler runs for the new entry.
    if (m_BuildingStateCtrl)
        m_BuildingStateCtrl->SetSelectedIndexSilently(-1);
    for (const auto& transition : {m_BuildTransition, m_FinishTransition})
        if (transition)
            transition->Stop();
    m_CurBuildingBoat.reset();
    if (m_ProgressSlider)
        m_ProgressSlider->SetValue(0);
}

} // namespace Kestrola::Vexo::UI::Ship
