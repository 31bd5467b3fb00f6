#pragma once
#include "Toolkit/TextField.h"
#include "Toolkit/Transition.h"
#include "UI/UIBase.h"

namespace Kestrola::Vexo::UI::MainUI {

// The main screen's date ("time" on "TimePage") with its "show" animation, which runs
// while the calendar runs.
class UI_MainUI_TimeCtrl final : public UIBase {
public:
    explicit UI_MainUI_TimeCtrl(Toolkit::ObjectPtr root);

    void OnCreate(Toolkit::ObjectPtr root) override;
    void OnShown() override;
    void OnHide() override;
    // The date as the main screen shows it from the first frame on.
    void SetDate(int year, int month);
    void PauseShow(bool paused);

    int CurrentNumber() const { return currentNumber; }

private:
    std::shared_ptr<Toolkit::TextField> m_TimeText;
    Toolkit::TransitionPtr m_ShowTransition;
    int currentNumber = 0;
    // The date the text shows in its "Main_Time" form; none right after a show.
    int m_ShownYear = -1;
    int m_ShownMonth = -1;
};

} // namespace Kestrola::Vexo::UI::MainUI
