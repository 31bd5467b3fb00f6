/*
 * Plays one floating tip as a chain of two transitions: RefreshTips starts the move, the move's
 * hook starts the population transition, and the end of that one leads to OnComplete, which
 * releases the item. A missing transition or component shortens the chain, so OnComplete is still
 * reached.
 */
#include "UI/Land/UI_Land_BoatDisembarkItem.h"

namespace Kestrola::Vexo::UI::Land {

UI_Land_BoatDisembarkItem::UI_Land_BoatDisembarkItem(Toolkit::ObjectPtr root)
{
    UIBase::OnCreate(std::move(root));
    if (!m_RootComponent)
        return;
    m_ShowTransition = m_RootComponent->GetTransition("move");
    m_Gcomponent = m_RootComponent->GetChildAs<Toolkit::Component>("population");
    if (m_Gcomponent) {
        m_Gcomponent->SetVisible(false);
        m_TextTips = m_Gcomponent->GetChildAs<Toolkit::TextField>("title");
        m_ShowPopulationTransition = m_Gcomponent->GetTransition("show");
    }
}

void UI_Land_BoatDisembarkItem::RefreshTips(Toolkit::Vec2 vector, const std::string& tips)
{
    SetTips(tips);
    m_ObjRoot->SetPosition(vector);
    if (!m_ShowTransition) {
        PlayPopulationTransition();
        return;
    }
    // The hook is set before Play so that it is in place when the label is passed.
    m_ShowTransition->SetHook("piaowenzi", [this] { PlayPopulationTransition(); });
    m_ShowTransition->Play();
}

void UI_Land_BoatDisembarkItem::PlayPopulationTransition()
{
    if (!m_Gcomponent || !m_ShowPopulationTransition) {
        OnComplete();
        return;
    }
    m_Gcomponent->SetVisible(true);
    m_ShowPopulationTransition->Play([this] { OnComplete(); });
}

void UI_Land_BoatDisembarkItem::OnComplete()
{
    if (m_Gcomponent)
        m_Gcomponent->SetVisible(false);
    Release();
}

void UI_Land_BoatDisembarkItem::OnHide()
{
    UI_Land_FloatTip::OnHide();
    // The population transition belongs to this class alone, so hiding in mid-play has to stop it
    // here.
    if (m_ShowPopulationTransition)
        m_ShowPopulationTransition->Stop();
}

} // namespace Kestrola::Vexo::UI::Land
