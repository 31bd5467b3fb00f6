/*
 * Checks the rules of the player's fleet: its size limit, the catalogues of boats and cannons,
 * selling, lookup by land and serial numbers. FleetWorld extends the default tables with locked
 * and AI-only rows and with the buffs that act on them, and tests that need none of this use the
 * plain SeaGame. BoatLogic keeps its state for the whole process, so each test reaches it through
 * a game object that sets it up and resets it at the end.
 */
#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Engine/Log.h"
#include "Logic/Boat/BoatLogic.h"
#include "Logic/Boat/GoodsData.h"
#include "Logic/Buff/BuffLogic.h"
#include "Logic/Player/PlayerLogic.h"
#include "Logic/Time/TimeLogic.h"
#include "Support/SeaWorld.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Kestrola::Vexo;
using Common::BoatAttr;
using Common::BoatState;
using Engine::LogCapture;
using Engine::LogLevel;
using Logic::Boat::BoatData;
using Logic::Boat::BoatLogic;
using Logic::Buff::BuffLogic;
using Logic::Player::PlayerLogic;
using Testing::Json;
using Testing::SeaGame;
using Testing::SeaWorld;

namespace {

Json BuffRow(int32_t id, const char* subType, Json param1 = 0)
{
    return {{"BuffId", id}, {"Name", "b"}, {"SubType", subType}, {"Param1", std::move(param1)}, {"Param2", 0},
            {"Describe", "+{0}"}};
}

// The sea world with a locked Hulk, an AI-only cannon and a locked cannon, and the fleet
// buffs.
SeaWorld FleetWorld()
{
    SeaWorld world = SeaWorld::Default();
    // Rows are changed before a SeaGame is built from them; the second boat type starts locked so
    // that a buff can open it.
    world.tables["boat"][1]["IsOpen"] = false;
    // A copy of the first cannon row, so the changes below leave that row as it is.
    Json ai = world.tables["cannon"][0];
    ai["Id"] = 2;
    ai["IsAiDefault"] = true;
    Json locked = world.tables["cannon"][0];
    locked["Id"] = 3;
    locked["IsOpen"] = false;
    world.tables["cannon"].push_back(ai);
    world.tables["cannon"].push_back(locked);
    for (Json row : {BuffRow(6, "AddBoatLimit"), BuffRow(7, "UnlockBoat"), BuffRow(8, "UnlockCannon")})
        world.tables["buff"].push_back(row);
    return world;
}

std::shared_ptr<BoatData> NewFleetBoat()
{
    // Joins the fleet directly, without the build queue, and takes no serial number of its own.
    auto boat = std::make_shared<BoatData>(1);
    BoatLogic::AddNewBoat(boat);
    return boat;
}

} // namespace

TEST(BoatLogicFleet, TheSetupGivesTheFleetItsLimitAndBothCatalogues)
{
    SeaGame game(FleetWorld());
    ASSERT_EQ(BoatLogic::CurAllBoatDataList().size(), 1u);
    EXPECT_EQ(game.FirstBoat()->BoatSerial(), BoatLogic::BoatSerial());
    EXPECT_EQ(BoatLogic::BoatNumMax(), 3);
    const auto& types = BoatLogic::AllBoatTypeBaseList();
    ASSERT_EQ(types.size(), 2u);
    EXPECT_EQ(types[0]->CurBoatId(), 1);
    EXPECT_TRUE(types[0]->IsOpen());
    EXPECT_FALSE(types[1]->IsOpen());
    const auto& cannons = BoatLogic::AllCannons();
    ASSERT_EQ(cannons.size(), 2u) << "the AI-only cannon is not the player's";
    EXPECT_EQ(cannons[0]->Id(), 1);
    EXPECT_EQ(cannons[1]->Id(), 3);
    // Locked cannons are listed as well, just not open; being for the AI is what keeps a row out.
    EXPECT_FALSE(cannons[1]->IsOpen());
}

TEST(BoatLogicFleet, FleetBuffsRaiseTheLimitUnlockAndRecomputeAttributes)
{
    SeaGame game(FleetWorld());
    LogCapture log;
    // The second argument is the amount here: 3 + 2 = 5. For the two unlock buffs below it is the
    // id of what to open.
    BuffLogic::AddBuff(6, 2);
    EXPECT_EQ(BoatLogic::BoatNumMax(), 5);
    EXPECT_TRUE(log.Contains(LogLevel::Debug, "IncreaseBoatLimitNum num=2curNum=5"));
    BuffLogic::AddBuff(7, 2);
    EXPECT_TRUE(BoatLogic::AllBoatTypeBaseList()[1]->IsOpen());
    BuffLogic::AddBuff(8, 3);
    // Cannon 3 sits at position 1, because cannon 2 is for the AI and left out of the list.
    EXPECT_TRUE(BoatLogic::AllCannons()[1]->IsOpen());
    BuffLogic::AddBuff(40, 50);
    EXPECT_EQ(game.FirstBoat()->GetAttributeValue(BoatAttr::Speed), 15);
    // The buff must reach the boat already sailing and the catalogue entry alike, or the figures
    // shown for a type would differ from its boats.
    EXPECT_EQ(BoatLogic::AllBoatTypeBaseList()[0]->GetAttributeValue(BoatAttr::Speed), 15);
}

TEST(BoatLogicFleet, TheLimitCountsTheFleetAndTheQueue)
{
    SeaGame game;
    NewFleetBoat();
    EXPECT_TRUE(BoatLogic::CanAddBuild()) << "limit 3, two boats";
    auto entry = BoatLogic::AddBuildBoatEvent(1, 500);
    ASSERT_NE(entry, nullptr);
    // Queued boats take up room as well: 2 + 1 reaches the limit of 3.
    EXPECT_FALSE(BoatLogic::CanAddBuild()) << "two boats and one queued";
    // Lowers the limit to 1, below the two boats owned. The boats stay and building is blocked
    // until the limit is back at 3 and the queue entry is gone.
    BoatLogic::IncreaseBoatLimitNum(-2);
    EXPECT_EQ(BoatLogic::CurAllBoatDataList().size(), 2u) << "a lowered limit takes no boat away";
    EXPECT_FALSE(BoatLogic::CanAddBuild());
    BoatLogic::IncreaseBoatLimitNum(2);
    ASSERT_TRUE(BoatLogic::RemoveBuildBoatEvent(entry));
    EXPECT_TRUE(BoatLogic::CanAddBuild());
}

TEST(BoatLogicFleet, ABoatSoldTwiceIsCreditedOnce)
{
    SeaGame game;
    auto boat = game.FirstBoat();
    // Three cannons at 50 make 150, of which the sale pays half, 75.
    boat->AddGoods(std::make_shared<Logic::Boat::GoodsData>(Common::GoodsType::Cannon, 1, 50.0f, 3));
    ASSERT_TRUE(BoatLogic::OnBoatTaskEvent(boat, BoatState::Sail, SeaGame::kIsle));
    // Counted after the order to sail, so the difference after the sale is the timer given back by
    // this boat.
    const size_t timers = Logic::Time::TimeLogic::TimersInUse();
    int removed = 0;
    Common::Callback<std::shared_ptr<BoatData>> onRemove = [&](std::shared_ptr<BoatData>) { ++removed; };
    Common::Messenger<std::shared_ptr<BoatData>>::AddListener(Common::MessengerEventDef::REMOVE_BOAT, onRemove);
    const uint64_t coin = PlayerLogic::CurCoin();

    EXPECT_TRUE(BoatLogic::OnSellBoatEvent(boat));
    // Half of 1001 is rounded down to 500, which with the 75 for the cannons makes 575.
    EXPECT_EQ(PlayerLogic::CurCoin(), coin + 500 + 75) << "1001 halved, and half the cannons' price";
    EXPECT_TRUE(BoatLogic::CurAllBoatDataList().empty());
    EXPECT_EQ(boat->CurBoatState(), BoatState::None);
    EXPECT_EQ(Logic::Time::TimeLogic::TimersInUse(), timers - 1) << "its timer is back in the pool";
    // The caller still holds the boat, but it has left the fleet, so the second sale is refused,
    // pays nothing and sends no second message.
    EXPECT_FALSE(BoatLogic::OnSellBoatEvent(boat));
    EXPECT_EQ(PlayerLogic::CurCoin(), coin + 575);
    EXPECT_EQ(removed, 1);
    // The listener refers to a local counter and the messenger outlives this test, so it has to be
    // taken off before the function returns.
    Common::Messenger<std::shared_ptr<BoatData>>::RemoveListener(Common::MessengerEventDef::REMOVE_BOAT, onRemove);
}

TEST(BoatLogicFleet, AFightingBoatIsNeitherOrderedNorSold)
{
    SeaGame game;
    auto boat = game.FirstBoat();
    // The callback does nothing; the call serves to put the boat into the Fight state, in which
    // both requests below must fail and leave it unchanged.
    boat->ChangeFightState([](int32_t) {});
    const uint64_t coin = PlayerLogic::CurCoin();
    EXPECT_FALSE(BoatLogic::OnBoatTaskEvent(boat, BoatState::Sail, SeaGame::kIsle));
    EXPECT_FALSE(BoatLogic::OnSellBoatEvent(boat));
    EXPECT_EQ(PlayerLogic::CurCoin(), coin);
    EXPECT_EQ(boat->CurBoatState(), BoatState::Fight);
    EXPECT_EQ(BoatLogic::CurAllBoatDataList().size(), 1u);
}

TEST(BoatLogicFleet, BoatsByLandFollowTheirTaskOrWhereTheyLie)
{
    SeaGame game;
    auto boat = game.FirstBoat();
    EXPECT_EQ(BoatLogic::GetBoatListByLandId(SeaGame::kHome).size(), 1u);
    EXPECT_TRUE(BoatLogic::GetBoatListByLandId(SeaGame::kIsle).empty());
    EXPECT_EQ(BoatLogic::FilterFightByLandId(SeaGame::kIsle), 0);
    // The land's strength is the sum over its free boats, here a single one.
    EXPECT_EQ(BoatLogic::FilterFightByLandId(SeaGame::kHome), boat->GetAttributeValue(BoatAttr::Fight));
    EXPECT_EQ(BoatLogic::GetFreeBoatByLandId(SeaGame::kHome).size(), 1u);

    // No time passes after this order, so the boat has not moved. It is listed under its
    // destination at once, and no longer under the land where it lies.
    ASSERT_TRUE(BoatLogic::OnBoatTaskEvent(boat, BoatState::Trade, SeaGame::kIsle));
    EXPECT_EQ(BoatLogic::GetBoatListByLandId(SeaGame::kIsle).size(), 1u) << "its task's land";
    EXPECT_TRUE(BoatLogic::GetBoatListByLandId(SeaGame::kHome).empty());
    EXPECT_TRUE(BoatLogic::GetFreeBoatByLandId(SeaGame::kHome).empty()) << "it trades";
    EXPECT_EQ(BoatLogic::FilterFightByLandId(SeaGame::kIsle), 0) << "only free boats count";
}

TEST(BoatLogicFleet, SerialNumbersGoOnInTheNextGameAndBeginAgainInAFreshProcess)
{
    int32_t last = 0;
    {
        // The block ends this game before the next one is built, since the reset at its end is
        // what the last check is about.
        SeaGame game;
        NewFleetBoat();
        last = BoatLogic::BoatSerial();
        EXPECT_EQ(game.FirstBoat()->BoatSerial(), last) << "a boat of the fleet not from the shipyard takes none";
        game.NextGame();
        // NextGame sets up a new fleet but lets the counter run on, so a serial number is not
        // given twice within one process.
        EXPECT_EQ(game.FirstBoat()->BoatSerial(), last + 1);
        EXPECT_EQ(BoatLogic::CurAllBoatDataList().size(), 1u);
        EXPECT_EQ(BoatLogic::AllBoatTypeBaseList().size(), 2u) << "the catalogue is made again, not added to";
    }
    SeaGame fresh;
    EXPECT_EQ(fresh.FirstBoat()->BoatSerial(), 1) << "the reset leaves the process as a fresh one";
}
