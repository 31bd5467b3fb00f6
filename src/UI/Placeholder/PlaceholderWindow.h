#pragma once
#include "UI/WindowEx.h"

#include <string>

namespace Kestrola::Vexo::UI::Placeholder {

// Stands in for a game window whose screen is not written yet: the package's component,
// centred. A text in the window's data goes into its text "content"; a callback in the
// data runs when the window closes: before the hide when it is a confirmation (the result
// window's), or once the window has hidden.
class PlaceholderWindow final : public WindowEx {
public:
    enum class CallbackAt { Confirm, Hidden };

    PlaceholderWindow(WindowData data, std::string component, CallbackAt callbackAt)
        : WindowEx(std::move(data)), m_Component(std::move(component)), m_CallbackAt(callbackAt)
    {
    }

protected:
    void OnInit() override;
    void OnShown() override;
    void OnHide() override;

private:
    void RunCallback() const;

    std::string m_Component;
    CallbackAt m_CallbackAt;
};

} // namespace Kestrola::Vexo::UI::Placeholder
