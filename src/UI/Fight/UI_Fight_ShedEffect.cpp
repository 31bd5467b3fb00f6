/*
 * Plays one damage number and reports when it is over. The owner sets the completion callback
 * through OnInit before RefreshItem, since an effect without a transition completes inside
 * RefreshItem itself.
 */
#include "UI/Fight/UI_Fight_ShedEffect.h"

#include "Data/Tips/SystemTips.h"
#include "Toolkit/TextField.h"
#include "Toolkit/Transition.h"

#include <string>
#include <vector>

namespace Kestrola::Vexo::UI::Fight {

namespace {
const Toolkit::Color kSelfColor = Toolkit::Color::FromRgba8(255, 106, 80);
const Toolkit::Color kEnemyColor = Toolkit::Color::FromRgba8(255, 214, 110);
} // namespace

UI_Fight_ShedEffect::UI_Fight_ShedEffect(Toolkit::ObjectPtr root)
{
    UIBase::OnCreate(std::move(root));
    if (m_RootComponent) {
        m_TextValue = m_RootComponent->GetChildAs<Toolkit::TextField>("blood");
        m_ShowTransition = m_RootComponent->GetTransition("show");
    }
}

void UI_Fight_ShedEffect::RefreshItem(bool isSelf, int32_t value, float x)
{
    if (m_TextValue) {
        // The key ends in the side: Fight_Blood_Shed1 for the player's own loss, Fight_Blood_Shed0
        // for the rival's.
        m_TextValue->SetText(Data::Tips::SystemTips::GetTipsContent(std::string("Fight_Blood_Shed") + (isSelf ? "1" : "0"),
                                                                  std::vector<std::string>{std::to_string(value)}));
        m_TextValue->SetTextColor(isSelf ? kSelfColor : kEnemyColor);
        m_TextValue->SetX(x);
        m_TextValue->SetAlpha(1);
    }
    auto done = [this] {
        // The callback may give this effect back to the pool, where a new owner can replace
        // m_CompleteEvent; the copy keeps the running one intact.
        auto complete = m_CompleteEvent;
        complete(this);
    };
    if (m_ShowTransition)
        m_ShowTransition->Play(done);
    else
        done();
}

void UI_Fight_ShedEffect::OnHide()
{
    UIBase::OnHide();
    if (m_ShowTransition)
        m_ShowTransition->Stop();
}

} // namespace Kestrola::Vexo::UI::Fight
