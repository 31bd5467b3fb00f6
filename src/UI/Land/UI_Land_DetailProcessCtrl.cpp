/*
 * Binds a land's build queue to its panel and turns button presses into queue changes on the land.
 * RefreshCtrl stores the land weakly; later steps lock it again and show a land that is gone, or
 * has no work, as empty. The buildQueueShow controller picks the view, page 0 for the running
 * task's bar and page 1 for the list, and its change handler redraws through RefreshBuildContent.
 * Adding or cancelling a task changes the land first, then refreshes cost and queue state, then
 * tells the owner, then redraws.
 */
#include "UI/Land/UI_Land_DetailProcessCtrl.h"

#include "Common/SafeConvert.h"
#include "Data/Tips/SystemTips.h"
#include "Logic/Land/LandData.h"
#include "UI/UIWindows.h"

#include <fmt/format.h>
#include <string>

namespace Kestrola::Vexo::UI::Land {

UI_Land_DetailProcessCtrl::UI_Land_DetailProcessCtrl(Toolkit::ObjectPtr root, Common::Callback<> changeEvent)
    : m_ChangeEvent(std::move(changeEvent))
{
    // The children have to be found before the handlers below can be attached to them.
    UI_Land_DetailProcessCtrl::OnCreate(std::move(root));
    if (m_BuildQueueShowCtrl)
        m_BuildQueueShowCtrl->SetOnChanged([this](Toolkit::Controller&) { RefreshBuildContent(); });
    if (m_BuildList)
        m_BuildList->SetItemRenderer([this](int index, Toolkit::Object& obj) { OnListRender(index, obj); });
    if (m_ShowQueueBtn)
        m_ShowQueueBtn->OnClick([this](Toolkit::Event&) { OnShowQueueClick(); });
    if (m_BuildBtn)
        m_BuildBtn->OnClick([this](Toolkit::Event&) { OnAddBuildProcess(); });
}

void UI_Land_DetailProcessCtrl::OnCreate(Toolkit::ObjectPtr root)
{
    UIBase::OnCreate(std::move(root));
    if (!m_RootComponent)
        return;
    m_WorkCtrl = m_RootComponent->GetController("workCtrl");
    m_HasTaskCtrl = m_RootComponent->GetController("hasTaskCtrl");
    m_BuildQueueShowCtrl = m_RootComponent->GetController("buildQueueShow");
    m_TextCost.Bind(m_RootComponent->GetChildAs<Toolkit::TextField>("buildCost"));
    m_TextTime = m_RootComponent->GetChildAs<Toolkit::TextField>("buildTime");
    m_FirstProcessItem = m_RootComponent->GetChildAs<Toolkit::ProgressBar>("slider");
    m_BuildList = m_RootComponent->GetChildAs<Toolkit::List>("List");
    m_ShowQueueBtn = m_RootComponent->GetChildAs<Toolkit::Button>("showBuildQueueBtn");
    m_BuildBtn = m_RootComponent->GetChildAs<Toolkit::Button>("BuildBtn");
}

void UI_Land_DetailProcessCtrl::RefreshCtrl(Common::LandBuildType eBuildType,
                                            const std::shared_ptr<Logic::Land::LandData>& land)
{
    m_bEnable = true;
    m_CurLand = land;
    if (m_WorkCtrl)
        m_WorkCtrl->SetSelectedIndex(static_cast<int>(eBuildType));
    // With nullptr as one branch the conditional yields a temporary, which the const reference
    // keeps alive until the end of the scope.
    const auto& build = land ? land->CurBuildData() : nullptr;
    RefreshCost();
    // Only a land with work takes tasks.
    if (m_BuildBtn)
        m_BuildBtn->SetEnabled(build != nullptr);
    RefreshQueueState();
    if (m_BuildQueueShowCtrl) {
        // On page 0 already there is no page change to run the handler, so the content is
        // refreshed directly; from page 1, or from the -1 that OnHide leaves, the switch does it.
        if (m_BuildQueueShowCtrl->SelectedIndex() == 0)
            RefreshBuildContent();
        else
            m_BuildQueueShowCtrl->SetSelectedIndex(0);
    }
}

void UI_Land_DetailProcessCtrl::RefreshCost()
{
    auto land = m_CurLand.lock();
    const auto& build = land ? land->CurBuildData() : nullptr;
    if (build)
        m_TextCost.Show(fmt::format("{}", build->CalculateBaseCost()), Common::SaturateCast<uint64_t>(build->CalculateBaseCost()));
    else
        m_TextCost.Clear();
}

void UI_Land_DetailProcessCtrl::RefreshQueueState()
{
    auto land = m_CurLand.lock();
    const bool hasTask = land && land->CurBuildData() && land->CurBuildData()->TaskNum() > 0;
    if (m_HasTaskCtrl)
        m_HasTaskCtrl->SetSelectedIndex(hasTask ? 1 : 0);
    // No queue to look at: nothing to cancel.
    if (m_ShowQueueBtn)
        m_ShowQueueBtn->SetEnabled(hasTask);
    if (m_TextTime) {
        const auto& build = land ? land->CurBuildData() : nullptr;
        // Months to one decimal, without a trailing ".0".
        std::string months = build ? fmt::format("{:.1f}", build->NextTaskDuration()) : std::string();
        // A duration of 3 is formatted "3.0" and cut to "3", while "2.5" stays. The size check
        // also keeps the start position from wrapping below zero on the empty string of a land
        // without work.
        if (months.size() > 2 && months.compare(months.size() - 2, 2, ".0") == 0)
            months.resize(months.size() - 2);
        m_TextTime->SetText(build ? Data::Tips::SystemTips::GetTipsContent("Land_Build_Time", std::vector<std::string>{months}) : std::string());
    }
}

float UI_Land_DetailProcessCtrl::RunningProcess() const
{
    auto land = m_CurLand.lock();
    const auto& build = land ? land->CurBuildData() : nullptr;
    // Without work or a running task timer the progress counts as 0.
    return build && build->TaskTimer() ? static_cast<float>(build->TaskTimer().Process()) : 0.0f;
}

void UI_Land_DetailProcessCtrl::RefreshBuildContent()
{
    if (!m_BuildQueueShowCtrl)
        return;
    if (m_BuildQueueShowCtrl->SelectedIndex() == 1) {
        auto land = m_CurLand.lock();
        const auto& build = land ? land->CurBuildData() : nullptr;
        // The rows themselves are filled by OnListRender, the renderer set in the constructor.
        if (m_BuildList)
            m_BuildList->SetItemCount(build ? build->TaskNum() : 0);
    } else if (m_BuildQueueShowCtrl->SelectedIndex() == 0 && m_FirstProcessItem) {
        m_FirstProcessItem->SetValue(RunningProcess());
    }
}

void UI_Land_DetailProcessCtrl::OnListRender(int index, Toolkit::Object& obj)
{
    obj.SetName("task" + std::to_string(index + 1));
    // Wrappers are kept by list object, so an object handed in again gets a new index and progress
    // but no second cancel handler.
    auto& item = m_dicProcessMap[&obj];
    if (!item)
        item = std::make_unique<UI_Land_DetailProcessItem>(
            obj.shared_from_this(),
            [this](UI_Land_DetailProcessItem& entry) { OnCancelBuildProcessEvent(entry); });
    item->RefreshItem(index, RunningProcess());
}

void UI_Land_DetailProcessCtrl::OnShowQueueClick()
{
    if (m_BuildQueueShowCtrl)
        m_BuildQueueShowCtrl->SetSelectedIndex(m_BuildQueueShowCtrl->SelectedIndex() == 1 ? 0 : 1);
}

void UI_Land_DetailProcessCtrl::OnAddBuildProcess()
{
    auto land = m_CurLand.lock();
    const auto& build = land ? land->CurBuildData() : nullptr;
    if (!build)
        return;
    // Paid and queued together, or neither: with work on the land only the coin can fail.
    if (!land->OnAddTaskEvent()) {
        UIWindows::ShowFadeTips(Data::Tips::SystemTips::GetTipsContent("Coin_Less"));
        return;
    }
    RefreshCost();
    RefreshQueueState();
    m_ChangeEvent();
    // Leaving the list redraws through the change handler; on page 0 nothing would change, so the
    // refresh is called directly.
    if (m_BuildQueueShowCtrl && m_BuildQueueShowCtrl->SelectedIndex() == 1)
        m_BuildQueueShowCtrl->SetSelectedIndex(0);
    else
        RefreshBuildContent();
}

void UI_Land_DetailProcessCtrl::OnCancelBuildProcessEvent(UI_Land_DetailProcessItem&)
{
    // The pressed row is not passed on: OnCancelTaskEvent takes no index, so the land decides
    // which task comes off.
    auto land = m_CurLand.lock();
    // Refunds exactly one task's cost, and only when a task was taken off.
    if (!land || !land->OnCancelTaskEvent())
        return;
    RefreshCost();
    RefreshQueueState();
    m_ChangeEvent();
    // The index changes in either direction, so the handler redraws; a cancel pressed in the list
    // leads back to page 0.
    if (m_BuildQueueShowCtrl)
        m_BuildQueueShowCtrl->SetSelectedIndex(m_BuildQueueShowCtrl->SelectedIndex() == 1 ? 0 : 1);
}

void UI_Land_DetailProcessCtrl::OnHide()
{
    UIBase::OnHide();
    m_CurLand.reset();
    if (m_BuildList)
        m_BuildList->SetItemCount(0);
    // Set silently, the controllers go to no page without running handlers, and the next
    // RefreshCtrl counts as a change whichever page it picks.
    for (const auto& ctrl : {m_WorkCtrl, m_HasTaskCtrl, m_BuildQueueShowCtrl})
        if (ctrl)
            ctrl->SetSelectedIndexSilently(-1);
}

} // namespace Kestrola::Vexo::UI::Land
