#pragma once
#include "UI/WindowEx.h"

#include <string>

namespace Kestrola::Vexo::UI::Placeholder {

// Stands in for a game window whose screen is not written yet: the package's component,
// centred; a text in the window's data goes into its text "content", and a callback in
// the data runs when "closeBtn" is clicked, before the window hides.
class PlaceholderWindow final : public WindowEx {
public:
    PlaceholderWindow(WindowData data, std::string component)
        : WindowEx(std::move(data)), m_Component(std::move(component))
    {
    }

protected:
    void OnInit() override;
    void OnShown() override;

private:
    std::string m_Component;
};

} // namespace Kestrola::Vexo::UI::Placeholder
