/*
 * Checks the store login flow of SDKMain against a fake store that only records what it is asked.
 * A request stays open until the test calls the recorded callback with a user, with nothing, or
 * with an error, so the state before and after an answer can both be checked. OnLoginEvent calls
 * its callback at once and also keeps it for later logins, which is why the completed count starts
 * at 1 and a successful login brings it to 2.
 */
#include "Engine/Log.h"
#include "Support/FakeStoreSdk.h"
#include "ThirdTool/SDKMain.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Kestrola::Vexo;
using Engine::LogCapture;
using Engine::LogLevel;
using ThirdTool::SDKMain;
using ThirdTool::StoreSdkError;
using ThirdTool::StoreUser;

namespace {

class SDKMainTest : public ::testing::Test {
protected:
    // The store is declared before the component because members are initialised in this order and
    // sdk is built from it.
    std::shared_ptr<Testing::FakeStoreSdk> store = std::make_shared<Testing::FakeStoreSdk>();
    SDKMain sdk{store};
    int completed = 0;
    // Every call returns a callback adding to the same counter, so the count covers the event's
    // own call and the later completions together.
    Common::Callback<> Complete()
    {
        return [this] { ++completed; };
    }
};

StoreUser Captain()
{
    return {"u-17", {{"avatar", "a.png"}, {"nickname", "船长"}}};
}

} // namespace

TEST_F(SDKMainTest, IsTheOneInstanceUntilItGoes)
{
    EXPECT_EQ(SDKMain::Instance(), &sdk);
    {
        // The second component is built and destroyed while the first lives; neither its
        // constructor nor its destructor may touch the instance pointer.
        SDKMain second;
        EXPECT_EQ(SDKMain::Instance(), &sdk) << "the first component stays the instance";
    }
    EXPECT_EQ(SDKMain::Instance(), &sdk);
}

TEST_F(SDKMainTest, WithoutAJavaPartTheInitLogsNothingAfterItsText)
{
    LogCapture log;
    sdk.OnInit();
    EXPECT_TRUE(log.Contains(LogLevel::Debug, "SDKMain onInit + "));
}

TEST_F(SDKMainTest, TheLoginEventCompletesAtOnceWithoutAskingTheStore)
{
    sdk.OnLoginEvent(Complete());
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(store->userRequests.empty() && store->loginRequests.empty());
}

TEST_F(SDKMainTest, TheStoreIsSetUpForTheChinaRegion)
{
    sdk.OnInitTap();
    ASSERT_EQ(store->configs.size(), 1u);
    EXPECT_EQ(store->configs[0].region, "CN");
    // Only the presence of these three is checked, so other non-empty values pass as well.
    EXPECT_FALSE(store->configs[0].clientId.empty() || store->configs[0].clientToken.empty() ||
                 store->configs[0].serverUrl.empty());
}

TEST_F(SDKMainTest, ALoggedInPlayerCompletesWithoutALogin)
{
    sdk.OnLoginEvent(Complete());
    LogCapture log;
    sdk.CheckLoginEvent();
    // An assertion that stops the test, since indexing an empty list of requests on the lines
    // below would be undefined.
    ASSERT_EQ(store->userRequests.size(), 1u);
    EXPECT_EQ(completed, 1) << "nothing until the store answers";
    store->userRequests[0](Captain());
    EXPECT_EQ(completed, 2);
    EXPECT_TRUE(log.Contains(LogLevel::Debug, "已登录"));
    EXPECT_TRUE(store->loginRequests.empty());
}

TEST_F(SDKMainTest, APlayerNotLoggedInLogsInAndCompletesOnSuccess)
{
    sdk.OnLoginEvent(Complete());
    LogCapture log;
    sdk.CheckLoginEvent();
    // An empty optional means that no user is logged in. The flow then asks for a login by itself,
    // without OnTapLogin being called from here.
    store->userRequests[0](std::nullopt);
    EXPECT_TRUE(log.Contains(LogLevel::Debug, "当前未登录"));
    ASSERT_EQ(store->loginRequests.size(), 1u);
    EXPECT_EQ(completed, 1);
    store->loginRequests[0](Captain());
    EXPECT_EQ(completed, 2);
    EXPECT_TRUE(log.Contains(LogLevel::Debug, "login success:" + Captain().ToString()));
}

TEST_F(SDKMainTest, ACancelledLoginLogsBothLinesAndDoesNotComplete)
{
    sdk.OnLoginEvent(Complete());
    LogCapture log;
    sdk.OnTapLogin();
    ASSERT_EQ(store->loginRequests.size(), 1u);
    // The cancel code gets the general error line and a second line of its own; any other code
    // gets the first line only.
    store->loginRequests[0](StoreSdkError{SDKMain::kLoginCancelled, "用户取消"});
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Debug, "encounter exception:80002 message:用户取消"));
    EXPECT_TRUE(log.Contains(LogLevel::Debug, "登录取消"));
}

TEST_F(SDKMainTest, AnotherFailureLogsTheErrorOnly)
{
    LogCapture log;
    sdk.OnTapLogin();
    store->loginRequests[0](StoreSdkError{500, "server"});
    EXPECT_TRUE(log.Contains(LogLevel::Debug, "encounter exception:500 message:server"));
    EXPECT_FALSE(log.Contains(LogLevel::Debug, "登录取消"));
}

TEST(SDKMainLifetimeTest, AnAnswerAfterTheComponentWentDoesNothing)
{
    auto store = std::make_shared<Testing::FakeStoreSdk>();
    int completed = 0;
    {
        // The store and the counter outlive the component, so the recorded callback can still be
        // called once the component has been destroyed.
        SDKMain sdk(store);
        sdk.OnLoginEvent([&] { ++completed; });
        sdk.OnTapLogin();
    }
    // The answer is a successful one, which would raise the count to 2 if the component were still
    // there to receive it.
    store->loginRequests.at(0)(Captain());
    EXPECT_EQ(completed, 1) << "only the login event's own call";
}

TEST(SDKMainLifetimeTest, WithoutAStoreSdkTheStoreFlowLogsAndDoesNothing)
{
    SDKMain sdk;
    int completed = 0;
    sdk.OnLoginEvent([&] { ++completed; });
    LogCapture log;
    // With a null store both calls must return after their warning, leaving the count at the 1
    // from OnLoginEvent.
    sdk.CheckLoginEvent();
    sdk.OnTapLogin();
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "SDKMain CheckLoginEvent: no store SDK"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "SDKMain OnTapLogin: no store SDK"));
}
