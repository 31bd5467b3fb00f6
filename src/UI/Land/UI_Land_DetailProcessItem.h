#pragma once
#include "Common/Callback.h"
#include "Toolkit/Button.h"
#include "Toolkit/ProgressBar.h"
#include "Toolkit/TextField.h"
#include "UI/UIBase.h"

namespace Kestrola::Vexo::UI::Land {

// One task of a land's build queue: its place, its progress and its cancel button.
class UI_Land_DetailProcessItem final : public UIBase {
public:
    UI_Land_DetailProcessItem(Toolkit::ObjectPtr root, Common::Callback<UI_Land_DetailProcessItem&> clickEvent);

    void OnCreate(Toolkit::ObjectPtr root) override;
    // The task at index, counted from 0; process is the running task's (entry 0 only).
    void RefreshItem(int index, float process);
    int Index() const { return m_Index; }

private:
    std::shared_ptr<Toolkit::TextField> m_TextTitle;
    std::shared_ptr<Toolkit::ProgressBar> m_Slider;
    std::shared_ptr<Toolkit::Button> m_CancelBtn;
    Common::Callback<UI_Land_DetailProcessItem&> m_ClickEvent;
    int m_Index = 0;
};

} // namespace Kestrola::Vexo::UI::Land
