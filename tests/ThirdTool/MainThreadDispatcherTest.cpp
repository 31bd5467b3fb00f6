/*
 * Checks the queue that carries actions from any thread to the one calling Update. The tests post
 * actions that append to a list, call Update as a frame would, and compare the list with the
 * expected order. They share one dispatcher instance, so the fixture empties it after each test.
 */
#include "Engine/Log.h"
#include "ThirdTool/MainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace Kestrola::Vexo;
using ThirdTool::MainThreadDispatcher;

namespace {

// Posted actions capture the fixture and write to ran. The destructor body runs before members are
// destroyed, so dropping the queue there keeps a leftover action from reaching a dead fixture in a
// later test.
struct MainThreadDispatcherTest : ::testing::Test {
    ~MainThreadDispatcherTest() override { dispatcher.OnDestroy(); }
    MainThreadDispatcher& dispatcher = MainThreadDispatcher::Instance();
    std::vector<std::string> ran;
};

} // namespace

TEST_F(MainThreadDispatcherTest, ActionsPostedInAFrameRunInTheirOrderOnTheNextFrame)
{
    dispatcher.PostTask([this] { ran.push_back("a"); });
    dispatcher.PostTask([this] { ran.push_back("b"); });
    EXPECT_TRUE(ran.empty()) << "nothing runs where it is posted";
    dispatcher.Update();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
    dispatcher.Update();
    EXPECT_EQ(ran.size(), 2u) << "each runs once";
}

TEST_F(MainThreadDispatcherTest, AnActionPostedWhileTheQueueDrainsRunsOnTheNextFrame)
{
    dispatcher.PostTask([this] {
        ran.push_back("first");
        dispatcher.PostTask([this] { ran.push_back("posted while draining"); });
    });
    dispatcher.Update();
    EXPECT_EQ(ran, std::vector<std::string>{"first"});
    // The nested action is queued, not lost: one Update runs only what was waiting when it began,
    // so an action that reposts itself can't hold up a frame.
    EXPECT_EQ(dispatcher.PendingCount(), 1u);
    dispatcher.Update();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "posted while draining"}));
}

TEST_F(MainThreadDispatcherTest, AnActionThatThrowsIsLoggedAndTheRestStillRun)
{
    Engine::LogCapture log;
    dispatcher.PostTask([this] { ran.push_back("before"); });
    dispatcher.PostTask([] { throw std::runtime_error("no activity"); });
    dispatcher.PostTask([this] { ran.push_back("after"); });
    dispatcher.Update();
    EXPECT_EQ(ran, (std::vector<std::string>{"before", "after"}));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "MainThreadDispatcher task failed: no activity"));
}

TEST_F(MainThreadDispatcherTest, NothingPostedRunsOnceTheDispatcherIsDestroyed)
{
    dispatcher.PostTask([this] { ran.push_back("late"); });
    dispatcher.OnDestroy();
    dispatcher.Update();
    EXPECT_TRUE(ran.empty());
}

// Threads post while the main thread drains frame after frame: every action runs once,
// on the main thread, each thread's in the order it posted them.
TEST_F(MainThreadDispatcherTest, PostsFromManyThreadsWhileTheMainThreadDrainsAllRunOnceInOrder)
{
    constexpr int kThreads = 4;
    constexpr int kPosts = 2000;
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::vector<int>> seen(kThreads);
    bool offMain = false;
    {
        // A jthread joins when destroyed, so leaving this block waits until all 4 x 2000 posts are
        // made. Only then can the last Update be sure to find the remainder.
        std::vector<std::jthread> posters;
        for (int t = 0; t < kThreads; ++t)
            posters.emplace_back([&, t] {
                for (int i = 0; i < kPosts; ++i)
                    dispatcher.PostTask([&, t, i] {
                        // Neither offMain nor seen needs a lock, since the actions run inside
                        // Update on this thread; the posting threads only queue them.
                        offMain = offMain || std::this_thread::get_id() != mainThread;
                        seen[t].push_back(i);
                    });
            });
        for (int frame = 0; frame < 50; ++frame)
            dispatcher.Update();
    }
    dispatcher.Update(); // what was posted after the last frame above
    EXPECT_FALSE(offMain);
    for (int t = 0; t < kThreads; ++t) {
        // The size must match before the loop indexes up to kPosts; a lost or repeated action
        // shows here.
        ASSERT_EQ(seen[t].size(), static_cast<size_t>(kPosts)) << "thread " << t;
        for (int i = 0; i < kPosts; ++i)
            ASSERT_EQ(seen[t][i], i) << "thread " << t;
    }
}
