/*
 * Runs the login window on a test stage and checks how it closes, what its privacy link opens and
 * which addresses count as web addresses. Opening an address is replaced by a recorder, so no
 * browser starts and a test can compare what would have been opened. The settings come from a file
 * in a temporary text folder, written before the window is shown.
 */
#include "Data/Setting/GameConfigSetting.h"
#include "Engine/Browser.h"
#include "Engine/Log.h"
#include "Support/ProjectPackages.h"
#include "Support/TextFolderScope.h"
#include "Support/UIScope.h"
#include "ThirdTool/SDKMain.h"
#include "UI/Mode/UI_Login_Window.h"
#include "UI/UIWindows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Kestrola::Vexo;
using UI::Mode::UI_Login_Window;

namespace {

class LoginWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Testing::AddProjectPackage("package_common"));
        ASSERT_TRUE(Testing::AddProjectPackage("package_home"));
        // Returns true as if the address had been opened. The recorder captures this fixture, so
        // TearDown must remove it before the fixture goes.
        Engine::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        // The settings are kept in static state; without the reset a test could see the address
        // read by the one before it.
        Data::Setting::GameConfigSetting::Reset();
    }
    void TearDown() override
    {
        Engine::SetUrlOpener({});
        Data::Setting::GameConfigSetting::Reset();
    }
    void Settings(const std::string& privacyUrl)
    {
        settings.Folder().WriteFile("setting.txt", "[Link]\nPrivacyUrl=" + privacyUrl + "\n");
    }

    Testing::UIScope scope;
    Testing::TextFolderScope settings;
    ThirdTool::SDKMain sdk;
    std::vector<std::string> opened;
};

} // namespace

TEST_F(LoginWindowTest, TheLoginCompletesAtOnceAndTheWindowGoesInTheSameFrame)
{
    UI::UIWindows::ShowLoginWindow();
    ASSERT_TRUE(scope.Driver().Find("login"));
    EXPECT_TRUE(scope.Driver().Click("login.LoginBtn"));
    // No frame is stepped after the click, so a window that waited for the next update to hide
    // would fail here.
    EXPECT_FALSE(scope.Driver().Find("login")) << "hidden by the login's completion, before any frame";
}

TEST_F(LoginWindowTest, EscapeDoesNotDismissTheLogin)
{
    UI::UIWindows::ShowLoginWindow();
    scope.Stage().HandleInput(Engine::KeyEvent{Engine::Key::Escape, true});
    scope.StepFrames(1);
    EXPECT_TRUE(scope.Driver().Find("login"));
}

TEST_F(LoginWindowTest, ThePrivacyLinkOpensTheAddressOfTheSettings)
{
    Settings("https://example.org/privacy");
    UI::UIWindows::ShowLoginWindow();
    EXPECT_TRUE(scope.Driver().Click("login.PrivateBtn"));
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/privacy"});
    EXPECT_TRUE(scope.Driver().Find("login")) << "the login window stays";
}

TEST_F(LoginWindowTest, ThePrivacyLinkIgnoresAnAddressThatIsNotAWebPage)
{
    Settings("file:///etc/passwd");
    UI::UIWindows::ShowLoginWindow();
    // Started after the window is shown, so the warning found must come from the click.
    Engine::LogCapture log;
    EXPECT_TRUE(scope.Driver().Click("login.PrivateBtn"));
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning,
                             "UI_Login_Window privacy address ignored, not a web address: \"file:///etc/passwd\""));
}

TEST(LoginWindowAddressTest, OnlyHttpAndHttpsAddressesAreWebAddresses)
{
    struct Case {
        const char* url;
        bool web;
    };
    for (const Case& c : {Case{"https://example.org/p", true}, Case{"http://example.org", true}, Case{"HTTPS://EXAMPLE.ORG", true},
                          Case{"https://", false}, Case{"", false}, Case{"javascript:alert(1)", false},
                          Case{"file://server/share", false}, Case{"ftp://example.org", false}, Case{" https://example.org", false},
                          Case{"httpx://example.org", false}})
        EXPECT_EQ(UI_Login_Window::IsWebAddress(c.url), c.web) << c.url;
}
