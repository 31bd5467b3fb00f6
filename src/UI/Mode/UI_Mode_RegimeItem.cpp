/*
 * Ties one country button to its owner's click callback, passing the index it was made with.
 * Title, icon and highlight calls do nothing when their part is absent.
 */
#include "UI/Mode/UI_Mode_RegimeItem.h"

namespace Kestrola::Vexo::UI::Mode {

UI_Mode_RegimeItem::UI_Mode_RegimeItem(Toolkit::ObjectPtr root, int index, Common::Callback<int> clickEvent)
    : m_ClickEvent(std::move(clickEvent)), m_Index(index)
{
    // OnCreate has to come first, because it sets the button that the click handler is attached
    // to.
    OnCreate(std::move(root));
    if (m_RegimeBtn)
        m_RegimeBtn->OnClick([this](Toolkit::Event&) { m_ClickEvent(m_Index); });
}

void UI_Mode_RegimeItem::OnCreate(Toolkit::ObjectPtr root)
{
    UIBase::OnCreate(std::move(root));
    // The root itself is the button, not a child of it; a root of another type leaves this null.
    m_RegimeBtn = std::dynamic_pointer_cast<Toolkit::Button>(m_ObjRoot);
    if (!m_RootComponent)
        return;
    m_Loader = m_RootComponent->GetChildAs<Toolkit::Loader>("icon");
    m_ClickTransition = m_RootComponent->GetTransition("click");
}

void UI_Mode_RegimeItem::SetTitle(const std::string& title)
{
    if (m_RegimeBtn)
        m_RegimeBtn->SetTitle(title);
}

void UI_Mode_RegimeItem::SetIcon(const std::string& url)
{
    if (m_Loader)
        m_Loader->SetUrl(url);
}

void UI_Mode_RegimeItem::PlayClick(bool highlight)
{
    if (!m_ClickTransition)
        return;
    if (highlight)
        m_ClickTransition->Play();
    else
        m_ClickTransition->PlayReverse();
}

} // namespace Kestrola::Vexo::UI::Mode
