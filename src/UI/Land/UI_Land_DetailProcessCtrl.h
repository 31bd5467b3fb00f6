#pragma once
#include "Common/Callback.h"
#include "Common/Enums.h"
#include "Toolkit/Button.h"
#include "Toolkit/Controller.h"
#include "Toolkit/List.h"
#include "Toolkit/ProgressBar.h"
#include "Toolkit/TextField.h"
#include "UI/Land/UI_Land_DetailProcessItem.h"
#include "UI/CostText.h"
#include "UI/UIBase.h"

#include <map>
#include <memory>

namespace Kestrola::Vexo::Logic::Land {
class LandData;
}

namespace Kestrola::Vexo::UI::Land {

// The build queue of the land detail window: one task's cost, the running task's progress
// or the queue with a cancel button per task, and the button that queues a task. Queueing
// pays the task first and cancelling refunds it; a press that can queue or cancel nothing
// charges or refunds nothing.
class UI_Land_DetailProcessCtrl final : public UIBase {
public:
    // changeEvent: the window refreshes its figures after the queue changed.
    UI_Land_DetailProcessCtrl(Toolkit::ObjectPtr root, Common::Callback<> changeEvent);

    void OnCreate(Toolkit::ObjectPtr root) override;
    void RefreshCtrl(Common::LandBuildType eBuildType, const std::shared_ptr<Logic::Land::LandData>& land);
    void OnHide() override;

    void OnAddBuildProcess();
    void OnCancelBuildProcessEvent(UI_Land_DetailProcessItem& item);

private:
    void RefreshBuildContent();
    // The next task's cost, in the warning colour while the purse does not cover it.
    void RefreshCost();
    // Whether tasks wait, and how long the next one queued would take.
    void RefreshQueueState();
    void OnShowQueueClick();
    void OnListRender(int index, Toolkit::Object& obj);
    float RunningProcess() const;

    std::shared_ptr<Toolkit::Controller> m_WorkCtrl;
    std::shared_ptr<Toolkit::Controller> m_HasTaskCtrl;
    std::shared_ptr<Toolkit::Controller> m_BuildQueueShowCtrl;
    CostText m_TextCost;
    std::shared_ptr<Toolkit::TextField> m_TextTime;
    std::shared_ptr<Toolkit::ProgressBar> m_FirstProcessItem;
    std::shared_ptr<Toolkit::List> m_BuildList;
    std::shared_ptr<Toolkit::Button> m_ShowQueueBtn;
    std::shared_ptr<Toolkit::Button> m_BuildBtn;
    std::map<const Toolkit::Object*, std::unique_ptr<UI_Land_DetailProcessItem>> m_dicProcessMap;
    // The land whose work is shown; held weakly, a land that is gone shows no work.
    std::weak_ptr<Logic::Land::LandData> m_CurLand;
    Common::Callback<> m_ChangeEvent;
};

} // namespace Kestrola::Vexo::UI::Land
