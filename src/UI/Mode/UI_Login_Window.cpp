/*
 * Runs the login window: the button hands the login to the SDK, whose callback hides the window.
 * The privacy button opens the configured address once it passes the scheme check.
 */
#include "UI/Mode/UI_Login_Window.h"

#include "Data/Setting/GameConfigSetting.h"
#include "Engine/Browser.h"
#include "Engine/Log.h"
#include "ThirdTool/SDKMain.h"
#include "Toolkit/Packages.h"
#include "UI/UIPkgNames.h"
#include "UI/WindowHandler.h"

#include <cctype>

namespace Kestrola::Vexo::UI::Mode {

namespace {
// Only the text is lowered, so the prefix must be given in lower case. The cast matters because
// std::tolower is undefined for negative char values.
bool StartsWithNoCase(const std::string& text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    return true;
}
} // namespace

bool UI_Login_Window::IsWebAddress(const std::string& url)
{
    for (std::string_view scheme : {"http://", "https://"})
        if (StartsWithNoCase(url, scheme) && url.size() > scheme.size())
            return true;
    return false;
}

void UI_Login_Window::OnInit()
{
    auto pane = std::dynamic_pointer_cast<Toolkit::Component>(Toolkit::Packages::CreateObject(UIPkgNames::PKG_HOME, "login"));
    if (!pane)
        return;
    SetContentPane(pane);
    MakeFullScreen();
    pane->MakeFullScreen();
    m_LoginBtn = BindClick<Toolkit::Button>(*pane, "LoginBtn", *this, &UI_Login_Window::OnLoginEvent);
    m_PrivateBtn = BindClick<Toolkit::Button>(*pane, "PrivateBtn", *this, &UI_Login_Window::OnShowPrivate);
}

void UI_Login_Window::OnLoginEvent()
{
    auto* sdk = ThirdTool::SDKMain::Instance();
    if (!sdk) {
        Engine::Log::Error("UI_Login_Window OnLoginEvent: no SDKMain");
        return;
    }
    // The login may finish after the window is gone. A weak pointer lets the callback notice that
    // and do nothing, without keeping the window alive until then.
    std::weak_ptr<Object> self = weak_from_this();
    sdk->OnLoginEvent([self] {
        if (auto window = std::static_pointer_cast<UI_Login_Window>(self.lock()))
            window->OnLoginComplete();
    });
}

void UI_Login_Window::OnLoginComplete()
{
    Hide();
}

void UI_Login_Window::OnShowPrivate()
{
    const std::string& url = Data::Setting::GameConfigSetting::PrivacyUrl();
    if (!IsWebAddress(url)) {
        Engine::Log::Warning("UI_Login_Window privacy address ignored, not a web address: \"{}\"", url);
        return;
    }
    Engine::OpenUrl(url);
}

} // namespace Kestrola::Vexo::UI::Mode
