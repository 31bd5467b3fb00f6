/*
 * Fills the offer from the AdData record and pays for at most one advert per showing. OnShown
 * copies the record and sets texts and pages; OnAdEvent gives the SDK a callback that carries
 * m_ShowSerial; OnAdWatched pays only while that number still matches, then hides the window. The
 * number moves on in OnShown, at payment and in OnHide, so a report from an earlier showing finds
 * a different one.
 */
#include "UI/Ad/UI_Ad_Window.h"

#include "Common/SafeConvert.h"
#include "Data/StaticData.h"
#include "Data/Tips/SystemTips.h"
#include "Engine/Log.h"
#include "Logic/Land/LandLogic.h"
#include "Logic/Player/PlayerLogic.h"
#include "ThirdTool/SDKMain.h"
#include "UI/UIPkgNames.h"
#include "UI/WindowHandler.h"
#include "UI/WindowPane.h"

#include <fmt/format.h>

namespace Kestrola::Vexo::UI::Ad {

using Common::AdType;
using Common::CommonType;
using Data::Tips::SystemTips;
using Logic::Player::PlayerLogic;

namespace {

float Common(CommonType type) { return Data::StaticData::CommonMgr().GetCommonValue(type); }

// The first values of a list constant, in decimal.
void ListValues(CommonType type, std::array<std::optional<std::string>, 2>& params)
{
    // A missing list leaves both slots as they are; of a list of three, the first two values are
    // used.
    const auto* list = Data::StaticData::CommonMgr().GetCommonValueList(type);
    for (size_t i = 0; list && i < params.size() && i < list->size(); ++i)
        params[i] = std::to_string((*list)[i].Value());
}

// Adverts of the kind left this game, and per game.
std::pair<int32_t, int32_t> AdvertsLeft(AdType type)
{
    switch (type) {
    case AdType::Tax: return {PlayerLogic::CurTaxNum(), PlayerLogic::TotalTaxNum()};
    case AdType::AddAttribute: return {PlayerLogic::CurAddFightNum(), PlayerLogic::TotalAddFightNum()};
    case AdType::AddBlood: return {PlayerLogic::CurBloodNum(), PlayerLogic::TotalBloodNum()};
    case AdType::AddSpeed: return {PlayerLogic::CurAddSpeedNum(), PlayerLogic::TotalAddSpeedNum()};
    default: return {0, 0};
    }
}

} // namespace

UI_Ad_Window::UI_Ad_Window() : WindowEx(WindowData(UIPkgNames::PKG_GAMING, true)) {}

uint64_t UI_Ad_Window::TaxReward(uint64_t totalTax)
{
    // With a base of 100 and a factor of 0.5, a total tax of 1000 gives 600. The sum is made in
    // float, so totals above 16,777,216 may lose their last digits.
    return Common::SaturateCast<uint64_t>(Common(CommonType::AdTaxParam) +
                                          Common(CommonType::AdTaxYear) * static_cast<float>(totalTax));
}

void UI_Ad_Window::OnInit()
{
    auto pane = SetGrownCentredPane(*this, UIPkgNames::PKG_GAMING, "AdWindow");
    WindowEx::OnInit();
    // Without a pane the pointers stay null, which is why the later methods test them before use.
    if (!pane)
        return;
    m_TypeCtrl = pane->GetController("adType");
    if (m_TypeCtrl)
        m_TypeCtrl->SetSelectedIndex(-1);
    m_AdBtn = BindClick<Toolkit::Button>(*pane, "AdBtn", *this, &UI_Ad_Window::OnAdEvent);
    m_BtnCtrl = m_AdBtn ? m_AdBtn->GetController("typeCtrl") : nullptr;
    m_TextContent = pane->GetChildAs<Toolkit::TextField>("content");
    m_TextTips = pane->GetChildAs<Toolkit::TextField>("n10");
    if (m_TextTips)
        m_TextTips->SetText(SystemTips::GetTipsContent(
            "Ad_Content_TaxTips", {fmt::format("{}", Common(CommonType::AdTaxYear)),
                                   fmt::format("{}", Common(CommonType::AdTaxParam))}));
}

void UI_Ad_Window::OnShown()
{
    WindowEx::OnShown();
    // If the first showing is 1, closing it unpaid makes 2 and the next showing is 3, so a report
    // carrying 1 no longer pays.
    ++m_ShowSerial;
    const auto* data = DataAs<std::shared_ptr<AdData>>();
    m_AdData = data ? *data : nullptr;
    m_eType = m_AdData ? m_AdData->EType() : AdType::None;
    switch (m_eType) {
    case AdType::Tax:
        m_Result = Logic::Land::LandLogic::CaculateTotalTax();
        m_strParamArray[0] = std::to_string(TaxReward(m_Result));
        m_strParamArray[1] = std::string();
        break;
    case AdType::AddAttribute: ListValues(CommonType::AdAddAttribute, m_strParamArray); break;
    case AdType::AddBlood: m_strParamArray[0] = fmt::format("{}", Common(CommonType::AdAddBloodValue)); break;
    case AdType::AddSpeed: ListValues(CommonType::AdAddSpeedValue, m_strParamArray); break;
    default: return;
    }
    const auto [left, total] = AdvertsLeft(m_eType);
    if (m_AdBtn)
        m_AdBtn->SetTitle(SystemTips::GetTipsContent("Ad_Num_Tips", {std::to_string(left), std::to_string(total)}));
    if (m_TextContent)
        m_TextContent->SetText(SystemTips::GetTipsContent("Ad_Content_" + Common::EnumName(m_eType), m_strParamArray));
    // A type's value less one is its page, so value 3 selects page 2 in both controllers.
    const int page = static_cast<int>(m_eType) - 1;
    if (m_TypeCtrl)
        m_TypeCtrl->SetSelectedIndex(page);
    if (m_BtnCtrl)
        m_BtnCtrl->SetSelectedIndex(page);
}

void UI_Ad_Window::OnAdEvent()
{
    // The SDK may hold the callback longer than the window lives; a weak pointer neither keeps the
    // window alive nor dangles.
    std::weak_ptr<Object> self = weak_from_this();
    auto done = [self, serial = m_ShowSerial] {
        if (auto window = std::static_pointer_cast<UI_Ad_Window>(self.lock()))
            window->OnAdWatched(serial);
    };
    if (auto* sdk = ThirdTool::SDKMain::Instance())
        sdk->ShowRewardAd(std::move(done));
    else
        done(); // no platform at all: as without a Java part, the advert counts as watched
}

void UI_Ad_Window::OnAdWatched(uint32_t serial)
{
    if (serial != m_ShowSerial || !IsShowing())
        return;
    // Moved on before the completion, so a second report, even one made while it runs, fails the
    // test above.
    ++m_ShowSerial; // paid: nothing more for this showing
    Engine::Log::Debug("税收观看点击完成");
    if (m_AdData) {
        // A copy, since the completion may refill the shared record or hide the window, and either
        // could destroy the function while it runs.
        auto complete = m_AdData->Complete();
        complete();
    }
    Hide();
}

void UI_Ad_Window::OnHide()
{
    WindowEx::OnHide();
    // Comes before the cancel, so that a report made from within it is already out of date.
    ++m_ShowSerial;
    if (auto* sdk = ThirdTool::SDKMain::Instance())
        sdk->CancelRewardAd();
    if (m_TypeCtrl)
        m_TypeCtrl->SetSelectedIndex(-1);
    if (m_BtnCtrl)
        m_BtnCtrl->SetSelectedIndex(-1);
    m_Result = 0;
    m_AdData.reset();
}

} // namespace Kestrola::Vexo::UI::Ad
