#pragma once
#include "Common/Callback.h"
#include "Toolkit/Button.h"
#include "Toolkit/Loader.h"
#include "Toolkit/Transition.h"
#include "UI/UIBase.h"

namespace Kestrola::Vexo::UI::Mode {

// One country button of the country window: its emblem in "icon", its name as the title,
// and the "click" transition that highlights it.
class UI_Mode_RegimeItem final : public UIBase {
public:
    UI_Mode_RegimeItem(Toolkit::ObjectPtr root, int index, Common::Callback<int> clickEvent);
    void OnCreate(Toolkit::ObjectPtr root) override;

    void SetTitle(const std::string& title);
    void SetIcon(const std::string& url);
    // The "click" transition forward (highlighted) or backward.
    void PlayClick(bool highlight);
    int Index() const { return m_Index; }
    const std::shared_ptr<Toolkit::Button>& RegimeBtn() const { return m_RegimeBtn; }

private:
    std::shared_ptr<Toolkit::Button> m_RegimeBtn;
    std::shared_ptr<Toolkit::Loader> m_Loader;
    Toolkit::TransitionPtr m_ClickTransition;
    Common::Callback<int> m_ClickEvent;
    int m_Index;
};

} // namespace Kestrola::Vexo::UI::Mode
