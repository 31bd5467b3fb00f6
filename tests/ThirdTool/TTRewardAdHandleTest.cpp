/*
 * Checks that advert callbacks made on the Java part's thread are carried over to the listener on
 * the main thread. The handle given to the fake turns each callback into a call queued in the
 * dispatcher, and Update runs the queue in order on the thread that calls it. The tests play a
 * script, join the Java thread, then update, so that the queue is complete before it is run.
 */
#include "Engine/Log.h"
#include "Support/FakeJavaPart.h"
#include "ThirdTool/MainThreadDispatcher.h"
#include "ThirdTool/TTAdListener.h"
#include "ThirdTool/TTRewardAdHandle.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

using namespace Kestrola::Vexo;
using Testing::FakeJavaPart;
using ThirdTool::MainThreadDispatcher;
using ThirdTool::TTAdListener;
using ThirdTool::TTRewardAdHandle;

namespace {

struct TTRewardAdHandleTest : ::testing::Test {
    // The dispatcher is shared by all tests, and calls left over from one would upset the exact
    // pending count in another.
    ~TTRewardAdHandleTest() override { MainThreadDispatcher::Instance().OnDestroy(); }
    std::shared_ptr<TTAdListener> listener = std::make_shared<TTAdListener>();
    FakeJavaPart java;
    // The body runs after all members are initialised, wherever it is written, so listener and
    // java both exist here.
    TTRewardAdHandleTest() { java.OnInitTTAd(std::make_shared<TTRewardAdHandle>(listener)); }
    int paid = 0;
    std::thread::id paidOn;
};

} // namespace

TEST(TTRewardAdHandleCreate, LogsTheListenerItForwardsTo)
{
    Engine::LogCapture log;
    TTRewardAdHandle handle(std::make_shared<TTAdListener>());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Debug, "TTRewardAdHandle create +  Kestrola.Vexo.ThirdTool.TTAdListener"));
}

TEST_F(TTRewardAdHandleTest, CallbacksFromTheJavaThreadReachTheListenerOnTheMainThreadNextFrame)
{
    listener->OnInit([this] {
        ++paid;
        paidOn = std::this_thread::get_id();
    });
    java.Play(FakeJavaPart::WatchedAdvert());
    // Without the join the count of pending calls would depend on how far the other thread had
    // got.
    java.Join();
    EXPECT_EQ(paid, 0) << "nothing happens on the Java part's thread";
    // One queued call for each callback of a watched advert, matching the five lines expected
    // below.
    EXPECT_EQ(MainThreadDispatcher::Instance().PendingCount(), 5u);

    Engine::LogCapture log;
    MainThreadDispatcher::Instance().Update();
    EXPECT_EQ(paid, 1);
    // The thread id was stored inside the payment callback, so this proves where the payment ran,
    // not merely that it ran.
    EXPECT_EQ(paidOn, std::this_thread::get_id());
    std::vector<std::string> lines;
    for (const auto& line : log.Lines())
        lines.push_back(line.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"onLoadSuc", "onShowReward", "onRewardArrived", "onAdComplete", "onAdClose"}))
        << "in the order the Java part called them";
}

TEST_F(TTRewardAdHandleTest, ArgumentsArriveAsTheJavaPartSentThem)
{
    // The number and the text must survive in the queue until Update, after the Java thread that
    // sent them has ended.
    java.Play({[](auto& l) { l.onLoadError(-7, "网络错误"); }, [](auto& l) { l.OnInitFail(3, "bad"); }});
    java.Join();
    Engine::LogCapture log;
    MainThreadDispatcher::Instance().Update();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "onLoadError code : -7 msg : 网络错误"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "code : 3 msg : bad"));
}

TEST_F(TTRewardAdHandleTest, ASkippedAdvertPaysNothing)
{
    listener->OnInit([this] { ++paid; });
    // The reward is reported last, after the close has dropped the pending payment, so even a late
    // report pays nothing.
    java.Play({[](auto& l) { l.onLoadSuc(); }, [](auto& l) { l.onSkippedVideo(); }, [](auto& l) { l.onAdClose(); },
               [](auto& l) { l.onShowReward(); }});
    java.Join();
    MainThreadDispatcher::Instance().Update();
    EXPECT_EQ(paid, 0);
}
