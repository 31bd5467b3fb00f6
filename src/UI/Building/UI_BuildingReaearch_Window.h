#pragma once
#include "Common/Callback.h"
#include "Toolkit/Button.h"
#include "Toolkit/Controller.h"
#include "Toolkit/TextField.h"
#include "UI/CostText.h"
#include "UI/WindowEx.h"

namespace Kestrola::Vexo::Logic::Building {
class BuildingData;
}

namespace Kestrola::Vexo::UI::Building {

// One building's research (a BuildingReaearchData in the window's data): its effect, time
// and cost, and "reaearchBtn", which starts, pauses or resumes it as its state allows and
// then closes the window. Only one research runs at a time: starting or resuming one
// pauses any other.
class UI_BuildingReaearch_Window final : public WindowEx {
public:
    UI_BuildingReaearch_Window();

protected:
    void OnInit() override;
    void OnShown() override;
    void OnHide() override;

private:
    void OnClickEvent();
    void StopOther();

    std::shared_ptr<Toolkit::Button> m_ReaearBtn;
    std::shared_ptr<Toolkit::TextField> m_TextEffect;
    std::shared_ptr<Toolkit::TextField> m_TextTime;
    CostText m_TextFunding;
    std::shared_ptr<Toolkit::TextField> m_TextName;
    std::shared_ptr<Toolkit::Controller> m_ReaearchBtnCtrl;
    Logic::Building::BuildingData* m_BuildingData = nullptr;
    Common::Callback<> m_RefreshCallback;
    Common::Callback<> m_RefreshAllCallback;
};

} // namespace Kestrola::Vexo::UI::Building
