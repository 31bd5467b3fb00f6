#include "UI/Land/UI_Land_BoatTipsItem.h"

#include "Toolkit/TextField.h"
#include "Toolkit/Transition.h"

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
    if (m_TextTips)
        m_TextTips->SetText(content);
    m_Complete = std::move(complete);
    if (m_ShowTransition)
        m_ShowTransition->Play([this] { OnComplete(); });
    else
        OnComplete();
}

void UI_Land_BoatTipsItem::OnComplete()
{
    auto complete = std::move(m_Complete);
    m_Complete = {};
    complete();
    auto release = m_ReleaseEvent;
    release(this);
}

void UI_Land_BoatTipsItem::OnHide()
{
    UIBase::OnHide();
    if (m_ShowTransition)
        m_ShowTransition->Stop();
    m_Complete = {};
}

std::string UI_Land_BoatTipsItem::Text() const
{
    return m_TextTips ? m_TextTips->Text() : std::string();
}

} // namespace Kestrola::Vexo::UI::Land
