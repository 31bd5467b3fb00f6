/*
 * Checks the static view manager from loading a package to destroying a view. Showing a view loads
 * its package, creates its root on the first show and enters the view in the list of showing
 * views; hiding takes it out again but keeps the root, and destroying disposes the root and lets
 * the package go. CountingView counts the calls that reach a view, so the tests can tell a real
 * show or hide from a mere change of visibility. The temporary package folder and the stage come
 * from the UIScope.
 */
#include "Engine/Log.h"
#include "Loader/UIPackageLoader.h"
#include "Support/UIScope.h"
#include "Toolkit/Packages.h"
#include "UI/UIMgr.h"
#include "UI/UIPackages.h"
#include "UI/ViewBase.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Kestrola::Vexo;
using Engine::LogCapture;
using Engine::LogLevel;
using Loader::UIPackageLoader;
using Toolkit::Packages;
using UI::UIMgr;
using UI::ViewInfo;

namespace {

// Main has a text child so that a test can read something from the screen; Other is only a second
// view from the same package.
const char kViews[] = R"({"format": "vexo-ui-package", "version": 1, "name": "pkg_views",
  "components": {"Main": {"size": [200, 100], "children": [{"type": "text", "name": "title", "text": "主"}]},
                 "Other": {"size": [200, 100]}}})";

// Counts what the manager calls.
class CountingView final : public UI::ViewBase {
public:
    using ViewBase::ViewBase;
    void OnCreate() override { ++created; }
    void OnShown() override { ++shown; }
    void OnHide() override { ++hidden; }
    void OnUpdate() override { ++updated; }
    void OnDispose() override { ++disposed; }
    int created = 0, shown = 0, hidden = 0, updated = 0, disposed = 0;
};

class UIMgrTest : public ::testing::Test {
protected:
    void SetUp() override { scope.WritePackage("pkg_views", kViews); }
    int Show(UI::ViewBase& view) { return scope.RunToEnd(UIMgr::ShowUISync(view)); }
    // Views of other tests may linger in the list: it outlives their destruction.
    static long Listed(const UI::ViewBase& view)
    {
        const auto& list = UIMgr::CurShowingViewList();
        return std::count(list.begin(), list.end(), view.ViewInfo());
    }

    // The views outlive the scope, which destroys them through the manager.
    CountingView main{ViewInfo("pkg_views", "Main")};
    CountingView other{ViewInfo("pkg_views", "Other")};
    Testing::UIScope scope;
};

} // namespace

TEST_F(UIMgrTest, ShowingAViewTwiceCreatesItsRootOnceAndListsItOnce)
{
    ASSERT_GT(Show(main), 0);
    auto root = main.RootComponent();
    ASSERT_TRUE(root);
    EXPECT_TRUE(root->IsOnStage());
    EXPECT_TRUE(root->IsFullScreen());
    // The package gives Main a size of 200 x 100; shown full screen, the root takes the stage's
    // size instead.
    EXPECT_EQ(root->Size(), scope.Stage().Size());
    ASSERT_GT(Show(main), 0);
    EXPECT_EQ(main.RootComponent(), root);
    EXPECT_EQ(main.created, 1);
    // Each show call reaches the view, even when it is already visible; only the creation happens
    // once.
    EXPECT_EQ(main.shown, 2);
    EXPECT_EQ(Listed(main), 1);
    EXPECT_EQ(scope.Driver().Text("Main.title"), "主");
}

TEST_F(UIMgrTest, HidingTakesTheViewOutOfTheShowingListAndOnlyOnce)
{
    Show(main);
    UIMgr::HideUI(main.ViewInfo());
    UIMgr::HideUI(main.ViewInfo());
    UIMgr::HideUI(other.ViewInfo()); // never created
    EXPECT_EQ(main.hidden, 1);
    EXPECT_EQ(other.hidden, 0);
    EXPECT_FALSE(main.RootComponent()->Visible());
    EXPECT_EQ(Listed(main), 0);
}

TEST_F(UIMgrTest, OnlyVisibleViewsAreUpdated)
{
    Show(main);
    Show(other);
    // Both views are visible for this update and only main for the next, which gives 2 and 1.
    UIMgr::OnUpdate();
    UIMgr::HideUI(other.ViewInfo());
    UIMgr::OnUpdate();
    EXPECT_EQ(main.updated, 2);
    EXPECT_EQ(other.updated, 1);
}

TEST_F(UIMgrTest, LoadingAPackageTheToolkitAlreadyHasEndsAtOnceWithoutTheLoader)
{
    // Puts the package straight into the toolkit, past the loader, so the load has nothing to wait
    // for and its first step is also its last.
    Packages::AddFromJson(kViews, "already");
    Engine::Task load = UIMgr::LoadUISync("pkg_views");
    EXPECT_FALSE(load.Step());
    EXPECT_FALSE(UIPackageLoader::Instance().Loader().IsRegistered("pkg_views"));
}

TEST_F(UIMgrTest, AMissingPackageOrComponentShowsNothing)
{
    CountingView lost(ViewInfo("pkg_none", "Main"));
    LogCapture log;
    // Fails at the package: the load ends without one, the error names it, and the view is never
    // created.
    Show(lost);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "UIMgr ShowUISync UIPackage is null, pkgName = pkg_none"));
    EXPECT_EQ(lost.created, 0);

    // Here the package loads, but it has no such component, so the failure comes one step later.
    CountingView nameless(ViewInfo("pkg_views", "Nowhere"));
    Show(nameless);
    // Both views are local and go before the scope does, so the manager must not keep a pointer to
    // one that failed.
    EXPECT_FALSE(UIMgr::GetView(nameless.ViewInfo()));
    EXPECT_EQ(nameless.created, 0);
    EXPECT_EQ(Listed(nameless), 0);
    EXPECT_EQ(Listed(lost), 0);
}

TEST_F(UIMgrTest, AfterDestroyingAllTheNextShowLoadsThePackageAgainAndMakesAFreshRoot)
{
    Show(main);
    auto first = main.RootComponent();
    UIMgr::DestoryAll();
    EXPECT_EQ(main.hidden, 1) << "it was visible";
    EXPECT_EQ(main.disposed, 1);
    EXPECT_TRUE(first->IsDisposed());
    // Toolkit and loader both have to forget the package, or the next show would take it as
    // already loaded.
    EXPECT_FALSE(Packages::Get("pkg_views"));
    EXPECT_FALSE(UIPackageLoader::Instance().Loader().IsRegistered("pkg_views"));

    UIMgr::HideUI(main.ViewInfo());
    EXPECT_EQ(main.hidden, 1) << "no longer registered: nothing happens";
    Show(main);
    ASSERT_TRUE(main.RootComponent());
    // The view object is the same and only its root is new; the old one is disposed and can't be
    // shown again.
    EXPECT_NE(main.RootComponent(), first);
    EXPECT_TRUE(Packages::Get("pkg_views"));
    EXPECT_EQ(Listed(main), 1) << "the list was kept, without a second entry";
}

TEST_F(UIMgrTest, UnloadingAViewDestroysItAndReleasesItsPackage)
{
    Show(main);
    // Main is the only view created from the package here, so the package has no other user when
    // it goes.
    UIMgr::UnloadUI(main);
    EXPECT_FALSE(main.RootComponent());
    EXPECT_FALSE(UIMgr::GetView(main.ViewInfo()));
    EXPECT_FALSE(Packages::Get("pkg_views"));
    EXPECT_EQ(main.disposed, 1);
}

TEST_F(UIMgrTest, VisibilityOfAllShowingViewsChangesWithoutShowOrHideCalls)
{
    Show(main);
    Show(other);
    // Hidden before the switch, so that turning everything on again would show if it also brought
    // back views that are not in the list.
    UIMgr::HideUI(other.ViewInfo());
    UIMgr::VisableAllShgowingUI(false);
    EXPECT_FALSE(main.RootComponent()->Visible());
    UIMgr::VisableAllShgowingUI(true);
    EXPECT_TRUE(main.RootComponent()->Visible());
    EXPECT_FALSE(other.RootComponent()->Visible()) << "not showing: left alone";
    EXPECT_EQ(main.hidden, 0);
    EXPECT_EQ(main.shown, 1);
}

TEST_F(UIMgrTest, AViewUnderAParentWithoutRootStaysUnattachedAndIsStillCreated)
{
    Packages::AddFromJson(kViews, "direct");
    LogCapture log;
    CountingView child(ViewInfo("pkg_views", "Other"));
    // Called directly, not through the manager. Main has not been shown and has no root yet, which
    // is why the error names the parent, not the child.
    child.CreateView(*Packages::Get("pkg_views"), Common::GameLayer::Default, &main);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ViewBase CreateView error, parentRoot is null, name = Main"));
    EXPECT_EQ(child.created, 1);
    EXPECT_FALSE(child.RootComponent()->Parent());

    child.VisibleView(false);
    child.VisibleView(true);
    EXPECT_EQ(child.hidden, 1);
    // Creating the view did not count as showing it: the one call comes from VisibleView(true).
    EXPECT_EQ(child.shown, 1);
    // The manager doesn't know this view, so the test has to destroy it itself.
    child.DestoryView();
    EXPECT_EQ(child.hidden, 2) << "visible when destroyed";
    EXPECT_FALSE(child.RootComponent());
}

TEST_F(UIMgrTest, TheFirstLoadRegistersTheCommonPackageInTheLanguagesBranch)
{
    scope.WriteProjectPackage("package_common");
    ASSERT_GT(scope.RunToEnd(UIMgr::InitUISync("UIs/")), 0);
    EXPECT_TRUE(Packages::Get("package_common"));
    EXPECT_EQ(Packages::Branch(), "CN");
    // Packages are kept for the whole process, so the common package is unloaded here before a
    // later test can find it.
    UI::UIPackages::Unload("package_common");
}

TEST_F(UIMgrTest, PrepareScalesTheStageToTheDesignBeforeAnythingShows)
{
    // Half the design on both axes, 1104 of 2208 and 621 of 1242, so one scale fits exactly and
    // the stage keeps the design's size.
    scope.Stage().SetScreenSize({1104, 621});
    UIMgr::Prepare();
    EXPECT_FLOAT_EQ(scope.Stage().ContentScale(), 0.5f) << "2208 x 1242 on half of it";
    EXPECT_EQ(scope.Stage().Size(), (Toolkit::Vec2{2208, 1242}));
}
