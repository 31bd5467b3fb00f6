#pragma once
#include "Common/Callback.h"
#include "UI/UIBase.h"

#include <memory>
#include <string>

namespace Kestrola::Vexo::Toolkit {
class TextField;
class Transition;
} // namespace Kestrola::Vexo::Toolkit

namespace Kestrola::Vexo::UI::Land {

// A short text rising beside a boat (a pooled "boatTipsCom"): its "title" plays "show",
// then the tip is given back.
class UI_Land_BoatTipsItem final : public UIBase {
public:
    explicit UI_Land_BoatTipsItem(Toolkit::ObjectPtr root);

    // Keeps the callback that gives the tip back.
    void OnInit(Common::Callback<UI_Land_BoatTipsItem*> releaseEvent) { m_ReleaseEvent = std::move(releaseEvent); }
    void RefreshTips(const std::string& content, Common::Callback<> complete);
    void OnComplete();
    void OnHide() override;

    std::string Text() const;

private:
    std::shared_ptr<Toolkit::Transition> m_ShowTransition;
    std::shared_ptr<Toolkit::TextField> m_TextTips;
    Common::Callback<> m_Complete;
    Common::Callback<UI_Land_BoatTipsItem*> m_ReleaseEvent;
};

} // namespace Kestrola::Vexo::UI::Land
