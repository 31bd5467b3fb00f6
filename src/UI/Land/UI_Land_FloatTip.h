#pragma once
#include "Common/Callback.h"
#include "Toolkit/TextField.h"
#include "Toolkit/Transition.h"
#include "UI/UIBase.h"

#include <memory>
#include <string>

namespace Kestrola::Vexo::UI::Land {

// What the chart's pooled tips share (a boat's rising text, people going ashore): a text and
// the transition that shows it, stopped when hidden; at the end the tip gives itself back
// through the callback its owner set.
template <typename Tip>
class UI_Land_FloatTip : public UIBase {
public:
    // Keeps the callback that gives the tip back.
    void OnInit(Common::Callback<Tip*> releaseEvent) { m_ReleaseEvent = std::move(releaseEvent); }
    void OnHide() override
    {
        UIBase::OnHide();
        if (m_ShowTransition)
            m_ShowTransition->Stop();
    }
    std::string Text() const { return m_TextTips ? m_TextTips->Text() : std::string(); }

protected:
    void SetTips(const std::string& text)
    {
        if (m_TextTips)
            m_TextTips->SetText(text);
    }
    void Release()
    {
        auto release = m_ReleaseEvent;
        release(static_cast<Tip*>(this));
    }

    std::shared_ptr<Toolkit::Transition> m_ShowTransition;
    std::shared_ptr<Toolkit::TextField> m_TextTips;

private:
    Common::Callback<Tip*> m_ReleaseEvent;
};

} // namespace Kestrola::Vexo::UI::Land
