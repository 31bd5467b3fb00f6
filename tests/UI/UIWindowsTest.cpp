/*
 * Checks the static window registry: its count of open windows, its per-package window lists, and
 * the shared tip windows it builds from package_common. Windows are recorded under a package name,
 * and destroying that package hides the open ones and disposes them all. The fade tip and the tips
 * box are built once and reused until their package is destroyed, after which the next call has to
 * build new ones. The fixture adds the real project package before it calls Prepare, and time
 * moves when a test steps frames.
 */
#include "Engine/Log.h"
#include "Logic/IUIWindows.h"
#include "Support/ProjectPackages.h"
#include "Support/UIScope.h"
#include "Toolkit/Graph.h"
#include "Toolkit/Packages.h"
#include "Toolkit/TextField.h"
#include "UI/UIWindows.h"
#include "UI/WindowEx.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Kestrola::Vexo;
using UI::UIWindows;

namespace {

// Counts OnHide calls, which tells a window that was really closed from one that was merely
// disposed.
class PlainWindow final : public Toolkit::Window {
public:
    int hides = 0;

protected:
    void OnHide() override { ++hides; }
};

// The windows of the project's common package, with the windows installed for the logic.
class UIWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Testing::AddProjectPackage("package_common"));
        UIWindows::Prepare();
    }
    // TearDown runs before the fixture's members are destroyed, so the tip windows go while the
    // scope's stage is still there.
    void TearDown() override { UIWindows::DestroyWindow("package_common"); }

    // Empty once the tip window is hidden, so the tests read it both for the text and for whether
    // the tip is up.
    std::optional<std::string> Tip() { return scope.Driver().Text("FadeWindow.tips"); }

    Testing::UIScope scope;
};

// Draws nothing; only its presence in the graph matters here.
struct Drawn final : Toolkit::IDrawable {
    void Draw(Toolkit::IRenderer&, const Toolkit::Rect&, float) override { ++draws; }
    int draws = 0;
};

} // namespace

TEST_F(UIWindowsTest, ACountReturnsItsValueBeforeTheChange)
{
    // The value returned is the count before the step: going up 0 to 1 to 2 gives 0 and 1, coming
    // down 2 to 1 to 0 gives 2 and 1.
    EXPECT_EQ(UIWindows::Increase(), 0);
    EXPECT_EQ(UIWindows::Increase(), 1);
    EXPECT_EQ(UIWindows::decrease(), 2);
    EXPECT_EQ(UIWindows::decrease(), 1);
    EXPECT_EQ(UIWindows::CurShowWindowCount(), 0);
}

TEST_F(UIWindowsTest, DestroyingAPackageHidesAndDisposesItsWindowsInOrderAndOnlyThose)
{
    auto a = std::make_shared<PlainWindow>(), b = std::make_shared<PlainWindow>(), c = std::make_shared<PlainWindow>();
    UIWindows::AddWindow("package_game", a, true);
    // Added between a and b, so the windows of package_game do not lie side by side in the list
    // and have to be picked out by package name.
    UIWindows::AddWindow("package_map", c);
    UIWindows::AddWindow("package_game", b);
    a->Show();
    c->Show();
    EXPECT_EQ(UIWindows::PackageWindows("package_game"), (std::vector<Toolkit::WindowPtr>{a, b}));

    UIWindows::DestroyWindow("package_home"); // not one of the three: nothing
    EXPECT_EQ(UIWindows::WindowList().size(), 3u);
    UIWindows::DestroyWindow("package_game");
    EXPECT_EQ(a->hides, 1);
    EXPECT_EQ(b->hides, 0) << "it was not open";
    EXPECT_TRUE(a->IsDisposed() && b->IsDisposed());
    EXPECT_FALSE(c->IsDisposed());
    EXPECT_EQ(UIWindows::WindowList(), std::vector<Toolkit::WindowPtr>{c});
    EXPECT_TRUE(UIWindows::PackageWindows("package_game").empty());
    UIWindows::DestroyWindow("package_map");
    EXPECT_TRUE(UIWindows::WindowList().empty());
}

TEST_F(UIWindowsTest, AFadeTipShowsItsTextThenCallsItsCallbackAndHides)
{
    int over = 0;
    Logic::UIWindows().ShowFadeTips("金币不足", [&over] { ++over; });
    EXPECT_EQ(Tip(), "金币不足");
    // The tip must still be up after 60 frames and be gone by 150, so its length is bounded from
    // both sides without fixing the exact frame.
    scope.StepFrames(60);
    EXPECT_TRUE(Tip()) << "still fading";
    EXPECT_EQ(over, 0);
    scope.StepFrames(90);
    EXPECT_FALSE(Tip());
    EXPECT_EQ(over, 1);
}

// A tip longer than the bubble widens it, within the screen; a short one has the package's width.
TEST_F(UIWindowsTest, AFadeTipsBubbleFitsItsText)
{
    // Both lambdas search again on each use, so a check after a later tip reads the window as that
    // tip left it.
    auto tips = [this] { return std::dynamic_pointer_cast<Toolkit::TextField>(scope.Driver().Find("FadeWindow.tips")); };
    auto pane = [this] { return scope.Driver().Find("FadeWindow.bg"); };
    UIWindows::ShowFadeTips("金币不足");
    ASSERT_TRUE(tips() && pane());
    const float packageWidth = pane()->Width();
    UIWindows::ShowFadeTips("此地没有我方空闲船只，无法发起进攻（航行、贸易或探索中的船不参战）");
    EXPECT_GT(pane()->Width(), packageWidth);
    EXPECT_LE(tips()->TextWidth(), tips()->Width());
    EXPECT_LE(pane()->Width(), scope.Stage().Size().x);
    // The width has to be worked out afresh for each tip. A bubble that merely grew would keep the
    // long tip's width here.
    UIWindows::ShowFadeTips("金币不足");
    EXPECT_EQ(pane()->Width(), packageWidth);
}

TEST_F(UIWindowsTest, ASecondTipCutsTheFirstShortWithoutItsCallback)
{
    int first = 0, second = 0;
    UIWindows::ShowFadeTips("一", [&first] { ++first; });
    scope.StepFrames(30);
    UIWindows::ShowFadeTips("二", [&second] { ++second; });
    EXPECT_EQ(Tip(), "二");
    // Counted from the second tip, 150 frames are also more than the first had left, so a zero for
    // first means its callback was dropped and not just late.
    scope.StepFrames(150);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(UIWindows::PackageWindows("package_common").size(), 1u) << "one tip window, made once";
}

TEST_F(UIWindowsTest, ATipWithoutCallbackJustHides)
{
    UIWindows::ShowFadeTips("三");
    scope.StepFrames(150);
    EXPECT_FALSE(Tip());
}

TEST_F(UIWindowsTest, ATipWithoutItsFadeIsOverAtOnce)
{
    // Replaces package_common with a FadeWindow that has the text but no transition. This comes
    // before the first tip, because the tip window is built once and then kept.
    ASSERT_TRUE(Toolkit::Packages::AddFromJson(R"({"format": "vexo-ui-package", "version": 1, "name": "package_common",
        "components": {"FadeWindow": {"size": [100, 40], "children": [{"type": "text", "name": "tips"}]}}})",
                                               "no fade"));
    Engine::LogCapture log;
    int over = 0;
    UIWindows::ShowFadeTips("四", [&over] { ++over; });
    // No frame has been stepped, so the callback ran inside ShowFadeTips itself. A caller waiting
    // on it is not left hanging when there is no fade to end.
    EXPECT_EQ(over, 1);
    EXPECT_FALSE(Tip());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "FadeTipWindow has no show transition"));
}

TEST_F(UIWindowsTest, TheTipsBoxHostsWhatItIsHandedAndIsMadeAnewAfterItsPackageGoes)
{
    auto drawn = std::make_shared<Drawn>();
    UIWindows::ShowTipsBoxWindow(drawn);
    auto ui = std::dynamic_pointer_cast<Toolkit::Graph>(scope.Driver().Find("CommonWindows.ui"));
    ASSERT_TRUE(ui);
    ASSERT_TRUE(ui->Drawable());
    Backend::NullRenderer renderer;
    // Drawing through the graph's drawable and counting the calls proves that the handed object is
    // reached, whether or not the window wraps it in another.
    ui->Drawable()->Draw(renderer, {}, 1);
    EXPECT_EQ(drawn->draws, 1);
    EXPECT_EQ(scope.Stage().Root().Children().back()->Name(), "CommonWindows") << "brought to the front";
    UIWindows::HideTipsBoxWindow();
    EXPECT_FALSE(scope.Driver().Find("CommonWindows"));

    // Disposes the hidden tips box as well, so the show that follows needs a new window rather
    // than the one kept from before.
    UIWindows::DestroyWindow("package_common");
    UIWindows::ShowTipsBoxWindow(drawn);
    EXPECT_TRUE(scope.Driver().Find("CommonWindows")) << "a disposed window is not shown again";
}
