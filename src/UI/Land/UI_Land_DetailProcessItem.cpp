/*
 * Fills one row of the build queue and passes a press of its cancel button, with the row itself,
 * to the callback given at construction.
 */
#include "UI/Land/UI_Land_DetailProcessItem.h"

#include "Data/Tips/SystemTips.h"

#include <string>

namespace Kestrola::Vexo::UI::Land {

UI_Land_DetailProcessItem::UI_Land_DetailProcessItem(Toolkit::ObjectPtr root,
                                                     Common::Callback<UI_Land_DetailProcessItem&> clickEvent)
    : m_ClickEvent(std::move(clickEvent))
{
    // The button must be found before its click handler can be attached.
    UI_Land_DetailProcessItem::OnCreate(std::move(root));
    if (m_CancelBtn)
        m_CancelBtn->OnClick([this](Toolkit::Event&) { m_ClickEvent(*this); });
}

void UI_Land_DetailProcessItem::OnCreate(Toolkit::ObjectPtr root)
{
    UIBase::OnCreate(std::move(root));
    if (!m_RootComponent)
        return;
    m_TextTitle = m_RootComponent->GetChildAs<Toolkit::TextField>("title");
    m_Slider = m_RootComponent->GetChildAs<Toolkit::ProgressBar>("slider");
    m_CancelBtn = m_RootComponent->GetChildAs<Toolkit::Button>("cancelBtn");
}

void UI_Land_DetailProcessItem::RefreshItem(int index, float process)
{
    m_Index = index;
    if (m_TextTitle)
        m_TextTitle->SetText(Data::Tips::SystemTips::GetTipsContent("Build_Title", {std::to_string(index + 1)}));
    // Only the first entry is being worked on, so index 0 shows the progress passed in and later
    // rows show 0; the title counts from 1, so index 2 reads as 3.
    if (m_Slider)
        m_Slider->SetValue(index == 0 ? process : 0);
}

} // namespace Kestrola::Vexo::UI::Land
