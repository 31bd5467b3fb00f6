#pragma once
#include "Toolkit/Button.h"
#include "Toolkit/Window.h"

#include <string>

namespace Kestrola::Vexo::UI::Mode {

// The store login over the home screen, full-screen: "LoginBtn" logs in and the window
// goes once the login completes; "PrivateBtn" opens the privacy policy in the browser.
class UI_Login_Window final : public Toolkit::Window {
public:
    // Only an http or https address is opened; anything else is logged and ignored.
    static bool IsWebAddress(const std::string& url);

protected:
    void OnInit() override;

private:
    void OnLoginEvent();
    void OnLoginComplete();
    void OnShowPrivate();

    std::shared_ptr<Toolkit::Button> m_LoginBtn;
    std::shared_ptr<Toolkit::Button> m_PrivateBtn;
};

} // namespace Kestrola::Vexo::UI::Mode
