/*
 * Checks a queue that takes over shared pointers and lets them go later, oldest first and a
 * limited number at each step. The tests watch the kept objects through weak pointers, which do
 * not hold them alive, and count how many have expired. The queue is static and outlives a test,
 * so the fixture empties it before and after each one.
 */
#include "Logic/Game/GameReset.h"
#include "Logic/LogicMgr.h"
#include "Logic/ReleaseLater.h"
#include "Support/ClockScope.h"
#include "Support/RecordingWindows.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Kestrola::Vexo;
using Logic::ReleaseLater;

namespace {

class ReleaseLaterTest : public ::testing::Test {
protected:
    void SetUp() override { ReleaseLater::ReleaseAll(); }
    void TearDown() override { ReleaseLater::ReleaseAll(); }

    // Kept objects, watched: the first still alive is how far the release went.
    std::vector<std::weak_ptr<int>> KeepNumbers(int count)
    {
        std::vector<std::weak_ptr<int>> watched;
        for (int i = 0; i < count; ++i) {
            auto object = std::make_shared<int>(i);
            // The local pointer ends with each round, which leaves the queue as the only owner;
            // otherwise a release would not show.
            watched.push_back(object);
            ReleaseLater::Keep(object);
        }
        return watched;
    }
    static int Released(const std::vector<std::weak_ptr<int>>& watched)
    {
        int n = 0;
        for (const auto& w : watched)
            n += w.expired();
        return n;
    }
};

} // namespace

TEST_F(ReleaseLaterTest, KeptObjectsGoOldestFirstAShareAtEachStep)
{
    const auto watched = KeepNumbers(10);
    ReleaseLater::Keep(nullptr);
    EXPECT_EQ(ReleaseLater::Pending(), 10u) << "nothing is kept for an empty pointer";
    EXPECT_EQ(Released(watched), 0);
    ReleaseLater::Step(4);
    EXPECT_EQ(Released(watched), 4);
    EXPECT_TRUE(watched[3].expired());
    EXPECT_FALSE(watched[4].expired());
    ReleaseLater::Step(4);
    EXPECT_EQ(Released(watched), 8);
    ReleaseLater::Step(4);
    // Only two were left for this step, which takes what there is. One more step on the empty
    // queue does nothing.
    EXPECT_EQ(Released(watched), 10);
    EXPECT_EQ(ReleaseLater::Pending(), 0u);
    ReleaseLater::Step(4);
}

TEST_F(ReleaseLaterTest, AWholeListIsMovedInAndGoesAShareAtEachStepToo)
{
    std::vector<std::shared_ptr<int>> list;
    std::vector<std::weak_ptr<int>> watched;
    for (int i = 0; i < 5; ++i) {
        list.push_back(std::make_shared<int>(i));
        watched.push_back(list.back());
    }
    // Takes the list by reference and empties it, so the caller keeps no reference that would hold
    // the objects back.
    ReleaseLater::KeepAll(list);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(ReleaseLater::Pending(), 5u);
    EXPECT_EQ(watched[0].use_count(), 1) << "moved in, not shared";
    ReleaseLater::Step(3);
    EXPECT_EQ(Released(watched), 3);
    EXPECT_FALSE(watched[3].expired());
    ReleaseLater::Step(3);
    EXPECT_EQ(Released(watched), 5);
}

TEST_F(ReleaseLaterTest, AnObjectStillHeldElsewhereOnlyLosesTheKeptReference)
{
    auto held = std::make_shared<int>(7);
    ReleaseLater::Keep(held);
    EXPECT_EQ(held.use_count(), 2);
    ReleaseLater::ReleaseAll();
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(ReleaseLaterTest, ResettingTheGameWithNoWindowOpenReleasesEverythingAsAFreshProcess)
{
    Testing::ClockScope clock{60};
    Testing::RecordingWindows windows;
    // More than one frame's share, so a single step could not account for a full release.
    const auto watched = KeepNumbers(ReleaseLater::kPerFrame + 5);
    Logic::Game::ResetGameState(Logic::Game::ResultWindow::Open);
    // With the result window open the reset releases nothing, not even one share.
    EXPECT_EQ(Released(watched), 0) << "the game's own teardown leaves them to the frames";
    Logic::Game::ResetGameState(Logic::Game::ResultWindow::Closed);
    EXPECT_EQ(Released(watched), static_cast<int>(watched.size()));
}

TEST_F(ReleaseLaterTest, EachFrameOfTheLogicReleasesOneShare)
{
    Testing::ClockScope clock{60};
    Testing::RecordingWindows windows;
    // One object more than a share: the first update must leave exactly that one, and the second
    // takes it.
    const auto watched = KeepNumbers(ReleaseLater::kPerFrame + 1);
    Logic::LogicMgr::OnUpdate();
    EXPECT_EQ(Released(watched), static_cast<int>(ReleaseLater::kPerFrame));
    Logic::LogicMgr::OnUpdate();
    EXPECT_EQ(Released(watched), static_cast<int>(watched.size()));
}
