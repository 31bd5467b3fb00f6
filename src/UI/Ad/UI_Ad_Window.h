#pragma once
#include "Common/Enums.h"
#include "Toolkit/Button.h"
#include "Toolkit/Controller.h"
#include "Toolkit/TextField.h"
#include "UI/Ad/AdData.h"
#include "UI/WindowEx.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Kestrola::Vexo::UI::Ad {

// The offer of a rewarded advert for one of four bonuses (the AdData record in the
// window's data): what it gives, the adverts of its kind left, and "AdBtn", which plays
// the advert. When the advert reports it has been watched, the record's completion pays
// the bonus and the window hides; closing the window pays nothing, and an advert that
// reports back after its window has gone pays nothing either.
class UI_Ad_Window final : public WindowEx {
public:
    UI_Ad_Window();

    // The tax offer's amount: the tax rule's base plus its factor times the total tax,
    // as the tax reward pays it.
    static uint64_t TaxReward(uint64_t totalTax);

protected:
    void OnInit() override;
    void OnShown() override;
    void OnHide() override;

private:
    void OnAdEvent();
    void OnAdWatched(uint32_t serial);

    std::shared_ptr<Toolkit::Controller> m_TypeCtrl;
    std::shared_ptr<Toolkit::Button> m_AdBtn;
    std::shared_ptr<Toolkit::Controller> m_BtnCtrl;
    std::shared_ptr<Toolkit::TextField> m_TextContent;
    std::shared_ptr<Toolkit::TextField> m_TextTips;
    Common::AdType m_eType = Common::AdType::None;
    std::shared_ptr<AdData> m_AdData;
    std::array<std::optional<std::string>, 2> m_strParamArray;
    uint64_t m_Result = 0;
    // Which showing an advert was asked for in: only that showing's advert pays.
    uint32_t m_ShowSerial = 0;
};

} // namespace Kestrola::Vexo::UI::Ad
