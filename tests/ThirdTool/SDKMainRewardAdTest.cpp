/*
 * Follows a reward advert from SDKMain's request to the fake Java part and back to the payment
 * callback. The fake reports on a thread of its own, and those reports wait in the main thread
 * dispatcher until its Update runs. Tests that use the fixture therefore join the thread first and
 * update second, and count payments only then. The activity and the dispatcher are shared by the
 * whole process, so the fixture sets them up and takes them down around every test.
 */
#include "Engine/Log.h"
#include "Support/FakeJavaPart.h"
#include "ThirdTool/MainThreadDispatcher.h"
#include "ThirdTool/SDKMain.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Kestrola::Vexo;
using Testing::FakeJavaPart;
using ThirdTool::MainThreadDispatcher;
using ThirdTool::SDKMain;

namespace {

// The advert link over the fake Java part, set up as at start-up.
class SDKMainRewardAdTest : public ::testing::Test {
protected:
    SDKMainRewardAdTest()
    {
        // The activity goes in before OnInit, which makes its Java calls through it. With none
        // set, Listener() stays null after OnInit.
        SDKMain::SetActivity(java);
        sdk.OnInit();
    }
    ~SDKMainRewardAdTest() override
    {
        // Joining comes first so that no report is still being posted while the activity and the
        // dispatcher are taken down.
        java->Join();
        SDKMain::SetActivity(nullptr);
        MainThreadDispatcher::Instance().OnDestroy();
    }
    // The Java part's thread has made its calls; the main thread's next frame runs them.
    void NextFrame()
    {
        java->Join();
        MainThreadDispatcher::Instance().Update();
    }

    std::shared_ptr<FakeJavaPart> java = std::make_shared<FakeJavaPart>();
    SDKMain sdk;
    int paid = 0;
};

} // namespace

TEST_F(SDKMainRewardAdTest, StartUpInitialisesTheJavaPartThenHandsItTheListenersHandle)
{
    EXPECT_EQ(java->calls, (std::vector<std::string>{"OnInit", "OnInitTTAd"}));
    ASSERT_NE(sdk.Listener(), nullptr);
}

TEST_F(SDKMainRewardAdTest, AWatchedAdvertPaysOnTheNextFrameOnce)
{
    sdk.ShowRewardAd([this] { ++paid; });
    EXPECT_EQ(java->calls.back(), "ShowRewardAd");
    // Joined but not updated: the reports have been made and are waiting, so the count must still
    // be 0.
    java->Join();
    EXPECT_EQ(paid, 0) << "not on the Java part's thread";
    NextFrame();
    EXPECT_EQ(paid, 1);
    java->Play({[](auto& l) { l.onShowReward(); }});
    NextFrame();
    EXPECT_EQ(paid, 1) << "a second report of the same advert";
}

TEST_F(SDKMainRewardAdTest, AnAdvertWhoseWindowHasGonePaysNothing)
{
    java->advert = {[](auto& l) { l.onLoadSuc(); }};
    sdk.ShowRewardAd([this] { ++paid; });
    NextFrame();
    // Cancelling drops the pending callback, so the reward reported afterwards finds nothing to
    // pay.
    sdk.CancelRewardAd();
    java->Play({[](auto& l) { l.onShowReward(); }}); // the late report
    NextFrame();
    EXPECT_EQ(paid, 0);
}

TEST_F(SDKMainRewardAdTest, ALaterRequestIsNotPaidByAnEarlierAdvertThatClosed)
{
    // The first advert loads and closes without a reward, which ends its request; the second plays
    // through and pays its own callback only.
    java->advert = {[](auto& l) { l.onLoadSuc(); }, [](auto& l) { l.onAdClose(); }};
    int first = 0;
    sdk.ShowRewardAd([&first] { ++first; });
    NextFrame();
    java->advert = FakeJavaPart::WatchedAdvert();
    sdk.ShowRewardAd([this] { ++paid; });
    NextFrame();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(paid, 1);
}

TEST(SDKMainRewardAdNoJava, WithoutAJavaPartTheAdvertCountsAsWatchedAtOnce)
{
    SDKMain sdk;
    sdk.OnInit();
    EXPECT_EQ(sdk.Listener(), nullptr);
    int paid = 0;
    // No frame is run here: the callback has to be called inside ShowRewardAd itself.
    sdk.ShowRewardAd([&paid] { ++paid; });
    EXPECT_EQ(paid, 1);
}
