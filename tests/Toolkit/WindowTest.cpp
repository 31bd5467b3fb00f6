/*
 * Checks the life of a window: built on the first show, shown, hidden, closed by its button, made
 * modal and disposed of. CountingWindow builds its pane in OnInit and counts the hook calls, and
 * each test drives it through Show, Hide and Dispose. The counters tell a call that did something
 * from one that was ignored, and the stage's root and modal layer show what was really added.
 */
#include "Engine/Log.h"
#include "Support/StageScope.h"
#include "Toolkit/Button.h"
#include "Toolkit/Graph.h"
#include "Toolkit/Window.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;
using namespace Kestrola::Vexo::Toolkit;

namespace {

// Counts its calls, as a game window counting open windows would.
class CountingWindow : public Window {
public:
    int inits = 0, shown = 0, hidden = 0;
    // Read in OnShown, so a test has to set it before Show for it to count.
    bool modal = false;

protected:
    void OnInit() override
    {
        ++inits;
        auto pane = std::make_shared<Component>();
        pane->SetName("Pane");
        pane->SetSize({400, 200});
        auto close = std::make_shared<Button>();
        close->SetName("closeBtn");
        close->SetSize({40, 40});
        pane->AddChild(close);
        SetContentPane(pane);
        SetCloseButton(close);
        // Centring comes last because it needs the pane's size: (2208 - 400) / 2 = 904 and (1242 -
        // 200) / 2 = 521.
        Center();
    }
    void OnShown() override
    {
        ++shown;
        SetModal(modal);
    }
    void OnHide() override { ++hidden; }
};

class WindowTest : public ::testing::Test {
protected:
    Testing::StageScope scope;
    std::shared_ptr<CountingWindow> window = std::make_shared<CountingWindow>();
};

TEST_F(WindowTest, InitialisesLazilyOnTheFirstShow)
{
    EXPECT_EQ(window->inits, 0);
    // The pane exists only from here on, as making the window runs no OnInit; the second show
    // below uses the same pane again.
    window->Show();
    window->Hide();
    window->Show();
    EXPECT_EQ(window->inits, 1);
    EXPECT_EQ(window->shown, 2);
    EXPECT_EQ(window->Position(), (Vec2{904, 521})) << "centred on 2208 × 1242";
    EXPECT_EQ(scope.Driver().Find("Pane.closeBtn"), window->ContentPane()->GetChild("closeBtn"));
}

TEST_F(WindowTest, ShowingAShownWindowAndHidingAHiddenOneDoNothing)
{
    window->Hide();
    EXPECT_EQ(window->hidden, 0);
    window->Show();
    window->Show();
    EXPECT_EQ(window->shown, 1);
    // The second Show neither calls the hook nor adds the window to the root again.
    EXPECT_EQ(scope.Root().ChildCount(), 1);
    window->Hide();
    window->Hide();
    EXPECT_EQ(window->hidden, 1);
    EXPECT_FALSE(window->IsShowing());
}

TEST_F(WindowTest, CloseButtonHidesTheWindow)
{
    window->Show();
    ASSERT_TRUE(scope.Driver().Click("Pane.closeBtn"));
    EXPECT_FALSE(window->IsShowing());
    EXPECT_EQ(window->hidden, 1);
}

TEST_F(WindowTest, AModalWindowHasTheModalLayerRightBehindIt)
{
    scope.Stage().SetModalLayerColor(Color::FromRgba8(9, 12, 14, 184));
    auto view = std::make_shared<Component>();
    // An ordinary view goes on the root first, so the modal layer has to be placed between it and
    // the window, not just at the bottom.
    scope.Root().AddChild(view);
    window->modal = true;
    window->Show();
    ASSERT_TRUE(scope.Stage().HasModalWindow());
    auto layer = scope.Stage().ModalLayer();
    EXPECT_EQ(scope.Root().GetChildIndex(*layer), scope.Root().GetChildIndex(*window) - 1);
    EXPECT_EQ(layer->FillColor(), Color::FromRgba8(9, 12, 14, 184));
    EXPECT_EQ(layer->Size(), scope.Stage().Size());
    window->Hide();
    EXPECT_FALSE(scope.Stage().HasModalWindow());
}

TEST_F(WindowTest, DisposingAShownWindowTakesItOffWithoutOnHide)
{
    window->modal = true;
    window->Show();
    // Disposal skips OnHide, so work a window leaves to that hook is not done when it is disposed
    // of while open; the modal layer is cleared all the same.
    window->Dispose();
    EXPECT_FALSE(window->IsShowing());
    EXPECT_FALSE(scope.Stage().HasModalWindow());
    EXPECT_EQ(window->hidden, 0);
    // The capture must exist before the Show whose error it is to catch. Showing a disposed window
    // is refused with a log entry.
    Engine::LogCapture log;
    window->Show();
    EXPECT_TRUE(log.ContainsPrefix(Engine::LogLevel::Error, "Window Pane cannot be shown"));
}

} // namespace
