/*
 * Takes the trade task through its round trip: sail to the land, load a unit at a time, turn back
 * when the hold is full or the land has nothing left, sell at home and set out again without a new
 * order. Coin moves only at the sale. The waits in the tests add up these stages, so 2 + 4 + 2
 * reads as two seconds out, four loading steps and two back. An order given while loading replaces
 * the trip, but one given on the way home waits for the sale.
 */
#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Engine/Log.h"
#include "Logic/Boat/BoatData.h"
#include "Logic/Boat/BoatTrade.h"
#include "Logic/Land/LandLogic.h"
#include "Logic/Player/PlayerLogic.h"
#include "Support/SeaWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using namespace Kestrola::Vexo;
using Common::BoatState;
using Common::GoodsType;
using Logic::Boat::BoatData;
using Logic::Boat::BoatTrade;
using Logic::Boat::TradeProcess;
using Logic::Land::LandLogic;
using Logic::Player::PlayerLogic;
using Testing::SeaGame;
using Testing::SeaWorld;

namespace {

// Settlements that neither grow nor pay taxes, so that only trade moves the figures.
SeaWorld TradeWorld()
{
    SeaWorld world = SeaWorld::Default();
    world.SetCommon("AddHumanNum", 0);
    world.SetCommon("TaxationEachPerson", 0);
    world.SetCommon("TaxationProsperity", 0);
    return world;
}

// Views the boat's current work as a BoatTrade. The reference lasts no longer than that work, so
// fetch it again after anything that may have replaced the task.
BoatTrade& Trade(const BoatData& boat)
{
    auto* trade = dynamic_cast<BoatTrade*>(boat.CurWorkData().get());
    EXPECT_NE(trade, nullptr);
    return *trade;
}

// Listens for the boat markers' refreshes as the map does.
class LandBoatRefreshes {
public:
    LandBoatRefreshes()
    {
        // The callback holds this object's address, so the object must not be copied or moved
        // while it listens. It is kept as a member because the destructor has to hand the same
        // callback back to the static Messenger.
        m_On = [this](int32_t land) { lands.push_back(land); };
        Common::Messenger<int32_t>::AddListener(Common::MessengerEventDef::REFRESH_LANDBOAT, m_On);
    }
    ~LandBoatRefreshes() { Common::Messenger<int32_t>::RemoveListener(Common::MessengerEventDef::REFRESH_LANDBOAT, m_On); }
    std::vector<int32_t> lands;

private:
    Common::Callback<int32_t> m_On;
};

} // namespace

TEST(BoatTrade, ATripSailsLoadsUntilTheLandRunsDrySellsAtHomeAndRepeats)
{
    SeaGame game(TradeWorld());
    LandBoatRefreshes refreshes;
    auto isle = LandLogic::GetLandDataById(SeaGame::kIsle);
    // Gives the Isle building work, so the landed crew of 20 is added to its people. In the full
    // hold test below there is no such work and the count stays at 0.
    ASSERT_TRUE(isle->BuildLandEvent());
    auto boat = game.FirstBoat();
    ASSERT_TRUE(boat->ChangeWorkTask(BoatState::Trade, SeaGame::kIsle));
    EXPECT_EQ(boat->CurBoatState(), BoatState::Trade);
    EXPECT_EQ(game.sails.size(), 1u);

    game.Seconds(2); // 20 at speed 10
    EXPECT_EQ(boat->DelongLandId(), SeaGame::kIsle);
    EXPECT_EQ(boat->CurHuman(), 0) << "the crew went ashore";
    EXPECT_EQ(isle->Human(), 20u);
    EXPECT_EQ(Trade(*boat).CurTradePr(), TradeProcess::GetGoods);
    EXPECT_EQ(refreshes.lands, (std::vector<int32_t>{SeaGame::kIsle}));

    // Only pepper is offered yet, three units of it: one per second.
    for (int loaded = 1; loaded <= 3; ++loaded) {
        game.Seconds(1);
        EXPECT_EQ(boat->GetCurGoodsNum(), loaded);
    }
    EXPECT_EQ(Trade(*boat).GoodsQueue().size(), 3u);
    Engine::LogCapture log;
    // The fourth step finds nothing to load. That is how the boat learns the land is dry, so
    // turning home costs one more step and logs the error.
    game.Seconds(1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "BoatWorkData goodsData is null"));
    EXPECT_EQ(Trade(*boat).CurTradePr(), TradeProcess::Back);
    EXPECT_EQ(game.sails.size(), 2u);
    EXPECT_EQ(PlayerLogic::CurCoin(), 1000u) << "the goods cost nothing at loading";

    game.Frame(2 * SeaGame::kFps - 1);
    EXPECT_EQ(PlayerLogic::CurCoin(), 1000u);
    // This one frame brings the boat home, sells 3 x 10, takes the crew back aboard and starts the
    // next trip.
    game.Frame(1);
    EXPECT_EQ(boat->DelongLandId(), SeaGame::kHome);
    EXPECT_EQ(PlayerLogic::CurCoin(), 1030u) << "exactly the cargo's value";
    EXPECT_EQ(Trade(*boat).ResultNum(), 30);
    EXPECT_EQ(boat->GetCurGoodsNum(), 0);
    EXPECT_EQ(boat->CurHuman(), 20);
    EXPECT_EQ(Trade(*boat).CurTradePr(), TradeProcess::SailToTarget);
    EXPECT_EQ(refreshes.lands, (std::vector<int32_t>{SeaGame::kIsle, SeaGame::kHome}));
    EXPECT_EQ(game.sails.size(), 3u) << "and out again";

    // Two seconds out, three units plus the step that finds nothing, and two back. The land has
    // its three units again, and a second crew of 20 joins the first.
    game.Seconds(2 + 4 + 2);
    EXPECT_EQ(PlayerLogic::CurCoin(), 1060u);
    EXPECT_EQ(isle->Human(), 40u);
    EXPECT_EQ(boat->CurBoatState(), BoatState::Trade);
}

TEST(BoatTrade, AFullHoldTurnsHomeAtOnce)
{
    SeaGame game(TradeWorld());
    auto isle = LandLogic::GetLandDataById(SeaGame::kIsle);
    isle->UpdateExplore(4); // silk too: 3 pepper and 2 silk fill the hold of 5
    auto boat = game.FirstBoat();
    ASSERT_TRUE(boat->ChangeWorkTask(BoatState::Trade, SeaGame::kIsle));
    game.Seconds(2 + 4);
    EXPECT_EQ(boat->GetCurGoodsNum(), 4);
    // Opened just before the fifth unit: the step that fills the hold also turns the boat home, so
    // no empty step follows and the error must not appear.
    Engine::LogCapture log;
    game.Seconds(1);
    EXPECT_TRUE(boat->IsFillBoat());
    EXPECT_EQ(Trade(*boat).CurTradePr(), TradeProcess::Back);
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Error, "BoatWorkData goodsData is null"));
    game.Seconds(2);
    EXPECT_EQ(PlayerLogic::CurCoin(), 1000u + 3 * 10 + 2 * 30);
    EXPECT_EQ(isle->Human(), 0u) << "no work on the Isle: the crew stayed nowhere";
    EXPECT_EQ(Trade(*boat).GoodsQueue().size(), 5u);
    // A full trip lasts 2 + 5 + 2 = 9 seconds. With the first one that makes four sales of 90.
    game.Seconds(3 * (2 + 5 + 2));
    EXPECT_EQ(PlayerLogic::CurCoin(), 1000u + 4 * (3 * 10 + 2 * 30)) << "three trips more";
    // Four trips loaded 20 units, but the queue keeps only the latest 5.
    EXPECT_EQ(Trade(*boat).GoodsQueue().size(), 5u) << "no marker took them: a hold's worth waits, the oldest went";
}

TEST(BoatTrade, CannonsTakeRoomInTheHold)
{
    struct Case {
        const char* what;
        int32_t cannons;
        uint64_t coin;
    };
    const Case cases[] = {
        {"room for one unit: one step, then home", 4, 10},
        {"no room at all: home without loading", 5, 0},
    };
    for (const Case& c : cases) {
        // A new game for each case, so the coin starts from 1000 again.
        SeaGame game(TradeWorld());
        auto boat = game.FirstBoat();
        boat->AddGoods(std::make_shared<Logic::Boat::GoodsData>(GoodsType::Cannon, 1, 50.0f, c.cannons));
        ASSERT_TRUE(boat->ChangeWorkTask(BoatState::Trade, SeaGame::kIsle));
        // With four cannons the single step has just filled the hold. With five the boat turned
        // back on arrival and is already halfway home.
        game.Seconds(2 + 1);
        EXPECT_EQ(Trade(*boat).CurTradePr(), TradeProcess::Back) << c.what;
        EXPECT_EQ(boat->GetCurGoodsNum(), 5) << c.what;
        // The boat with room for one unit arrives in the last frame of this wait. The other came
        // home a second earlier, sold nothing and is out again with its cannons.
        game.Seconds(2);
        EXPECT_EQ(PlayerLogic::CurCoin(), 1000u + c.coin) << c.what;
        EXPECT_EQ(boat->GetCurGoodsNum(), c.cannons) << c.what << ": the cannons stay aboard";
    }
}

TEST(BoatTrade, AnOrderOnTheWayHomeWaitsUntilTheCargoIsSold)
{
    SeaGame game(TradeWorld());
    auto boat = game.FirstBoat();
    ASSERT_TRUE(boat->ChangeWorkTask(BoatState::Trade, SeaGame::kIsle));
    game.Seconds(2 + 4 + 1); // loaded three, turned home, one second out of two
    ASSERT_EQ(Trade(*boat).CurTradePr(), TradeProcess::Back);
    // True means that the order was accepted, not that it has begun: the boat stays in its trade
    // until it reaches home.
    EXPECT_TRUE(boat->ChangeWorkTask(BoatState::Search, SeaGame::kHome));
    EXPECT_TRUE(boat->ChangeWorkTask(BoatState::Sail, SeaGame::kCape)) << "a newer order replaces the waiting one";
    EXPECT_EQ(boat->CurBoatState(), BoatState::Trade);
    // The boat gets home, sells its cargo first and only then takes up the waiting order. Starting
    // that order earlier would have left the cargo unsold.
    game.Seconds(1);
    EXPECT_EQ(PlayerLogic::CurCoin(), 1030u);
    EXPECT_EQ(boat->CurBoatState(), BoatState::Sail);
    EXPECT_EQ(boat->WorkLandId(), SeaGame::kCape);
    EXPECT_EQ(boat->CurWorkData()->CurSailData()->StartLandId(), SeaGame::kHome);
    EXPECT_FLOAT_EQ(boat->CurWorkData()->DurationTime(), 5) << "from home, no delay";
    game.Seconds(5);
    EXPECT_EQ(boat->DelongLandId(), SeaGame::kCape);
    EXPECT_EQ(boat->CurBoatState(), BoatState::Free);
}

TEST(BoatTrade, ATripFromAnotherLandComesHomeAlongTheHomeRoute)
{
    SeaGame game(TradeWorld());
    auto boat = game.FirstBoat();
    boat->SetDelongLandId(SeaGame::kCape);
    ASSERT_TRUE(boat->ChangeWorkTask(BoatState::Trade, SeaGame::kIsle));
    EXPECT_FLOAT_EQ(boat->CurWorkData()->DurationTime(), 3) << "30 from the Cape";
    game.Seconds(3 + 4);
    auto& trade = Trade(*boat);
    ASSERT_EQ(trade.CurTradePr(), TradeProcess::Back);
    // The boat set out from the Cape, so its outward route cannot simply be turned round. The way
    // back uses the route between Home and the Isle, 20 long and two seconds, not the three it
    // took to come.
    EXPECT_TRUE(trade.IsRefreshSail());
    EXPECT_EQ(trade.CurSailData()->StartLandId(), SeaGame::kHome);
    EXPECT_FLOAT_EQ(trade.DurationTime(), 2);
    game.Seconds(2);
    EXPECT_EQ(PlayerLogic::CurCoin(), 1030u);
}

TEST(BoatTrade, ANewOrderAtTheTradeLandReplacesTheTrip)
{
    SeaGame game(TradeWorld());
    auto boat = game.FirstBoat();
    ASSERT_TRUE(boat->ChangeWorkTask(BoatState::Trade, SeaGame::kIsle));
    game.Seconds(3);
    ASSERT_EQ(boat->GetCurGoodsNum(), 1);
    // Given while the boat lies at the Isle with one unit loaded. Coming home on a plain voyage
    // does not sell, so the pepper stays in the hold.
    ASSERT_TRUE(boat->ChangeWorkTask(BoatState::Sail, SeaGame::kHome));
    EXPECT_EQ(boat->CurBoatState(), BoatState::Sail);
    game.Seconds(2);
    EXPECT_EQ(boat->DelongLandId(), SeaGame::kHome);
    EXPECT_EQ(PlayerLogic::CurCoin(), 1000u) << "a trip broken off sells nothing";
    EXPECT_EQ(boat->GetCurGoodsNum(), 1);
}

TEST(BoatTrade, ALoadingStepThatIsNotANumberComesAtOnce)
{
    SeaWorld world = TradeWorld();
    // With SearchParam at -100 the loading step becomes 0 / 0, which is not a number. Comparisons
    // with such a value are false, so a plain wait until the time is reached would never end.
    world.SetCommon("ProductFrequency", 0);
    world.tables["boat"][0]["SearchParam"] = -100; // 0 / (1 - 1)
    SeaGame game(world);
    auto boat = game.FirstBoat();
    ASSERT_TRUE(std::isnan(boat->TradeDurationTime()));
    ASSERT_TRUE(boat->ChangeWorkTask(BoatState::Trade, SeaGame::kIsle));
    game.Seconds(2);
    game.Frame(4); // three units, one a frame, then nothing left
    EXPECT_EQ(boat->GetCurGoodsNum(), 3);
    EXPECT_EQ(Trade(*boat).CurTradePr(), TradeProcess::Back);
    // The four loading steps took four frames and no more, so two seconds later the boat is home.
    game.Seconds(2);
    EXPECT_EQ(PlayerLogic::CurCoin(), 1030u);
}
