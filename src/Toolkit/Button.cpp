/*
 * Keeps a button's title, icon and state and mirrors them into the child parts and controller that
 * exist. Touches and clicks change m_Down or m_Selected, then UpdateLook turns the state into a
 * controller page. UpdateLayout does the same when Enabled() differs from the value the last look
 * used.
 */
#include "Toolkit/Button.h"

#include "Toolkit/Controller.h"
#include "Toolkit/Loader.h"
#include "Toolkit/TextField.h"

namespace Kestrola::Vexo::Toolkit {

std::string Button::Title() const
{
    return m_Title;
}

void Button::SetTitle(std::string title)
{
    m_Title = std::move(title);
    if (auto text = GetChildAs<TextField>("title"))
        text->SetText(m_Title);
    else if (auto button = GetChildAs<Button>("title"))
        button->SetTitle(m_Title);
}

std::string Button::Icon() const
{
    return m_Icon;
}

void Button::SetIcon(std::string url)
{
    m_Icon = std::move(url);
    if (auto loader = GetChildAs<Loader>("icon"))
        loader->SetUrl(m_Icon);
}

void Button::SetSelected(bool selected)
{
    if (selected == m_Selected)
        return;
    m_Selected = selected;
    UpdateLook();
}

void Button::UpdateLook()
{
    auto look = GetController("button");
    if (!look)
        return;
    m_LookEnabled = Enabled();
    // Disabled wins over selected, and selected over pressed; a missing page falls through to the
    // next case. An enabled, selected button whose controller has only "up" and "down" shows
    // "down".
    const char* page = !m_LookEnabled && look->PageIndex("disabled") >= 0 ? "disabled"
                       : m_Selected && look->PageIndex("selected") >= 0 ? "selected"
                       : m_Down || m_Selected                           ? "down"
                                                                        : "up";
    // "down" and "up" were chosen without a look-up; when the page is missing, the controller
    // stays where it is.
    if (look->PageIndex(page) >= 0)
        look->SetSelectedPage(page);
}

void Button::OnEvent(Event& event)
{
    switch (event.type) {
    case EventType::TouchBegin:
        m_Down = true;
        UpdateLook();
        break;
    case EventType::TouchEnd:
        m_Down = false;
        UpdateLook();
        break;
    case EventType::Click:
        if (m_Mode == ButtonMode::Check)
            SetSelected(!m_Selected);
        else if (m_Mode == ButtonMode::Radio)
            SetSelected(true);
        break;
    case EventType::TouchMove:
        break;
    }
}

void Button::UpdateLayout()
{
    if (Enabled() != m_LookEnabled)
        UpdateLook();
    Component::UpdateLayout();
}

std::string Button::Describe() const
{
    std::string d = "title=\"" + m_Title + "\"";
    if (m_Selected)
        d += " selected";
    return d;
}

} // namespace Kestrola::Vexo::Toolkit
