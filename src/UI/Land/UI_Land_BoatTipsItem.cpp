/*
 * Shows a text beside a boat, then on completion runs the caller's callback and gives the tip
 * back, straight away if the root has no "show" transition.
 */
#include "UI/Land/UI_Land_BoatTipsItem.h"

namespace Kestrola::Vexo::UI::Land {

UI_Land_BoatTipsItem::UI_Land_BoatTipsItem(Toolkit::ObjectPtr root)
{
    UIBase::OnCreate(std::move(root));
    if (m_RootComponent) {
        m_ShowTransition = m_RootComponent->GetTransition("show");
        m_TextTips = m_RootComponent->GetChildAs<Toolkit::TextField>("title");
    }
}

void UI_Land_BoatTipsItem::RefreshTips(const std::string& content, Common::Callback<> complete)
{
    SetTips(content);
    m_Complete = std::move(complete);
    if (m_ShowTransition)
        m_ShowTransition->Play([this] { OnComplete(); });
    else
        OnComplete();
}

void UI_Land_BoatTipsItem::OnComplete()
{
    // Emptying the member before the call keeps the callback from running twice or being cleared
    // by OnHide mid-call.
    auto complete = std::move(m_Complete);
    m_Complete = {};
    complete();
    Release();
}

void UI_Land_BoatTipsItem::OnHide()
{
    UI_Land_FloatTip::OnHide();
    m_Complete = {};
}

} // namespace Kestrola::Vexo::UI::Land
