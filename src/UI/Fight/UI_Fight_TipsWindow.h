#pragma once
#include "Toolkit/Button.h"
#include "Toolkit/Controller.h"
#include "Toolkit/TextField.h"
#include "UI/WindowEx.h"

#include <memory>

namespace Kestrola::Vexo::Logic::Fight {
class FightTips;
}

namespace Kestrola::Vexo::UI::Fight {

// Announces a battle or its result (the battle's tips record in the window's data). It
// closes by its confirm button or a touch outside; either way the record's close step
// runs once the window has gone, which moves the battle on.
class UI_Fight_TipsWindow final : public WindowEx {
public:
    UI_Fight_TipsWindow();

protected:
    void OnInit() override;
    void OnShown() override;
    void OnHide() override;

private:
    void OnConfrimEvent();

    std::shared_ptr<Toolkit::Controller> m_TipsCtrl;
    std::shared_ptr<Toolkit::TextField> m_TextTitle;
    std::shared_ptr<Toolkit::TextField> m_TextTips;
    std::shared_ptr<Toolkit::Button> m_ConfirmBtn;
    std::shared_ptr<Logic::Fight::FightTips> m_FightTips;
};

} // namespace Kestrola::Vexo::UI::Fight
