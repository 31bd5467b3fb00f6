/*
 * Drives single lands through their life: exploration and bribes open products, buffs and fogs,
 * building starts work, settlers and prosperity grow, and a lost battle takes the work away. The
 * tests reach lands through LandLogic, alter them with the Update calls and BuildLandEvent, and
 * read back state, coins, timers or Messenger events. In most of them the Isle stands for a
 * settled land and the Cape for a hired one, which differ in the buffs that apply. Buffs, coins
 * and timers are shared by the whole game, so each test, and each pricing case, starts a new
 * SeaGame.
 */
#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Engine/Log.h"
#include "Logic/Boat/BoatLogic.h"
#include "Logic/Buff/BuffLogic.h"
#include "Logic/Land/LandLogic.h"
#include "Logic/Player/PlayerLogic.h"
#include "Logic/Time/TimeLogic.h"
#include "Support/ExploreScan.h"
#include "Support/SeaWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace Kestrola::Vexo;
using Common::LandBuildProcess;
using Logic::Buff::BuffLogic;
using Logic::Land::LandData;
using Logic::Land::LandLogic;
using Logic::Player::PlayerLogic;
using Testing::SeaGame;
using Testing::SeaWorld;

namespace {

// Looks the land up anew on each call and gives null for a land not yet known, as the far land is
// at the start.
std::shared_ptr<LandData> Land(int32_t id) { return LandLogic::GetLandDataById(id); }

// Returns a reference into the land's own list, so the land must outlive it. An unknown id fails
// the test but still returns the first product, which lets the test run on and needs a list that
// is not empty.
const Logic::Land::ProductData& Product(const LandData& land, int32_t productId)
{
    for (const auto& p : land.ProductList())
        if (p.ProductId() == productId)
            return p;
    ADD_FAILURE() << "no product " << productId;
    return land.ProductList().front();
}

} // namespace

TEST(LandState, ProductsAndLocalBuffsUnlockAtTheirThresholdsAndStayUnlocked)
{
    SeaGame game;
    auto isle = Land(SeaGame::kIsle);
    // IsLock reads the other way round from what one might expect: it is true once the product is
    // on offer. Product 2 answers false until exploration reaches 4 and true from then on.
    EXPECT_TRUE(Product(*isle, 1).IsLock()) << "no thresholds: offered from the start";
    EXPECT_FALSE(Product(*isle, 2).IsLock());
    EXPECT_TRUE(isle->hasUnlockProduct());
    EXPECT_FALSE(Land(SeaGame::kHome)->hasUnlockProduct());
    isle->UpdateExplore(3);
    EXPECT_FALSE(Product(*isle, 2).IsLock());
    isle->UpdateExplore(1);
    EXPECT_TRUE(Product(*isle, 2).IsLock());
    ASSERT_EQ(isle->BuffList().size(), 1u);
    EXPECT_FALSE(isle->BuffList()[0].IsUnlock());
    // Exploration is now 3 + 1 + 2 = 6, the threshold of the Isle's own buff.
    isle->UpdateExplore(2);
    ASSERT_TRUE(isle->BuffList()[0].IsUnlock());
    EXPECT_EQ(isle->BuffList()[0].CurBuffData()->BuffValue(), 10);
    EXPECT_EQ(BuffLogic::GetBuffData(34), nullptr) << "a land's own buff is not the player's";

    auto cape = Land(SeaGame::kCape);
    EXPECT_FALSE(Product(*cape, 3).IsLock());
    cape->UpdateBribery(25);
    EXPECT_TRUE(Product(*cape, 3).IsLock());
}

TEST(LandState, WantingExplorationIsKeptAsProductsAndFogsOpenAndEachChangeIsTold)
{
    SeaGame game;
    LandLogic::CheckUnlockFog();
    std::vector<int32_t> told;
    // The same listener object is kept for RemoveListener at the end, with the local vector as its
    // token.
    const auto listener = Common::Callback<int32_t>::WithToken(&told, [&told](int32_t landId) { told.push_back(landId); });
    Common::Messenger<int32_t>::AddListener(Common::MessengerEventDef::LAND_EXPLORE_STATE, listener);
    enum class Act { Explore, Bribe };
    // The Isle: settlement at 2, silk at 4, fogs at 20 and 30. The Cape: ore for bribes 25.
    const struct {
        // Amounts add up over the steps, so the Isle passes 3, 4, 20, 29, 30 and 40. A step is
        // told only if it changes wants or offers. At 30 the Isle's last fog opens and wants turns
        // false, while going on to 40 changes nothing. On the Cape the bribe turns offers true,
        // and the later exploration turns wants false.
        int32_t land;
        Act act;
        uint64_t amount;
        bool wants;
        bool offers;
        bool isTold;
    } steps[] = {
        {SeaGame::kIsle, Act::Explore, 3, true, true, false},  {SeaGame::kIsle, Act::Explore, 1, true, true, false},
        {SeaGame::kIsle, Act::Explore, 16, true, true, false}, {SeaGame::kIsle, Act::Explore, 9, true, true, false},
        {SeaGame::kIsle, Act::Explore, 1, false, true, true},  {SeaGame::kIsle, Act::Explore, 10, false, true, false},
        {SeaGame::kCape, Act::Bribe, 25, true, true, true},    {SeaGame::kCape, Act::Explore, 2, false, true, true},
    };
    for (const auto& step : steps) {
        auto land = Land(step.land);
        ASSERT_TRUE(land);
        told.clear();
        if (step.act == Act::Explore)
            land->UpdateExplore(step.amount);
        else
            land->UpdateBribery(step.amount);
        const std::string at = std::to_string(step.land) + " at " + std::to_string(land->Explore());
        EXPECT_EQ(land->WantsExplore(), step.wants) << at;
        EXPECT_EQ(land->WantsExplore(), Testing::WantsExploreByScan(*land)) << at;
        EXPECT_EQ(land->hasUnlockProduct(), step.offers) << at;
        EXPECT_EQ(told, step.isTold ? std::vector<int32_t>{step.land} : std::vector<int32_t>{}) << at;
        // Lands the step did not touch are compared with a full scan too, because a fog lifted
        // from one land can make another land known.
        for (const auto& known : LandLogic::AllLandData())
            EXPECT_EQ(known->WantsExplore(), Testing::WantsExploreByScan(*known)) << known->CurLandId() << " after " << at;
    }
    EXPECT_TRUE(Land(SeaGame::kFar)) << "the fogs lifted opened the far land";
    Common::Messenger<int32_t>::RemoveListener(Common::MessengerEventDef::LAND_EXPLORE_STATE, listener);
}

TEST(LandState, SettlersStayOnlyWhereThePlayerWorks)
{
    SeaGame game;
    // The buff is in place from the start, so the zeros below come from the land having no work
    // and not from a missing buff.
    BuffLogic::AddBuff(9, 50);
    auto isle = Land(SeaGame::kIsle);
    isle->UpdateHuman(10);
    isle->UpdateProsperity(10);
    EXPECT_EQ(isle->Human(), 0u);
    EXPECT_EQ(isle->Prosperity(), 0u);
    isle->UpdateExplore(2);
    ASSERT_TRUE(isle->BuildLandEvent());
    // Ten arrivals grow to 15 with the 50 percent buff. Prosperity is 2 for each of the original
    // ten, giving 20; counted after the buff it would be 30.
    isle->UpdateHuman(10);
    EXPECT_EQ(isle->Human(), 15u) << "the population buff acts on the settlers";
    EXPECT_EQ(isle->Prosperity(), 20u) << "prosperity per settler as they came";

    // A hired land's prosperity takes the hire buff, not the settlement one.
    BuffLogic::AddBuff(10, 300);
    BuffLogic::AddBuff(16, 100);
    auto cape = Land(SeaGame::kCape);
    cape->UpdateExplore(2);
    ASSERT_TRUE(cape->BuildLandEvent());
    // Buff 16 doubles the 10 to 20. Had buff 10 been used, its 300 percent would have made it 40.
    cape->UpdateProsperity(10);
    EXPECT_EQ(cape->Prosperity(), 20u);
    cape->UpdateHuman(10);
    EXPECT_EQ(cape->Human(), 15u);
    EXPECT_EQ(cape->Prosperity(), 20u) << "settlers bring prosperity only to a settlement";
}

TEST(LandState, AmountsStopAtTheirMaximum)
{
    SeaGame game;
    auto isle = Land(SeaGame::kIsle);
    isle->UpdateExplore(UINT64_MAX - 1);
    // The sum passes the maximum by 4. Plain unsigned addition would wrap round to 3, so the
    // amount has to be held at the top.
    isle->UpdateExplore(5);
    isle->UpdateBribery(UINT64_MAX);
    isle->UpdateBribery(UINT64_MAX);
    EXPECT_EQ(isle->Explore(), UINT64_MAX);
    EXPECT_EQ(isle->Bribery(), UINT64_MAX);
    ASSERT_TRUE(isle->BuildLandEvent());
    BuffLogic::AddBuff(9, 100);
    // The doubled arrivals alone exceed the range: 2 x (2^63 + 9) would wrap to 18. The first call
    // thus tests the limit inside the buff calculation, and the second tests adding to an amount
    // that is already full.
    isle->UpdateHuman(UINT64_MAX / 2 + 10);
    isle->UpdateHuman(UINT64_MAX / 2 + 10);
    EXPECT_EQ(isle->Human(), UINT64_MAX);
    EXPECT_EQ(isle->Prosperity(), UINT64_MAX);
}

TEST(LandState, BuildProcessFollowsExplorationAndWork)
{
    SeaGame game;
    std::vector<int32_t> changes;
    Common::Callback<int32_t> onChange = [&changes](int32_t land) { changes.push_back(land); };
    Common::Messenger<int32_t>::AddListener(Common::MessengerEventDef::LAND_CHANGE_BUILDPROCESS, onChange);
    std::vector<int32_t> flags;
    Common::Callback<std::shared_ptr<Logic::Player::RoleData>, int32_t> onFlag =
        [&flags](std::shared_ptr<Logic::Player::RoleData> role, int32_t land) {
            // The event carries a role and a land, and a null role stands for the player.
            EXPECT_EQ(role, nullptr) << "the player's own flag";
            flags.push_back(land);
        };
    Common::Messenger<std::shared_ptr<Logic::Player::RoleData>, int32_t>::AddListener(
        Common::MessengerEventDef::LAND_REGIME_FLAG, onFlag);

    auto isle = Land(SeaGame::kIsle);
    EXPECT_EQ(isle->CurLandBuildProcess(), LandBuildProcess::None);
    isle->UpdateExplore(1);
    EXPECT_EQ(isle->CurLandBuildProcess(), LandBuildProcess::None);
    isle->UpdateExplore(1);
    EXPECT_EQ(isle->CurLandBuildProcess(), LandBuildProcess::Settlement);
    ASSERT_TRUE(isle->BuildLandEvent());
    EXPECT_EQ(isle->CurLandBuildProcess(), LandBuildProcess::Work);
    EXPECT_EQ(flags, (std::vector<int32_t>{SeaGame::kIsle}));
    // The refused build below must not take a timer either, so the count is compared as well as
    // the return value.
    const size_t timers = Logic::Time::TimeLogic::TimersInUse();
    EXPECT_FALSE(isle->BuildLandEvent()) << "work already runs: no second one";
    EXPECT_EQ(Logic::Time::TimeLogic::TimersInUse(), timers);
    EXPECT_FALSE(Land(SeaGame::kHome)->BuildLandEvent()) << "a country's home cannot be taken";
    EXPECT_EQ(Land(SeaGame::kHome)->CurBuildData(), nullptr);

    // Hiring puts up no flag.
    auto cape = Land(SeaGame::kCape);
    ASSERT_TRUE(cape->BuildLandEvent());
    EXPECT_EQ(flags.size(), 1u);

    // A lost battle drops the work and its people; exploration and unlocks stay.
    game.Seconds(2);
    // Makes sure there are settlers to lose; otherwise the zeros after the defeat would prove
    // nothing.
    ASSERT_GT(isle->Human(), 0u);
    const size_t timersBeforeLoss = Logic::Time::TimeLogic::TimersInUse();
    isle->FightFail();
    EXPECT_EQ(isle->CurBuildData(), nullptr);
    EXPECT_EQ(isle->Human(), 0u);
    EXPECT_EQ(isle->Prosperity(), 0u);
    EXPECT_EQ(isle->Explore(), 2u);
    // The process falls back to Settlement and not to None, because exploration is still at the 2
    // that opened it. The land can be built on again without exploring anew.
    EXPECT_EQ(isle->CurLandBuildProcess(), LandBuildProcess::Settlement);
    EXPECT_EQ(Logic::Time::TimeLogic::TimersInUse(), timersBeforeLoss - 1) << "its monthly timer went back";
    // One entry for each real change: the Isle reaching 2, the Isle built on, the Cape hired, and
    // the Isle lost. The refused builds and the first exploration step leave no entry.
    EXPECT_EQ(changes, (std::vector<int32_t>{SeaGame::kIsle, SeaGame::kIsle, SeaGame::kCape, SeaGame::kIsle}));
    Common::Messenger<int32_t>::RemoveListener(Common::MessengerEventDef::LAND_CHANGE_BUILDPROCESS, onChange);
    Common::Messenger<std::shared_ptr<Logic::Player::RoleData>, int32_t>::RemoveListener(
        Common::MessengerEventDef::LAND_REGIME_FLAG, onFlag);
}

TEST(LandState, PayingAndRefundingHappenOnlyWhenTheWorkCanTakeIt)
{
    SeaGame game;
    auto home = Land(SeaGame::kHome);
    EXPECT_FALSE(home->OnAddTaskEvent()) << "no work on the land";
    EXPECT_EQ(PlayerLogic::CurCoin(), 1000u);
    auto isle = Land(SeaGame::kIsle);
    ASSERT_TRUE(isle->BuildLandEvent());
    // Cancelling with an empty queue must pay nothing back, or coins could be gained without ever
    // having paid. The same is tried again below once the single task has been cancelled.
    EXPECT_FALSE(isle->OnCancelTaskEvent()) << "nothing queued: nothing refunded";
    EXPECT_EQ(PlayerLogic::CurCoin(), 1000u);
    EXPECT_TRUE(isle->OnAddTaskEvent());
    EXPECT_EQ(PlayerLogic::CurCoin(), 900u);
    EXPECT_EQ(isle->CurBuildData()->TaskNum(), 1);
    EXPECT_TRUE(isle->OnCancelTaskEvent());
    EXPECT_EQ(PlayerLogic::CurCoin(), 1000u);
    EXPECT_EQ(isle->CurBuildData()->TaskNum(), 0);
    EXPECT_FALSE(isle->OnCancelTaskEvent());
    EXPECT_EQ(PlayerLogic::CurCoin(), 1000u);

    // Leaves 1000 - 950 = 50 coins, less than the 100 a task costs. The failed attempt may change
    // neither the coins nor the number of tasks.
    ASSERT_TRUE(PlayerLogic::OnReduceCoinEvent(950));
    EXPECT_FALSE(isle->OnAddTaskEvent()) << "50 coins do not pay 100";
    EXPECT_EQ(PlayerLogic::CurCoin(), 50u);
    EXPECT_EQ(isle->CurBuildData()->TaskNum(), 0);
}

TEST(LandState, PriceAndQuantityWithBuffs)
{
    struct Case {
        const char* what;
        std::vector<std::pair<int32_t, int32_t>> buffs; // player's buff id and value
        uint64_t explore;                               // 6 unlocks the Isle's own price buff
        int32_t land;
        int32_t product;
        float price;
        int32_t num;
    };
    // Values are percentages, summed before they are applied: 50 + 20 + 10 makes 80 percent, so 10
    // becomes 18 and not the 19.8 of multiplying one after another. Quantities drop their
    // fraction: 3 with 50 percent is 4.5 and counts as 4. On the Cape only the hire buffs act, so
    // 7 becomes 14 and 4 becomes 5 although settlement buffs are set too.
    const Case cases[] = {
        {"no buff", {}, 0, SeaGame::kIsle, 1, 10, 3},
        {"quality of the kind", {{51, 50}}, 0, SeaGame::kIsle, 1, 15, 3},
        {"quality of another kind", {{51, 50}}, 0, SeaGame::kIsle, 2, 30, 2},
        {"price on settled lands", {{13, 20}}, 0, SeaGame::kIsle, 1, 12, 3},
        {"the land's own buff", {}, 6, SeaGame::kIsle, 1, 11, 3},
        {"all of them add up", {{51, 50}, {13, 20}}, 6, SeaGame::kIsle, 1, 18, 3},
        {"hire price not on settlements", {{18, 100}}, 0, SeaGame::kIsle, 1, 10, 3},
        {"hire price on a hired land", {{18, 100}, {13, 50}}, 0, SeaGame::kCape, 3, 14, 4},
        {"output of the kind", {{50, 100}}, 0, SeaGame::kIsle, 1, 10, 6},
        {"quantity on settled lands, truncated", {{12, 50}}, 0, SeaGame::kIsle, 1, 10, 4},
        {"hire quantity on a hired land", {{17, 25}, {12, 100}}, 0, SeaGame::kCape, 3, 7, 5},
    };
    for (const Case& c : cases) {
        // A new game for each case keeps the buffs and exploration of one case out of the next.
        SeaGame game;
        for (const auto& [id, value] : c.buffs)
            BuffLogic::AddBuff(id, value);
        auto land = Land(c.land);
        land->UpdateExplore(c.explore);
        EXPECT_FLOAT_EQ(land->CaculationPrice(Product(*land, c.product)), c.price) << c.what;
        EXPECT_EQ(land->CaculationNum(Product(*land, c.product)), c.num) << c.what;
    }
}

// The hired land's yield line is written at every count, the buff at 0 included.
TEST(LandState, HireQuantityBuffIsLogged)
{
    SeaGame game;
    auto cape = Land(SeaGame::kCape);
    // One capture serves both checks. The two lines differ only in the value at their end, 0
    // before the buff is added and 25 after.
    Engine::LogCapture log;
    cape->CaculationNum(Product(*cape, 3));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Debug, "HireNumIncrease租界特产产量提升Buff 物产类型=2buff值0"));
    BuffLogic::AddBuff(17, 25);
    cape->CaculationNum(Product(*cape, 3));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Debug, "HireNumIncrease租界特产产量提升Buff 物产类型=2buff值25"));
}

TEST(LandState, TheLandsOwnKindBuffCountsForThatKindOnly)
{
    SeaWorld world = SeaWorld::Default();
    world.LandJson(SeaGame::kIsle)["BuffList"].push_back({{"BuffId", 52}, {"Value", 40}, {"SearchParam", 0},
                                                          {"ProsperityParam", 0}, {"BriberyParam", 0},
                                                          {"Describe", "spices +40%"}});
    SeaGame game(world);
    auto isle = Land(SeaGame::kIsle);
    // Exploration 4 opens silk but stays below the 6 of the Isle's own price buff, so the added 40
    // percent acts alone: 10 becomes 14.
    isle->UpdateExplore(4);
    EXPECT_FLOAT_EQ(isle->CaculationPrice(Product(*isle, 1)), 14) << "pepper is a spice";
    EXPECT_FLOAT_EQ(isle->CaculationPrice(Product(*isle, 2)), 30) << "silk is not";
}

TEST(LandState, TradeGoodsComeFromWhatTheLandStillOffersTheBoat)
{
    SeaGame game;
    using Logic::Boat::GoodsData;
    using Common::GoodsType;
    auto isle = Land(SeaGame::kIsle);
    isle->UpdateExplore(4);
    Logic::Boat::BoatData::Cargo cargo;
    // Three pepper is exactly what the Isle offers of it, so this boat can take no more.
    cargo.push_back(std::make_shared<GoodsData>(GoodsType::Product, 1, 10.0f, 3));
    // The id 2 is also silk's id. Only the goods type tells them apart, and if the type were
    // ignored, these five would use up silk's limit of 2.
    cargo.push_back(std::make_shared<GoodsData>(GoodsType::Cannon, 2, 50.0f, 5)); // no product of the land
    // The pick is random, so it is repeated to show that pepper never turns up. The cargo is not
    // added to between draws, and each draw offers a single unit.
    for (int i = 0; i < 10; ++i) {
        auto goods = isle->RandomGoods(cargo);
        ASSERT_NE(goods, nullptr);
        EXPECT_EQ(goods->GoodsId(), 2) << "pepper is at its limit, silk is not";
        EXPECT_EQ(goods->CurNum(), 1);
        EXPECT_FLOAT_EQ(goods->Price(), 30);
        EXPECT_EQ(goods->EGoodsType(), GoodsType::Product);
    }
    // Two silk reach the limit of 2, and with pepper already full nothing remains to be picked.
    cargo.push_back(std::make_shared<GoodsData>(GoodsType::Product, 2, 30.0f, 2));
    EXPECT_EQ(isle->RandomGoods(cargo), nullptr) << "the land offers this boat nothing more";

    Engine::LogCapture log;
    EXPECT_EQ(Land(SeaGame::kHome)->RandomGoods({}), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "LandData RandomGoods product is null"));
}

TEST(LandState, ExpensiveBuffTakesTheFirstOfTheDearestProducts)
{
    SeaWorld world = SeaWorld::Default();
    world.tables["product"][1]["Price"] = 10; // silk as dear as pepper
    world.tables["product"].push_back({{"ProductId", 4}, {"Name", "Salt"}, {"ProductType", "Food"}, {"Price", 5}});
    world.LandJson(SeaGame::kIsle)["ProductList"].push_back(
        {{"ProductId", 4}, {"ProductNum", 9}, {"SearchParam", 0}, {"ProsperityParam", 0}, {"BriberyParam", 0}});
    SeaGame game(world);
    // With this buff the choice is no longer random but goes to the dearest product. Pepper and
    // silk tie at 10 and Salt costs 5, so the first in the list, pepper, must come out each time.
    BuffLogic::AddBuff(3, 1);
    auto isle = Land(SeaGame::kIsle);
    // Silk is not on offer below 4, and without it there would be no tie to decide.
    isle->UpdateExplore(4);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(isle->RandomGoods({})->GoodsId(), 1);
}

TEST(LandState, DefenceCountsPeopleAndTheFreeBoatsLyingThere)
{
    SeaGame game;
    auto home = Land(SeaGame::kHome);
    // The caravel: durability 300 weighted 0.5; no fire.
    EXPECT_EQ(home->CalculateTotalFight(), 150u);
    // Blood takes the caravel's full durability of 300, where the fight value above took half of
    // it.
    EXPECT_EQ(home->CalculateTotalBlood(), 300u);
    EXPECT_EQ(home->CalculateCurBlood(), 300u);
    EXPECT_TRUE(home->CheckLandEventByState(Common::BoatState::Free));
    // Only a free boat lies at home, so asking for boats in another state finds none.
    EXPECT_FALSE(home->CheckLandEventByState(Common::BoatState::Trade));
    EXPECT_FALSE(home->CheckLandEventByState(Common::BoatState::Fight));
    auto isle = Land(SeaGame::kIsle);
    ASSERT_TRUE(isle->BuildLandEvent());
    game.Seconds(1); // 10 settlers, 20 prosperity: 10 x 1 + 20 x 2
    EXPECT_EQ(isle->CalculateTotalFight(), 50u);
    EXPECT_EQ(isle->CalculateTotalBlood(), 50u);
    EXPECT_EQ(Logic::Land::LandData::GetRepairValue(), 98);
}
