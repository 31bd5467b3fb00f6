#pragma once
#include "UI/Land/UI_Land_FloatTip.h"

namespace Kestrola::Vexo::UI::Land {

// A short text rising beside a boat (a pooled "boatTipsCom"): its "title" plays "show",
// then the tip is given back.
class UI_Land_BoatTipsItem final : public UI_Land_FloatTip<UI_Land_BoatTipsItem> {
public:
    explicit UI_Land_BoatTipsItem(Toolkit::ObjectPtr root);

    void RefreshTips(const std::string& content, Common::Callback<> complete);
    void OnComplete();
    void OnHide() override;

private:
    Common::Callback<> m_Complete;
};

} // namespace Kestrola::Vexo::UI::Land
