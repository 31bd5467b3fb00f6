#include "Engine/Log.h"
#include "GameDriver.h"
#include "MainLoop.h"
#include "StartFailure.h"
#include "Support/GameScreensState.h"
#include "Support/UIScope.h"
#include "UI/UIBigLoading.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;

namespace {

class StartFailureScreenTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        Testing::ResetAfterGameScreens();
        StartFailure::Reset();
    }

    // Runs the start until the cover goes (at most ten seconds of frames).
    void Start(MainLoop& loop)
    {
        GameDriver driver(loop, scope.Screen().Clock());
        for (int i = 0; i < 600 && (i == 0 || UI::UIBigLoading::IsShowing()); ++i)
            driver.RunFrames(1);
    }

    Testing::UIScope scope;
};

} // namespace

// Without tables the start stops: the cover goes, the message stands in its place though
// no package is loaded, and the reason names the missing table.
TEST_F(StartFailureScreenTest, WithoutTablesTheMessageIsShownWithoutAnyPackage)
{
    Engine::LogCapture log;
    MainLoop loop(scope.Stage());
    Start(loop);
    EXPECT_FALSE(UI::UIBigLoading::IsShowing());
    EXPECT_EQ(scope.Driver().Text("startFailure.title"), "游戏无法启动");
    EXPECT_TRUE(scope.Driver().CanClick(scope.Driver().Find("startFailure")).ok) << "on top, over the whole stage";
    const std::string reason = "no lands in " + scope.Folder().Path() + "StaticData/land.bytes";
    EXPECT_EQ(StartFailure::Reason(), reason);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "The game cannot start: " + reason));
    EXPECT_EQ(scope.Driver().Find("login"), nullptr) << "nothing of the game starts behind it";
    loop.Quit();
    EXPECT_EQ(scope.Driver().Find("startFailure"), nullptr);
    EXPECT_EQ(StartFailure::Reason(), reason) << "kept for the exit code";
}

// With the tables but no home package the message says which package file.
TEST_F(StartFailureScreenTest, WithoutTheHomePackageTheReasonNamesItsFile)
{
    scope.WriteDefaultTables();
    scope.WriteProjectPackage("package_common");
    MainLoop loop(scope.Stage());
    Start(loop);
    EXPECT_EQ(scope.Driver().Text("startFailure.title"), "游戏无法启动");
    EXPECT_EQ(StartFailure::Reason(),
              "the home screen's UI package cannot be loaded: " + scope.Folder().Path() + "UIs/package_home.ui");
}
