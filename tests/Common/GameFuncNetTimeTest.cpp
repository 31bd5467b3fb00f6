/*
 * Exercises GameFunc's network time request against a local HTTP server, both as a blocking call
 * and as a task stepped by hand. Each test points the static URL at its server, then collects the
 * delivered times in a vector, so the number of deliveries is checked along with the value. A
 * failed request must deliver DateTime::MinValue() once and log one error line. A LogCapture
 * therefore has to exist before the request starts.
 */
#include "Common/GameFunc.h"
#include "Common/GameValue.h"
#include "Engine/Log.h"
#include "Support/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Kestrola::Vexo;
using Common::DateTime;
using Common::GameFunc;
using Engine::LogCapture;
using Engine::LogLevel;
using Testing::LoopbackHttpServer;

namespace {

constexpr const char* kDated = "HTTP/1.1 200 OK\r\nDate: Tue, 15 Nov 1994 08:12:31 GMT\r\n"
                               "Content-Length: 2\r\nConnection: close\r\n\r\nok";

// Points the network time at a test address for one test.
class NetTimeTest : public ::testing::Test {
protected:
    // The URL and the time-out are static and outlive the fixture. Without this reset, the check
    // of the 3000 ms default below would depend on which tests ran before it.
    void TearDown() override
    {
        GameFunc::s_strTimeServerUrl = m_Saved;
        GameFunc::s_nTimeOutMs = GameFunc::kDefaultTimeOutMs;
    }
    void UseUrl(std::string url) { GameFunc::s_strTimeServerUrl = std::move(url); }

    // Runs the stepwise form to its end, one step per loop turn (curl's time-out bounds it).
    static std::vector<DateTime> RunAsync()
    {
        std::vector<DateTime> delivered;
        // The callback holds a reference to the vector, which is declared before the task and so
        // is destroyed after it.
        Engine::Task task = GameFunc::GetTimeAsync([&delivered](DateTime t) { delivered.push_back(t); });
        while (task.Step()) {
        }
        return delivered;
    }

    static std::vector<DateTime> RunBlocking()
    {
        std::vector<DateTime> delivered;
        GameFunc::GetTime([&delivered](DateTime t) { delivered.push_back(t); });
        return delivered;
    }

private:
    // Read while the fixture is constructed, before a test body can call UseUrl, so it holds the
    // address from before the test.
    std::string m_Saved = GameFunc::s_strTimeServerUrl;
};

DateTime Expected()
{
    // The date fields repeat the Date header in kDated, so the two must be changed together.
    return DateTime::FromMs(DateTime::FromDate(1994, 11, 15, 8, 12, 31).Ms() + Common::GameValue::UNIX_START_TIME_MS());
}

} // namespace

TEST_F(NetTimeTest, ReadsTheDateHeaderBlockingAndStepwise)
{
    LoopbackHttpServer server(kDated, 2);
    UseUrl(server.Url());
    LogCapture log;
    EXPECT_EQ(RunBlocking(), std::vector<DateTime>{Expected()});
    EXPECT_EQ(RunAsync(), std::vector<DateTime>{Expected()});
    EXPECT_EQ(server.Served(), 2);
    EXPECT_FALSE(log.ContainsPrefix(LogLevel::Error, "请求网络时间错误 "));
}

TEST_F(NetTimeTest, FailuresLogAndDeliverTheSmallestDateTimeOnce)
{
    struct Case {
        const char* name;
        std::optional<std::string> response; // none: nothing listens
    };
    const Case cases[] = {
        {"refused", std::nullopt},
        {"no Date header", "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"},
        {"bad Date header", "HTTP/1.1 200 OK\r\nDate: yesterday\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"},
        {"server error", "HTTP/1.1 500 Oops\r\nDate: Tue, 15 Nov 1994 08:12:31 GMT\r\nContent-Length: 0\r\n"
                         "Connection: close\r\n\r\n"},
    };
    for (const Case& c : cases) {
        std::optional<LoopbackHttpServer> server;
        if (c.response)
            server.emplace(*c.response, 2);
        // The server lives outside the inner loop, so the blocking and the stepwise request meet
        // the same one.
        UseUrl(server ? server->Url()
                      : "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::ClosedPort()) + "/");
        for (bool stepwise : {false, true}) {
            // A new capture for each pass, so the count of one line covers a single request.
            LogCapture log;
            auto delivered = stepwise ? RunAsync() : RunBlocking();
            EXPECT_EQ(delivered, std::vector<DateTime>{DateTime::MinValue()}) << c.name;
            // This must be an ASSERT, because Lines()[0] is read below.
            ASSERT_EQ(log.Lines().size(), 1u) << c.name;
            EXPECT_TRUE(log.ContainsPrefix(LogLevel::Error, "请求网络时间错误 ")) << c.name;
            // A text longer than the prefix shows that a reason follows it.
            EXPECT_GT(log.Lines()[0].text.size(), std::string("请求网络时间错误 ").size()) << c.name;
        }
    }
}

// A server that takes the connection and never answers: the time-out setting ends the
// request (curl says so), blocking and stepwise. Nothing here depends on how fast threads run.
TEST_F(NetTimeTest, ASilentServerTimesOutAfterTheSetTimeOut)
{
    EXPECT_EQ(GameFunc::s_nTimeOutMs, 3000) << "the default";
    GameFunc::s_nTimeOutMs = 150;
    LoopbackHttpServer server("", 0, std::chrono::seconds(60));
    UseUrl(server.Url());
    for (bool stepwise : {false, true}) {
        LogCapture log;
        EXPECT_EQ(stepwise ? RunAsync() : RunBlocking(), std::vector<DateTime>{DateTime::MinValue()});
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.ContainsPrefix(LogLevel::Error, "请求网络时间错误 ")) << log.Lines()[0].text;
        // curl words a time-out by the phase its timer fired in, which is a matter of timing.
        const std::string& line = log.Lines()[0].text;
        // Leaving off the first letter lets "imed out" match both "Timed out" and "timed out".
        EXPECT_TRUE(line.find("imed out") != std::string::npos || line.find("Timeout was reached") != std::string::npos)
            << line;
    }
}
