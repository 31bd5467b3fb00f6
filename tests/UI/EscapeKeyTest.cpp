/*
 * Checks which window one press of Escape closes, and when it falls to the no-window action. The
 * fixture registers a package with three kinds of pane: Closable has a close button, Bare has
 * none, and Tip lets touches through. It then installs the key handler on the stage. Tests open
 * windows from the bottom up, send a press and look at which are still showing. The search goes
 * from the top down, passes over tips and stops at the first window that takes touches, whether or
 * not that one can close.
 */
#include "Support/StageScope.h"
#include "Toolkit/Packages.h"
#include "Toolkit/Stage.h"
#include "Toolkit/Window.h"
#include "UI/EscapeKey.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace Kestrola::Vexo;
using Toolkit::Window;

namespace {

// A window whose pane is one of the package's components; it counts its closes.
class PaneWindow final : public Window {
public:
    // The name is kept because the pane is not built until the first show, when OnInit runs.
    explicit PaneWindow(std::string component) : m_Component(std::move(component)) {}
    int hides = 0;

protected:
    void OnInit() override
    {
        auto pane = std::dynamic_pointer_cast<Toolkit::Component>(Toolkit::Packages::CreateObject("esc", m_Component));
        SetContentPane(pane);
        // Bare and Tip have no child of this name, so their windows are left without a close
        // button.
        if (auto close = pane->GetChild("closeBtn"))
            SetCloseButton(close);
    }
    void OnHide() override { ++hides; }

private:
    std::string m_Component;
};

class EscapeKeyTest : public ::testing::Test {
protected:
    EscapeKeyTest()
    {
        EXPECT_TRUE(Toolkit::Packages::AddFromJson(R"({"format": "vexo-ui-package", "version": 1, "name": "esc",
          "components": {
            "Closable": {"size": [400, 300], "children": [
              {"type": "component", "name": "closeBtn", "xy": [340, 0], "src": "Btn"}]},
            "Bare": {"size": [400, 300]},
            "Tip": {"size": [400, 100], "opaque": false},
            "Btn": {"kind": "button", "size": [60, 60]}}})",
                                                   "esc"));
        // Runs after the scope is built although that is declared last, since members are
        // constructed before this body.
        UI::EscapeKey::Install(scope.Stage());
    }
    // Sends the key down and then up, so one call is one whole press and must close at most one
    // window.
    void Escape()
    {
        scope.Stage().HandleInput(Engine::KeyEvent{Engine::Key::Escape, true});
        scope.Stage().HandleInput(Engine::KeyEvent{Engine::Key::Escape, false});
    }
    std::shared_ptr<PaneWindow> Open(const char* component)
    {
        auto window = std::make_shared<PaneWindow>(component);
        window->Show();
        return window;
    }
    Testing::StageScope scope;
};

} // namespace

TEST_F(EscapeKeyTest, ClosesTheTopWindowThroughItsCloseButtonOnePressAtATime)
{
    auto below = Open("Closable");
    auto top = Open("Closable");
    int clicks = 0;
    // An extra handler on the button shows that Escape goes through a click on it and does not
    // simply hide the window.
    top->CloseButton()->OnClick([&](Toolkit::Event&) { ++clicks; });
    Escape();
    EXPECT_EQ(clicks, 1) << "the close button's own handlers ran";
    EXPECT_FALSE(top->IsShowing());
    EXPECT_TRUE(below->IsShowing());
    Escape();
    EXPECT_FALSE(below->IsShowing());
    EXPECT_EQ(below->hides + top->hides, 2);
}

TEST_F(EscapeKeyTest, PassesOverAWindowThatLetsTouchesThrough)
{
    auto window = Open("Closable");
    // The tip lies on top and has no close button either; it is its pane's opaque flag, set to
    // false, that lets the key reach the window below.
    auto tip = Open("Tip");
    Escape();
    EXPECT_FALSE(window->IsShowing());
    EXPECT_TRUE(tip->IsShowing());
}

TEST_F(EscapeKeyTest, AWindowWithoutACloseButtonStaysAndShieldsTheOnesBelow)
{
    auto below = Open("Closable");
    auto login = Open("Bare");
    Escape();
    EXPECT_TRUE(login->IsShowing());
    EXPECT_TRUE(below->IsShowing());
}

TEST_F(EscapeKeyTest, AHiddenOrDisabledCloseButtonClosesNothing)
{
    auto window = Open("Closable");
    window->CloseButton()->SetEnabled(false);
    Escape();
    EXPECT_TRUE(window->IsShowing());
    // The button is enabled again before it is hidden, so the second press tests visibility alone.
    window->CloseButton()->SetEnabled(true);
    window->CloseButton()->SetVisible(false);
    Escape();
    EXPECT_TRUE(window->IsShowing());
}

TEST_F(EscapeKeyTest, APopupWithoutACloseButtonClosesAsATouchOutsideWould)
{
    auto popup = std::make_shared<PaneWindow>("Bare");
    // The same pane kept its window open when opened by Show; it is being a popup that lets it
    // close without a button.
    scope.Stage().ShowPopup(popup);
    Escape();
    EXPECT_FALSE(popup->IsShowing());
}

TEST_F(EscapeKeyTest, InstallingTwiceOnOneStageClosesOneWindowPerPress)
{
    // The fixture has already installed the handler once. Were there two, a single press would
    // close the top window and then the one below.
    UI::EscapeKey::Install(scope.Stage());
    auto below = Open("Closable");
    auto top = Open("Closable");
    Escape();
    EXPECT_TRUE(below->IsShowing());
}

TEST_F(EscapeKeyTest, WithNoWindowTakingTouchesEscapeDoesTheNoWindowAction)
{
    int asked = 0;
    // The action is set without naming a stage and refers to a local counter, so it is taken off
    // again at the end of the test.
    UI::EscapeKey::SetNoWindowAction([&] { ++asked; });
    auto tip = Open("Tip");
    Escape();
    EXPECT_EQ(asked, 1) << "a tip lets touches through: no window";
    auto window = Open("Closable");
    Escape();
    EXPECT_FALSE(window->IsShowing());
    EXPECT_EQ(asked, 1) << "the window closed, nothing asked";
    auto login = Open("Bare");
    // The bare window cannot close but still ends the search, so the action is not called and the
    // count stays at 1.
    Escape();
    EXPECT_EQ(asked, 1) << "a window that cannot close is still a window";
    UI::EscapeKey::SetNoWindowAction({});
}
