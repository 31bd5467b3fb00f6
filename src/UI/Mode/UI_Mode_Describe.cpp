/*
 * Wraps one text field: OnCreate finds it, and reading or writing without a field gives an empty
 * string or does nothing.
 */
#include "UI/Mode/UI_Mode_Describe.h"

namespace Kestrola::Vexo::UI::Mode {

UI_Mode_Describe::UI_Mode_Describe(Toolkit::ObjectPtr root)
{
    OnCreate(std::move(root));
    // Must follow OnCreate, which finds the field this clears.
    SetText({});
}

void UI_Mode_Describe::OnCreate(Toolkit::ObjectPtr root)
{
    UIBase::OnCreate(std::move(root));
    if (m_RootComponent)
        m_TextContent = m_RootComponent->GetChildAs<Toolkit::TextField>("title");
}

void UI_Mode_Describe::SetText(const std::string& text)
{
    if (m_TextContent)
        m_TextContent->SetText(text);
}

std::string UI_Mode_Describe::Text() const
{
    return m_TextContent ? m_TextContent->Text() : std::string();
}

} // namespace Kestrola::Vexo::UI::Mode
