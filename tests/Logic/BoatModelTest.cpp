/*
 * Checks the figures a single boat keeps: attributes from its table row and the buffs, the goods
 * and cannons aboard, its blood and its selling price. Boats are mostly made directly and never
 * enter the fleet; the selling test takes the fleet's own boat because the sale must remove it
 * from BoatLogic's list. Tables, buffs and the player's coin are shared state set up by SeaGame,
 * so it is created before a boat is. The player starts with 1000 coin, and the payments are
 * measured against that.
 */
#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Data/StaticData.h"
#include "Engine/Log.h"
#include "Logic/Boat/BoatData.h"
#include "Logic/Boat/BoatLogic.h"
#include "Logic/Buff/BuffData.h"
#include "Logic/Buff/BuffLogic.h"
#include "Logic/Player/PlayerLogic.h"
#include "Support/SeaWorld.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Kestrola::Vexo;
using Common::BoatAttr;
using Common::GoodsType;
using Logic::Boat::BoatData;
using Logic::Boat::GoodsData;
using Logic::Player::PlayerLogic;
using Testing::SeaGame;
using Testing::SeaWorld;

namespace {

// Takes the count before the price, the reverse of GoodsData's constructor; both are numbers, so a
// swap would still compile. The id is fixed at 1, which leaves the price as the only thing that
// separates two stacks.
std::shared_ptr<GoodsData> Cannons(int32_t num, float price) { return std::make_shared<GoodsData>(GoodsType::Cannon, 1, price, num); }
std::shared_ptr<GoodsData> Goods(int32_t id, int32_t num, float price)
{
    return std::make_shared<GoodsData>(GoodsType::Product, id, price, num);
}

} // namespace

TEST(BoatModel, ANewBoatLiesFreeAtHomeWithItsTableAttributes)
{
    SeaGame game;
    auto boat = std::make_shared<BoatData>(1, 7);
    EXPECT_EQ(boat->CurBoatState(), Common::BoatState::Free);
    EXPECT_EQ(boat->DelongLandId(), SeaGame::kHome);
    EXPECT_EQ(boat->WorkLandId(), SeaGame::kHome);
    EXPECT_EQ(boat->BoatSerial(), 7);
    EXPECT_EQ(boat->CurHuman(), 20);
    EXPECT_FLOAT_EQ(boat->CurBlood(), 300);
    EXPECT_EQ(boat->GetAttributeValue(BoatAttr::Speed), 10);
    EXPECT_EQ(boat->GetAttributeValue(BoatAttr::Cap), 5);
    EXPECT_EQ(boat->GetAttributeValue(BoatAttr::Fire), 0);
    EXPECT_EQ(boat->GetAttributeValue(BoatAttr::Fight), 150) << "durability 300 weighted 0.5";
    EXPECT_EQ(boat->GetAttributeValue(BoatAttr::None), 0);
    EXPECT_EQ(boat->GetAttributeValue(BoatAttr::Max), 0);
    boat->UpdateProperty(BoatAttr::Max, 9);
    EXPECT_EQ(boat->GetAttributeValue(BoatAttr::Max), 0) << "writes never add a key";
    EXPECT_FLOAT_EQ(boat->TradeDurationTime(), 1);
    EXPECT_FLOAT_EQ(boat->CaculateFillBoat(), 5);

    Engine::LogCapture log;
    // An id without a table row still gives a usable boat, with zero for its attributes and its
    // price.
    auto unknown = std::make_shared<BoatData>(99);
    EXPECT_EQ(unknown->GetAttributeValue(BoatAttr::Speed), 0);
    EXPECT_EQ(unknown->SellBoatPrice(), 0u);
}

TEST(BoatModel, CannonsStackByPriceAndGiveFire)
{
    SeaGame game;
    auto boat = std::make_shared<BoatData>(1);
    int fireEvents = 0;
    Common::Callback<std::shared_ptr<BoatData>> onFire = [&](std::shared_ptr<BoatData> b) {
        EXPECT_EQ(b, boat);
        ++fireEvents;
    };
    // The callback refers to this test's local variables and the Messenger is static, so the same
    // callback is taken off again at the end.
    Common::Messenger<std::shared_ptr<BoatData>>::AddListener(Common::MessengerEventDef::BOAT_CHANGE_FIRE, onFire);
    boat->AddGoods(Cannons(3, 100));
    boat->AddGoods(Cannons(2, 100));
    ASSERT_EQ(boat->GoodsList().size(), 1u);
    EXPECT_EQ(boat->GoodsList()[0]->CurNum(), 5);
    boat->AddGoods(Cannons(2, 90));
    EXPECT_EQ(boat->GoodsList().size(), 2u);
    boat->AddGoods(Goods(1, 1, 100)); // a product of the same id and price is no cannon
    EXPECT_EQ(boat->GoodsList().size(), 3u);
    // Seven cannons, 5 at price 100 and 2 at price 90, give 5 fire each; the price plays no part.
    EXPECT_EQ(boat->GetBoatFireValue(), 35);
    EXPECT_EQ(boat->GetAttributeValue(BoatAttr::Fight), 150 + 35 * 2);
    // 5 + 2 + 1 = 8 in a hold of 5: AddGoods does not stop at the capacity, and a hold over its
    // limit counts as full.
    EXPECT_EQ(boat->GetCurGoodsNum(), 8);
    EXPECT_TRUE(boat->IsFillBoat());
    EXPECT_EQ(fireEvents, 3) << "each cannon load moved the fire; the product left it as it was";

    // The fire buff raises fire and, with it, fight strength.
    Logic::Buff::BuffLogic::AddBuff(32, 20);
    boat->UpdateBoatProperty();
    // 35 x 1.2 = 42.
    EXPECT_EQ(boat->GetBoatFireValue(), 42);
    Common::Messenger<std::shared_ptr<BoatData>>::RemoveListener(Common::MessengerEventDef::BOAT_CHANGE_FIRE, onFire);
}

TEST(BoatModel, TakingCannonsOffPaysHalfTheirPriceAndUnknownGoodsAreLogged)
{
    SeaGame game;
    auto boat = std::make_shared<BoatData>(1);
    auto cannons = Cannons(3, 51);
    boat->AddGoods(cannons);
    EXPECT_TRUE(boat->RemoveGoods(cannons));
    // The fraction is dropped from the total, not from each cannon: 76.5 becomes 76, while 25 x 3
    // would give 75.
    EXPECT_EQ(PlayerLogic::CurCoin(), 1000u + 76u) << "51 x 0.5 x 3, truncated";
    EXPECT_EQ(boat->GetBoatFireValue(), 0);

    Engine::LogCapture log;
    // A fresh object that was never loaded, so the lookup fails and nothing is paid.
    EXPECT_FALSE(boat->RemoveGoods(Goods(7, 1, 10)));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "BoatData RemoveGoods has unknown goods, 7"));
    EXPECT_EQ(PlayerLogic::CurCoin(), 1076u);
}

TEST(BoatModel, SellingPaysHalfTheBoatAndHalfItsCannonsOnce)
{
    SeaWorld world = SeaWorld::Default();
    // An odd price brings out the rounding: 50.5 for the boat and 3 x 50 x 0.5 = 75 for the
    // cannons make 125.5, paid as 125.
    world.tables["boat"][0]["Price"] = 101;
    SeaGame game(world);
    auto boat = game.FirstBoat();
    ASSERT_NE(boat, nullptr);
    boat->AddGoods(Cannons(3, 50));
    boat->AddGoods(Goods(1, 2, 10)); // products aboard add nothing
    EXPECT_EQ(boat->SellBoatPrice(), 125u);
    EXPECT_TRUE(Logic::Boat::BoatLogic::OnSellBoatEvent(boat));
    EXPECT_EQ(PlayerLogic::CurCoin(), 1125u);
    EXPECT_EQ(boat->CurBoatState(), Common::BoatState::None);
    // The test's shared pointer keeps the sold boat alive, so the second call gets a real boat
    // that is no longer in the fleet.
    EXPECT_FALSE(Logic::Boat::BoatLogic::OnSellBoatEvent(boat)) << "a boat sold twice pays once";
    EXPECT_EQ(PlayerLogic::CurCoin(), 1125u);
    EXPECT_TRUE(Logic::Boat::BoatLogic::CurAllBoatDataList().empty());
}

TEST(BoatModel, ResearchBuffsStartFromTheTableValueEveryTime)
{
    SeaGame game;
    Logic::Buff::BuffLogic::AddBuff(40, 15);
    auto boat = std::make_shared<BoatData>(1);
    EXPECT_EQ(boat->GetAttributeValue(BoatAttr::Speed), 11) << "10 x 1.15, truncated";
    // Working on from the stored 11 would give 12.65, so 12. Staying at 11 shows that the sum
    // starts again from the table's 10.
    boat->UpdateBoatProperty();
    EXPECT_EQ(boat->GetAttributeValue(BoatAttr::Speed), 11);
}

TEST(BoatModel, RepairStepsStopAtFullBlood)
{
    SeaGame game;
    auto boat = std::make_shared<BoatData>(1);
    int bloodEvents = 0;
    Common::Callback<std::shared_ptr<BoatData>> onBlood = [&bloodEvents](std::shared_ptr<BoatData>) { ++bloodEvents; };
    Common::Messenger<std::shared_ptr<BoatData>>::AddListener(Common::MessengerEventDef::BOAT_CHANGE_BLOOD, onBlood);
    // A battle buff's durability taken back leaves the boat hurt: 300 - 0.6 x 300.
    Logic::Buff::BuffData wound(*Data::StaticData::BuffMgr().GetBuffInfo(32));
    // The wound is a copy of the table's buff, so changing its value leaves the table as it was.
    wound.IncreaseBuffValue(-60);
    boat->CurBloodAddTempBuff(wound);
    ASSERT_FLOAT_EQ(boat->CurBlood(), 120);
    // The return value says whether the step went past full blood: 120 + 98 = 218 does not, 218 +
    // 82 = 300 just fills it, and the next 98 is cut off at 300 and returns true.
    EXPECT_FALSE(boat->RepairBoat(98));
    EXPECT_FLOAT_EQ(boat->CurBlood(), 218);
    EXPECT_FALSE(boat->RepairBoat(82)) << "exactly full is not yet over";
    EXPECT_FLOAT_EQ(boat->CurBlood(), 300);
    EXPECT_TRUE(boat->RepairBoat(98));
    EXPECT_FLOAT_EQ(boat->CurBlood(), 300);
    // Four calls touched the blood, but only three of them changed it.
    EXPECT_EQ(bloodEvents, 3);
    Common::Messenger<std::shared_ptr<BoatData>>::RemoveListener(Common::MessengerEventDef::BOAT_CHANGE_BLOOD, onBlood);
}

TEST(BoatModel, SellingTheCargoKeepsTheCannonsInOrder)
{
    SeaGame game;
    auto boat = std::make_shared<BoatData>(1);
    auto first = Cannons(1, 50);
    auto second = Cannons(1, 40);
    boat->AddGoods(first);
    // Loaded between the two cannons, so that the sale has to take goods out of the middle of the
    // list. The cargo is worth 2 x 10.5 + 30 = 51.
    boat->AddGoods(Goods(1, 2, 10.5f));
    boat->AddGoods(second);
    boat->AddGoods(Goods(2, 1, 30));
    // Start and finish belong together: the start sends the crew off the boat, and the finish
    // sells the products and brings the crew back.
    boat->TradeStartEvent();
    EXPECT_EQ(boat->CurHuman(), 0);
    EXPECT_EQ(boat->TradeGoodsPrice(), 51u);
    boat->TradeFinishEvent();
    EXPECT_EQ(PlayerLogic::CurCoin(), 1051u);
    ASSERT_EQ(boat->GoodsList().size(), 2u);
    // Compares pointers: the same cannon objects stay aboard, not equal copies.
    EXPECT_EQ(boat->GoodsList()[0], first);
    EXPECT_EQ(boat->GoodsList()[1], second);
    EXPECT_EQ(boat->CurHuman(), 20);
}

TEST(BoatModel, AHoldWithoutRoomIsFullAndNeverDividesByZero)
{
    SeaGame game;
    auto hulk = std::make_shared<BoatData>(2);
    EXPECT_TRUE(hulk->IsFillBoat());
    // This boat's hold has no capacity, so used over capacity would be 0 / 0; it is reported as
    // 100 per cent full instead. Below, 2 units in a hold of 5 give 40.
    EXPECT_FLOAT_EQ(hulk->GetFillCap(), 100);
    auto boat = std::make_shared<BoatData>(1);
    boat->AddGoods(Goods(1, 2, 10));
    EXPECT_FLOAT_EQ(boat->GetFillCap(), 40);
    EXPECT_FALSE(boat->IsFillBoat());
}
