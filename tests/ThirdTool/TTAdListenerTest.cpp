/*
 * Pins down when the advert listener pays and what it logs. A request hands over a callback
 * through OnInit; onShowReward or OnComplete pays it, and closing or cancelling drops it. After a
 * payment the listener pays nothing more until onLoadSuc reports a new load, and even then only if
 * a new request has been made. The other callbacks merely write a line, at error level.
 */
#include "Engine/Log.h"
#include "ThirdTool/TTAdListener.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

using namespace Kestrola::Vexo;
using Engine::LogLevel;
using ThirdTool::TTAdListener;

namespace {

// One callback to make on the listener and the text it must log; name serves only to identify the
// case in test output.
struct LogCase {
    const char* name;
    std::function<void(TTAdListener&)> call;
    const char* line;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// LogCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const LogCase& c, std::ostream* os) { *os << c.name; }

class TTAdListenerLogTest : public ::testing::TestWithParam<LogCase> {};

struct TTAdListenerTest : ::testing::Test {
    // Each call is a new request with its own payment, while paid adds up over all of them.
    void Request() { listener.OnInit([this] { ++paid; }); }
    TTAdListener listener;
    int paid = 0;
};

} // namespace

TEST_P(TTAdListenerLogTest, WritesItsLineAtErrorLevelAndPaysNothing)
{
    TTAdListener listener;
    int paid = 0;
    // A payment is pending while the callback is made, so a count of 0 shows that the callback did
    // not pay, not that there was nothing to pay.
    listener.OnInit([&paid] { ++paid; });
    Engine::LogCapture log;
    GetParam().call(listener);
    EXPECT_TRUE(log.Contains(LogLevel::Error, GetParam().line));
    EXPECT_EQ(paid, 0);
}

// onRewardArrived and onAdComplete belong here too: despite their names they only log.
// onShowReward is left out because it pays.
INSTANTIATE_TEST_SUITE_P(
    Callbacks, TTAdListenerLogTest,
    ::testing::Values(LogCase{"OnInitSuc", [](auto& l) { l.OnInitSuc(); }, "OnInitSuc"},
                      LogCase{"OnInitFail", [](auto& l) { l.OnInitFail(40001, "no app id"); }, "code : 40001 msg : no app id"},
                      LogCase{"onLoadError", [](auto& l) { l.onLoadError(-2, "timeout"); }, "onLoadError code : -2 msg : timeout"},
                      LogCase{"onLoadSuc", [](auto& l) { l.onLoadSuc(); }, "onLoadSuc"},
                      LogCase{"onLoadCached", [](auto& l) { l.onLoadCached(); }, "onLoadCached"},
                      LogCase{"onAdClose", [](auto& l) { l.onAdClose(); }, "onAdClose"},
                      LogCase{"onAdComplete", [](auto& l) { l.onAdComplete(); }, "onAdComplete"},
                      LogCase{"onVideoError", [](auto& l) { l.onVideoError(); }, "onVideoError"},
                      LogCase{"onRewardArrived", [](auto& l) { l.onRewardArrived(); }, "onRewardArrived"},
                      LogCase{"onSkippedVideo", [](auto& l) { l.onSkippedVideo(); }, "onSkippedVideo"}));

TEST_F(TTAdListenerTest, TheRewardIsPaidOnceWhenTheAdvertShowsItsReward)
{
    Request();
    Engine::LogCapture log;
    listener.onShowReward();
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "onShowReward"));
    listener.onShowReward();
    EXPECT_EQ(paid, 1) << "twice without a load in between";
}

TEST_F(TTAdListenerTest, ANewLoadAllowsTheNextRequestsReward)
{
    Request();
    listener.onShowReward();
    // The second request is pending but blocked by the earlier reward, so paid stays 1. The load
    // unblocks it and paid becomes 2; the next load finds no request left and paid stays 2.
    Request();
    listener.onShowReward();
    EXPECT_EQ(paid, 1) << "no load since the last reward";
    listener.onLoadSuc();
    listener.onShowReward();
    EXPECT_EQ(paid, 2);
    listener.onLoadSuc();
    listener.onShowReward();
    EXPECT_EQ(paid, 2) << "a request is paid once, whatever loads";
}

TEST_F(TTAdListenerTest, AnAdvertClosedBeforeItsRewardPaysNothingEvenWhenItsRewardComesLate)
{
    Request();
    // Closing drops the callback itself, which is why HasPendingReward is false at the end.
    listener.onAdClose();
    listener.onShowReward();
    EXPECT_EQ(paid, 0);
    EXPECT_FALSE(listener.HasPendingReward());
}

TEST_F(TTAdListenerTest, ARequestWhoseWindowGaveUpIsNotPaid)
{
    Request();
    listener.CancelReward();
    listener.onShowReward();
    EXPECT_EQ(paid, 0);
}

TEST_F(TTAdListenerTest, OnCompletePaysLikeTheRewardWithoutItsLine)
{
    Request();
    Engine::LogCapture log;
    listener.OnComplete();
    // The repeat pays nothing, as with a second onShowReward.
    listener.OnComplete();
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(log.Lines().empty());
}
