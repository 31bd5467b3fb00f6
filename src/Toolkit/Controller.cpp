/*
 * Switches between named pages by index into m_Pages, with −1 for none. The setters all go through
 * Change, which checks the index, remembers the old one and lets the owner apply its gears. Only
 * SetSelectedIndex runs the handler afterwards, so the handler finds the gears already applied.
 */
#include "Toolkit/Controller.h"

#include "Engine/Log.h"
#include "Toolkit/Component.h"

namespace Kestrola::Vexo::Toolkit {

// The range check reads m_Pages, not the moved-from parameter, so m_Pages must stay declared
// before m_Selected.
Controller::Controller(std::string name, std::vector<std::string> pages, int selected)
    : m_Name(std::move(name)), m_Pages(std::move(pages)),
      m_Selected(selected >= -1 && selected < static_cast<int>(m_Pages.size()) ? selected : -1)
{
}

int Controller::PageIndex(std::string_view page) const
{
    for (size_t i = 0; i < m_Pages.size(); ++i)
        if (m_Pages[i] == page)
            return static_cast<int>(i);
    return -1;
}

const std::string& Controller::SelectedPage() const
{
    static const std::string none;
    return m_Selected >= 0 ? m_Pages[static_cast<size_t>(m_Selected)] : none;
}

bool Controller::Change(int index)
{
    if (index < -1 || index >= PageCount()) {
        Engine::Log::Warning("Controller {}: no page {}", m_Name, index);
        return false;
    }
    if (index == m_Selected)
        return false;
    m_Previous = m_Selected;
    m_Selected = index;
    if (m_Owner)
        m_Owner->ApplyGears(*this);
    return true;
}

void Controller::SetSelectedIndex(int index)
{
    if (Change(index) && m_OnChanged) {
        auto handler = m_OnChanged; // the handler may replace itself
        handler(*this);
    }
}

void Controller::SetSelectedIndexSilently(int index)
{
    Change(index);
}

void Controller::SetSelectedPage(std::string_view page)
{
    int index = PageIndex(page);
    // PageIndex gives −1 for an unknown name, which SetSelectedIndex would take as a request for
    // no page.
    if (index < 0) {
        Engine::Log::Warning("Controller {}: no page {}", m_Name, page);
        return;
    }
    SetSelectedIndex(index);
}

} // namespace Kestrola::Vexo::Toolkit
