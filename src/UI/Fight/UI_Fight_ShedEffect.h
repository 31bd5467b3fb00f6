#pragma once
#include "Common/Callback.h"
#include "UI/UIBase.h"

#include <memory>

namespace Kestrola::Vexo::Toolkit {
class TextField;
class Transition;
} // namespace Kestrola::Vexo::Toolkit

namespace Kestrola::Vexo::UI::Fight {

// One damage number floating up from a blood bar (a pooled "shedBloodCom").
class UI_Fight_ShedEffect final : public UIBase {
public:
    explicit UI_Fight_ShedEffect(Toolkit::ObjectPtr root);

    // Called with the effect when its transition has ended; stays with the pooled object.
    void OnInit(Common::Callback<UI_Fight_ShedEffect*> complete) { m_CompleteEvent = std::move(complete); }
    // The player's losses in red, the rival's in gold.
    void RefreshItem(bool isSelf, int32_t value, float x);
    void OnHide() override;

    const std::shared_ptr<Toolkit::TextField>& TextValue() const { return m_TextValue; }

private:
    std::shared_ptr<Toolkit::TextField> m_TextValue;
    std::shared_ptr<Toolkit::Transition> m_ShowTransition;
    Common::Callback<UI_Fight_ShedEffect*> m_CompleteEvent;
};

} // namespace Kestrola::Vexo::UI::Fight
