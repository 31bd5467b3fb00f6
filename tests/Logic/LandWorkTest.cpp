/*
 * Runs the work on lands in a simulated game where one second passes as one month, and checks
 * tasks, coins, taxes, bribes and settlers by exact figures. The player's tasks wait in a queue
 * and run one at a time on a timer, while a regime's record finishes them inside AddTask. The
 * logic classes are reached through static calls, so a SeaGame is set up first, then work starts
 * on a land, and stepping the clock brings the results.
 */
#include "Logic/Buff/BuffLogic.h"
#include "Logic/Land/LandLogic.h"
#include "Logic/Land/LandRentData.h"
#include "Logic/Land/LandSettlementData.h"
#include "Logic/Player/ForceLookup.h"
#include "Logic/Player/PlayerLogic.h"
#include "Logic/Time/TimeLogic.h"
#include "Support/SeaWorld.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Kestrola::Vexo;
using Logic::Buff::BuffLogic;
using Logic::Land::LandBaseDate;
using Logic::Land::LandLogic;
using Logic::Player::PlayerLogic;
using Logic::Time::TimeLogic;
using Testing::SeaGame;
using Testing::SeaWorld;

namespace {

// Natives that only count how often the player's settlement work angers them.
class CountingNatives final : public Logic::Player::IAboriginalForces {
public:
    CountingNatives() { Logic::Player::SetAboriginalForces(this); }
    // The constructor registers this object by its plain address, so the registration is cleared
    // here before the address goes stale.
    ~CountingNatives() override { Logic::Player::SetAboriginalForces(nullptr); }
    std::shared_ptr<Logic::Player::RoleData> GetAboriginalData(int32_t) const override { return nullptr; }
    // Repeats are kept: three tasks on the Isle leave three equal entries.
    void UpdateAboriginalEnemy(int32_t landId) override { angered.push_back(landId); }
    std::vector<int32_t> angered;
};

// A world where settlements gain no settlers, so prosperity comes from tasks alone.
SeaWorld QuietWorld()
{
    SeaWorld world = SeaWorld::Default();
    // In the default world ten settlers arrive each month and bring 2 prosperity each, which would
    // blur the 50 that a finished task adds.
    world.SetCommon("AddHumanNum", 0);
    return world;
}

std::shared_ptr<Logic::Land::LandData> StartWork(int32_t landId)
{
    auto land = LandLogic::GetLandDataById(landId);
    land->UpdateExplore(2);
    // EXPECT and not ASSERT: a fatal assertion can only return from a void function. On failure
    // the land is still returned.
    EXPECT_TRUE(land->BuildLandEvent());
    return land;
}

} // namespace

TEST(LandWork, EachTaskQueuedMakesTheFollowingOnesFaster)
{
    // Base 4 months; every task queued speeds the next start by 100 percent: a task runs
    // 4 / 2^(tasks queued so far - 1), computed when it starts.
    SeaGame game(QuietWorld());
    CountingNatives natives;
    auto isle = StartWork(SeaGame::kIsle);
    auto& work = *isle->CurBuildData();
    ASSERT_TRUE(isle->OnAddTaskEvent());
    EXPECT_DOUBLE_EQ(work.CurTaskDuration(), 4.0);
    game.Seconds(1);
    ASSERT_TRUE(isle->OnAddTaskEvent()); // waits behind the first
    EXPECT_EQ(work.TaskNum(), 2);
    game.Seconds(3);
    EXPECT_EQ(isle->Prosperity(), 50u);
    EXPECT_DOUBLE_EQ(work.CurTaskDuration(), 2.0);
    game.Seconds(1);
    // Month 5, halfway through the second task. Queuing a third does not shorten the one already
    // running, which still ends at month 6.
    ASSERT_TRUE(isle->OnAddTaskEvent());
    // kFps frames make one second, so this stops a single frame before the end.
    game.Frame(SeaGame::kFps - 1);
    EXPECT_EQ(isle->Prosperity(), 50u) << "just before the second ends";
    game.Frame(1);
    EXPECT_EQ(isle->Prosperity(), 100u);
    EXPECT_DOUBLE_EQ(work.CurTaskDuration(), 1.0);
    game.Seconds(1);
    EXPECT_EQ(isle->Prosperity(), 150u);
    EXPECT_EQ(work.TaskNum(), 0);
    EXPECT_FALSE(work.TaskTimer().IsStart());
    EXPECT_EQ(work.CalculateTotalCost(), 300u);
    EXPECT_EQ(PlayerLogic::CurCoin(), 700u);
    EXPECT_EQ(natives.angered, (std::vector<int32_t>(3, SeaGame::kIsle)));
}

TEST(LandWork, TasksQueuedTogetherAllRunAtTheSpeedOfTheCount)
{
    SeaGame game(QuietWorld());
    auto isle = StartWork(SeaGame::kIsle);
    auto& work = *isle->CurBuildData();
    // All three are queued at the same moment, but the first starts with a count of one and keeps
    // its 4 months. The others start with a count of three, so the ends fall at months 4, 5 and 6.
    for (int i = 0; i < 3; ++i)
        work.AddTask();
    game.Seconds(4);
    EXPECT_EQ(isle->Prosperity(), 50u);
    EXPECT_DOUBLE_EQ(work.CurTaskDuration(), 1.0) << "three queued: 4 / 2^2";
    game.Seconds(1);
    EXPECT_EQ(isle->Prosperity(), 100u);
    game.Seconds(1);
    EXPECT_EQ(isle->Prosperity(), 150u);
}

TEST(LandWork, CancellingTakesWaitingTasksOffAndTheLastStopsTheTimer)
{
    SeaGame game(QuietWorld());
    auto isle = StartWork(SeaGame::kIsle);
    auto& work = *isle->CurBuildData();
    for (int i = 0; i < 3; ++i)
        work.AddTask();
    game.Seconds(1);
    EXPECT_TRUE(work.CancelTask());
    EXPECT_EQ(work.TaskNum(), 2);
    EXPECT_TRUE(work.TaskTimer().IsStart()) << "the running task goes on";
    EXPECT_TRUE(work.CancelTask());
    // The two waiting tasks are gone by now, so this call takes the running one and its timer.
    EXPECT_TRUE(work.CancelTask());
    EXPECT_EQ(work.TaskNum(), 0);
    // The count used for the speed falls too, so the next task gets the full 4 / 2^0 = 4 months.
    EXPECT_EQ(work.TotalNum(), 0);
    EXPECT_FALSE(work.TaskTimer().IsStart());
    EXPECT_FALSE(work.CancelTask()) << "nothing waits";
    EXPECT_EQ(work.TaskNum(), 0);
    game.Seconds(10);
    EXPECT_EQ(isle->Prosperity(), 0u);

    work.AddTask(); // starts at once, with the duration for the tasks now counted
    EXPECT_DOUBLE_EQ(work.CurTaskDuration(), 4.0);
    game.Seconds(4);
    EXPECT_EQ(isle->Prosperity(), 50u);
    EXPECT_EQ(work.CalculateTotalCost(), 400u) << "cancelled tasks still count as spent";
}

TEST(LandWork, ASettlementPaysItsFirstTaxInTheTwelfthMonth)
{
    struct Case {
        const char* what;
        float taxPerPerson;
        int32_t taxBuff;
        // Prosperity gives 240 / 4 = 60 and the settlers 120 x 10 / 100 = 12, together 72. A buff
        // of 50 percent raises the whole sum: 72 x 1.5 = 108.
        uint64_t tax;
    };
    // After twelve months: 120 settlers and 240 prosperity.
    const Case cases[] = {
        {"both terms", 10, 0, 72},
        {"no tax per person", 0, 0, 60},
        {"the tax buff", 10, 50, 108},
    };
    for (const Case& c : cases) {
        // World and game are new for every case, so coins restart at 1000 and no buff carries
        // over.
        SeaWorld world = SeaWorld::Default();
        world.SetCommon("TaxationEachPerson", c.taxPerPerson);
        SeaGame game(world);
        if (c.taxBuff)
            BuffLogic::AddBuff(11, c.taxBuff);
        auto isle = StartWork(SeaGame::kIsle);
        auto* work = dynamic_cast<Logic::Land::LandSettlementData*>(isle->CurBuildData().get());
        ASSERT_NE(work, nullptr);
        game.Seconds(11);
        EXPECT_EQ(PlayerLogic::CurCoin(), 1000u) << c.what;
        game.Seconds(1);
        EXPECT_EQ(PlayerLogic::CurCoin(), 1000u + c.tax) << c.what;
        EXPECT_EQ(work->EachTax(), c.tax) << c.what;
        game.Seconds(12);
        // EachTax now holds the second payment, so the first one has to come from the table.
        EXPECT_EQ(work->TotalTax(), c.tax + work->EachTax()) << c.what;
        EXPECT_EQ(PlayerLogic::CurCoin(), 1000u + work->TotalTax()) << c.what;
    }
}

TEST(LandWork, BuildingBuffsShortenAndCheapenTheTasks)
{
    SeaGame game(QuietWorld());
    // The speed divides and the discount subtracts: 4 / (1 + 1.00) = 2 months, and 100 x (1 -
    // 0.25) = 75 coins.
    BuffLogic::AddBuff(14, 100);
    BuffLogic::AddBuff(15, 25);
    auto isle = StartWork(SeaGame::kIsle);
    EXPECT_FLOAT_EQ(isle->CurBuildData()->CalculateBaseCost(), 75);
    EXPECT_FLOAT_EQ(isle->CurBuildData()->CalculateBaseDuration(), 2);
    ASSERT_TRUE(isle->OnAddTaskEvent());
    EXPECT_EQ(PlayerLogic::CurCoin(), 925u);
    game.Seconds(2);
    EXPECT_EQ(isle->Prosperity(), 50u);
}

TEST(LandWork, AHireRunsBribeTasksThatUnlockTheLandsGoods)
{
    // The default world, where settlements do gain settlers: the zero Human below is therefore due
    // to the hire itself.
    SeaGame game;
    auto cape = StartWork(SeaGame::kCape);
    auto* work = dynamic_cast<Logic::Land::LandRentData*>(cape->CurBuildData().get());
    ASSERT_NE(work, nullptr);
    EXPECT_FLOAT_EQ(work->CalculateBaseCost(), 80);
    ASSERT_TRUE(cape->OnAddTaskEvent());
    ASSERT_TRUE(cape->OnAddTaskEvent());
    EXPECT_EQ(PlayerLogic::CurCoin(), 840u);
    // IsLock is false before any bribe and turns true once bribery reaches 25, so true is the
    // state the tasks lead to.
    EXPECT_FALSE(cape->ProductList()[0].IsLock());
    game.Seconds(3);
    EXPECT_EQ(cape->Bribery(), 25u);
    EXPECT_TRUE(cape->ProductList()[0].IsLock()) << "ore needs bribes of 25";
    EXPECT_DOUBLE_EQ(work->CurTaskDuration(), 2.0) << "3 months sped up by half";
    game.Seconds(2);
    EXPECT_EQ(cape->Bribery(), 50u);
    EXPECT_EQ(cape->Human(), 0u) << "a hire gains no settlers";

    // Together they bring the cost to 80 x 0.5 = 40 and the duration to 3 / 1.5 = 2, not to half
    // of 3.
    BuffLogic::AddBuff(20, 50);
    BuffLogic::AddBuff(19, 50);
    EXPECT_FLOAT_EQ(work->CalculateBaseCost(), 40);
    EXPECT_FLOAT_EQ(work->CalculateBaseDuration(), 2);
}

TEST(LandWork, ARegimesWorkFinishesEveryTaskAtOnceWithoutTimers)
{
    SeaGame game;
    LandBaseDate regimeRecord(SeaGame::kIsle);
    const size_t timers = TimeLogic::TimersInUse();
    ASSERT_TRUE(regimeRecord.BuildLandEvent(false));
    auto& work = *regimeRecord.CurBuildData();
    // Each call completes its task before it returns, 3 x 50 prosperity, which leaves nothing to
    // cancel.
    for (int i = 0; i < 3; ++i)
        work.AddTask();
    EXPECT_EQ(regimeRecord.Prosperity(), 150u);
    EXPECT_EQ(work.TaskNum(), 0);
    EXPECT_EQ(TimeLogic::TimersInUse(), timers);
    EXPECT_FALSE(work.CancelTask());
    auto* settlement = dynamic_cast<Logic::Land::SettlementData*>(&work);
    ASSERT_NE(settlement, nullptr);
    EXPECT_NE(settlement->CurSettlementInfo(), nullptr);
    EXPECT_TRUE(PlayerLogic::CurAccumulateList().empty()) << "a regime's settlement is not the player's history";

    // Settlers of a regime's record are not raised by the player's buffs.
    BuffLogic::AddBuff(9, 100);
    regimeRecord.UpdateHuman(10);
    EXPECT_EQ(regimeRecord.Human(), 10u);
}

TEST(LandWork, WorkStartedAgainAfterALostBattleGrowsAtTheNormalRate)
{
    SeaGame game;
    auto isle = StartWork(SeaGame::kIsle);
    isle->CurBuildData()->AddTask();
    game.Seconds(2);
    EXPECT_EQ(isle->Human(), 20u);
    isle->FightFail();
    ASSERT_TRUE(isle->BuildLandEvent());
    game.Seconds(1);
    // Settlers began again from zero, and only one growth runs: if that of the lost work still ran
    // beside it, this would be 20.
    EXPECT_EQ(isle->Human(), 10u);
    game.Seconds(3);
    EXPECT_EQ(isle->Human(), 40u);
    // 40 settlers bring 2 each; the task's 50 would have made it 130.
    EXPECT_EQ(isle->Prosperity(), 80u) << "the lost task never finished";
    ASSERT_EQ(PlayerLogic::CurAccumulateList().size(), 2u);
    EXPECT_EQ(PlayerLogic::OccupyLandList(), (std::vector<int32_t>{SeaGame::kIsle}));
}
