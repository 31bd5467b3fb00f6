#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrola::Vexo::Toolkit {

class Component;

// A component's switch between named pages (or none: −1). Children geared to it are
// shown on their pages only. The change handler runs only when the page really changes.
class Controller {
public:
    Controller(std::string name, std::vector<std::string> pages, int selected = 0);

    const std::string& Name() const { return m_Name; }
    int PageCount() const { return static_cast<int>(m_Pages.size()); }
    const std::vector<std::string>& Pages() const { return m_Pages; }
    int PageIndex(std::string_view page) const; // −1 when absent

    int SelectedIndex() const { return m_Selected; }
    int PreviousIndex() const { return m_Previous; }
    const std::string& SelectedPage() const; // empty on −1
    // −1 means no page; anything else outside the pages is logged and ignored.
    void SetSelectedIndex(int index);
    // The same change without running the handler (gears still follow).
    void SetSelectedIndexSilently(int index);
    void SetSelectedPage(std::string_view page);

    void SetOnChanged(std::function<void(Controller&)> handler) { m_OnChanged = std::move(handler); }
    Component* Owner() const { return m_Owner; }

private:
    friend class Component;
    bool Change(int index);
    std::string m_Name;
    std::vector<std::string> m_Pages;
    int m_Selected;
    int m_Previous = -1;
    std::function<void(Controller&)> m_OnChanged;
    Component* m_Owner = nullptr;
};

} // namespace Kestrola::Vexo::Toolkit
