/*
 * Binds the row's button and note and shows each by what SaveOffer says at that moment.
 */
#include "UI/Save/UI_Mode_ResumeRow.h"

#include "UI/Save/SaveOffer.h"

namespace Kestrola::Vexo::UI::Save {

void UI_Mode_ResumeRow::Bind(const std::shared_ptr<Toolkit::Component>& row)
{
    m_Row = row;
    if (!row)
        return;
    if ((m_ResumeBtn = row->GetChildAs<Toolkit::Button>("ResumeBtn")))
        m_ResumeBtn->OnClick([](Toolkit::Event&) { SaveOffer::RequestResume(); });
    m_Note = row->GetChildAs<Toolkit::TextField>("note");
    Refresh();
}

void UI_Mode_ResumeRow::Refresh()
{
    // Button and note are judged apart: a refused save can show its note with no button.
    if (m_ResumeBtn)
        m_ResumeBtn->SetVisible(SaveOffer::Offered());
    if (m_Note) {
        m_Note->SetText(SaveOffer::Note());
        m_Note->SetVisible(!SaveOffer::Note().empty());
    }
}

} // namespace Kestrola::Vexo::UI::Save
