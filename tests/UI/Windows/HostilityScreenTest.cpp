/*
 * Takes the list of forces at a land, the ship window opened from it and the battle adverts
 * through their screens. The list starts a battle when the player has free boats at the land,
 * refuses with a tip when there are none, and is barred while the force already fights. The ship
 * window sets both sides' boats and blood next to each other and offers adverts while a battle
 * runs. Tests change the game's data first and then broadcast the end of a battle, as the open
 * windows read that data when the message arrives. The last ones use a Java part reporting from
 * its own thread, whose reports take effect on a later frame.
 */
#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Engine/Log.h"
#include "Logic/Boat/BoatData.h"
#include "Logic/Boat/BoatLogic.h"
#include "Logic/Boat/GoodsData.h"
#include "Logic/Fight/FightLogic.h"
#include "Logic/Player/PlayerLogic.h"
#include "Support/FakeJavaPart.h"
#include "Support/GameScreens.h"
#include "Support/ScreenBattles.h"
#include "ThirdTool/SDKMain.h"
#include "Toolkit/Loader.h"
#include "Toolkit/ProgressBar.h"
#include "UI/Ship/UI_Boat_DetailWindow.h"
#include "UI/UIWindows.h"

#include <gtest/gtest.h>

#include <string>

using namespace Kestrola::Vexo;
using Common::AdType;
using Logic::Fight::FightLogic;
using Logic::Player::PlayerLogic;
using Testing::kSulphurReef;

namespace {

struct HostilityScreenTest : ::testing::Test {
    void SetUp() override
    {
        game.StartGame();
        // The land is settled before its natives are looked up. The assertion below matters
        // because the tests use natives unchecked; a fatal failure in SetUp keeps the test body
        // from running.
        land = Testing::SettledLand(kSulphurReef);
        natives = Logic::Player::AboriginalLogic::GetRegimeLandData(kSulphurReef);
        ASSERT_NE(natives, nullptr);
    }
    void OpenList()
    {
        // The list is reached through the land's detail window, as a player would reach it, and so
        // the force entries are built from the state at this moment. Boats and battles have to be
        // set up before the call.
        UI::UIWindows::ShowLandDetailWindow(land);
        game.Click("LandDetailWindow.fightBtn");
    }
    // Two boats of the starting fleet lie at the land, as after a voyage there.
    void BoatsAtTheLand()
    {
        const auto& fleet = Logic::Boat::BoatLogic::CurAllBoatDataList();
        // Guards the indexing below, but a failure leaves just this helper and the calling test
        // goes on.
        ASSERT_GE(fleet.size(), 2u);
        for (size_t i = 0; i < 2; ++i)
            fleet[i]->SetDelongLandId(kSulphurReef);
    }
    // Gives the url of the item a cell loads. A cell that is there but loads nothing gives an
    // empty string, while a missing cell gives a text of its own, so the two cannot be mixed up in
    // a failed comparison.
    std::string CellItem(int cell)
    {
        auto loader = std::dynamic_pointer_cast<Toolkit::Loader>(
            game.scope.Driver().Find("ShipWindow.boatDatailList.cell" + std::to_string(cell) + ".shipLoader"));
        return loader ? loader->Url() : "<no cell>";
    }
    // Null when there is no such object or it is not a progress bar. The callers use the result
    // directly, so the ship window must be showing.
    std::shared_ptr<Toolkit::ProgressBar> Bar(const char* name)
    {
        return std::dynamic_pointer_cast<Toolkit::ProgressBar>(game.scope.Driver().Find(std::string("ShipWindow.") + name));
    }

    Testing::GameScreens game;
    std::shared_ptr<Logic::Land::LandData> land;
    std::shared_ptr<Logic::Player::AboriginalData> natives;
};

} // namespace

TEST_F(HostilityScreenTest, TheListsBattleButtonLaunchesABattleThePlayerBegan)
{
    BoatsAtTheLand();
    OpenList();
    // Path of the first force's entry; the parts of the entry are found by adding their names to
    // it.
    const std::string force = "HostilityListWindow.hostilityList.force1.";
    EXPECT_EQ(game.Text(force + "cityState"), "聚落：硫磺土寨");
    EXPECT_EQ(game.Text(force + "hostility"), "敌意：0");
    EXPECT_EQ(game.Page("HostilityListWindow.hostilityList.force1", "hostilityCtrl"), 0);
    EXPECT_TRUE(game.CanClick(force + "battleBtn"));
    game.Click(force + "battleBtn");
    EXPECT_FALSE(game.Showing("HostilityListWindow"));
    auto fight = FightLogic::GetFightLandData(kSulphurReef);
    ASSERT_NE(fight, nullptr);
    // A battle begun by the player is marked as not automatic, unlike one the natives start.
    EXPECT_FALSE(fight->IsAuto());
    EXPECT_EQ(game.Text("FightTipWindow.title"), "硫磺礁之战");
}

// Only free boats lying at the land fight on the player's side, and only fire takes the
// rival's blood: without a boat there the battle is refused with a tip saying why; with
// boats but no cannon aboard it may start, and the list says beforehand it cannot be won.
struct BattleButtonCase {
    // Also becomes the test's name through the generator below, so it must be unique and made of
    // letters and digits.
    const char* what;
    int boatsThere;
    // Loaded on the first boat alone, so it needs boatsThere to be at least 1 to mean anything.
    int cannons;
    const char* note;
    // Whether the press is accepted. It decides four things at once: the graying, the battle's
    // existence, the closing of the list and the tip.
    bool starts;
};

// Adds the case to the fixture, so each row gets a newly started game and no boats or goods carry
// over from the row before.
class HostilityBattleButtonTest : public HostilityScreenTest, public ::testing::WithParamInterface<BattleButtonCase> {};

TEST_P(HostilityBattleButtonTest, TellsWhatThePlayersSideWouldBe)
{
    const auto& c = GetParam();
    const std::string force = "HostilityListWindow.hostilityList.force1.";
    const auto& fleet = Logic::Boat::BoatLogic::CurAllBoatDataList();
    ASSERT_GE(fleet.size(), static_cast<size_t>(c.boatsThere));
    // Unlike BoatsAtTheLand, places as many boats as the case asks for, including none, in which
    // case the fleet stays where the start of the game put it.
    for (int i = 0; i < c.boatsThere; ++i)
        fleet[static_cast<size_t>(i)]->SetDelongLandId(kSulphurReef);
    if (c.cannons > 0)
        fleet[0]->AddGoods(std::make_shared<Logic::Boat::GoodsData>(Common::GoodsType::Cannon, 1, 50.0f, c.cannons));
    OpenList();
    EXPECT_EQ(game.Text(force + "battleNote"), c.note);
    EXPECT_EQ(game.scope.Driver().Find(force + "battleBtn")->Grayed(), !c.starts) << "looks grayed when refused";
    // Grayed in looks alone. The button must still take the press, since the press is what brings
    // up the tip with the reason.
    ASSERT_TRUE(game.CanClick(force + "battleBtn")) << "a refused press still answers";
    game.Click(force + "battleBtn");
    EXPECT_EQ(FightLogic::GetFightLandData(kSulphurReef) != nullptr, c.starts);
    // The list closes when the battle starts and stays open on a refusal. With two boats and no
    // cannon starts is true, so the warning note must not hold the battle back.
    EXPECT_EQ(game.Showing("HostilityListWindow"), !c.starts);
    if (!c.starts) {
        EXPECT_EQ(game.Text("FadeWindow.tips"), "此地没有我方空闲船只，无法发起进攻（航行、贸易或探索中的船不参战）");
    }
}

INSTANTIATE_TEST_SUITE_P(Sides, HostilityBattleButtonTest,
                         ::testing::Values(BattleButtonCase{"NoBoatThere", 0, 0, "此地无我方空闲船只", false},
                                           BattleButtonCase{"BoatsWithoutCannons", 2, 0, "我方船只没有火炮，此战无法取胜", true},
                                           BattleButtonCase{"AnArmedBoat", 2, 2, "", true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(HostilityScreenTest, NoBattleStartsFromTheListWhileAForceOfTheLandFights)
{
    // The natives' battle is under way once its announcement is confirmed, so the list is opened
    // on a force that is already fighting.
    Testing::NativesAttack(kSulphurReef);
    game.Click("FightTipWindow.confirmBtn");
    OpenList();
    EXPECT_EQ(game.Page("HostilityListWindow.hostilityList.force1", "hostilityCtrl"), 1);
    EXPECT_TRUE(game.Showing("HostilityListWindow.hostilityList.force1.fighting"));
    // Kept to compare with the battle after the press: the same object proves that none was
    // started in its place.
    auto fight = FightLogic::GetFightLandData(kSulphurReef);
    // Here the button really takes no touches, in contrast to the refusal for want of boats, where
    // it is grayed but still answers.
    EXPECT_FALSE(game.CanClick("HostilityListWindow.hostilityList.force1.battleBtn")) << "grayed while the force fights";
    // Pressed anyway, as a touch on a grayed button would be delivered: nothing starts.
    Toolkit::Event press;
    // Emitting on the object goes round the driver's check of whether it can be clicked, so the
    // handler itself has to turn the press down.
    game.scope.Driver().Find("HostilityListWindow.hostilityList.force1.battleBtn")->Emit(press);
    EXPECT_TRUE(game.Showing("HostilityListWindow")) << "the button does nothing";
    EXPECT_FALSE(game.Showing("FightTipWindow"));
    EXPECT_EQ(FightLogic::GetFightLandData(kSulphurReef), fight);
    EXPECT_TRUE(fight->IsAuto());
}

TEST_F(HostilityScreenTest, LookingOverAForceShowsBothSidesBoatsAndWithoutABattleTheirComputedBlood)
{
    // Two boats against the rival's one give sides of unequal length, which the cell checks below
    // rely on.
    BoatsAtTheLand();
    OpenList();
    Engine::LogCapture log;
    game.Click("HostilityListWindow.hostilityList.force1.lookOverBtn");
    ASSERT_TRUE(game.Showing("ShipWindow"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "2  敌人船只数量：1"));
    EXPECT_EQ(game.Text("ShipWindow.name"), "硫磺礁");
    // The sides take turns: odd cells are the player's, even cells the rival's. With two boats
    // against one, cells 1 and 3 hold the player's, cell 2 the rival's, and cell 4 exists but
    // stays empty.
    EXPECT_EQ(CellItem(1), "ui://package_game/ShipDetailItem");
    EXPECT_EQ(CellItem(2), "ui://package_game/ShipEnemyDetailItem");
    EXPECT_EQ(CellItem(3), "ui://package_game/ShipDetailItem");
    EXPECT_EQ(CellItem(4), "") << "the rival has no second boat";
    EXPECT_FALSE(game.Showing("ShipWindow.AdPage.AddAttributeBtn")) << "no adverts outside a battle";
    EXPECT_FALSE(game.Showing("ShipWindow.AddAttributeBtn"));
    // The maximum is held to at least 1, so a side with no blood at all does not give the bar an
    // empty range.
    EXPECT_EQ(Bar("bloodProgress")->Max(), static_cast<float>(std::max<uint64_t>(land->CalculateTotalBlood(), 1)));
    EXPECT_EQ(Bar("enemyBloodProgress")->Max(), static_cast<float>(natives->CalculateTotalBlood()));
    EXPECT_EQ(Bar("enemyBloodProgress")->Value(), static_cast<float>(natives->CalculateCurBlood()));
    // The cells' contents appear some frames after the window does, so the figures inside them are
    // read after this wait.
    game.Frames(30);
    EXPECT_TRUE(game.Showing("ShipWindow.boatDatailList.cell2.shipLoader")) << "revealed after the show";
    EXPECT_TRUE(game.Showing("HostilityListWindow")) << "the list stays under it";
    EXPECT_EQ(game.Text("ShipWindow.boatDatailList.cell2.shipLoader.ShipEnemyDetailItem.fire"),
              std::to_string(natives->BoatDatas().front()->GetBoatFireValue()));

    game.Click("ShipWindow.boatDatailList.cell2.shipLoader.ShipEnemyDetailItem.detailsBtn");
    // The cast checks the window's class as well as its name, and IsEnemyBoat then shows that the
    // detail window was told which side the boat is on.
    auto detail = std::dynamic_pointer_cast<UI::Ship::UI_Boat_DetailWindow>(game.scope.Driver().Find("SingleBoatDetailWindow"));
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->IsShowing());
    EXPECT_TRUE(detail->IsEnemyBoat()) << "a rival's boat";
}

TEST_F(HostilityScreenTest, ABattleAdvertWatchedInTheShipWindowIsPaidOnceToTheBattle)
{
    BoatsAtTheLand();
    // The adverts are tied to a running battle, so one is started and its announcement closed
    // before the ship window opens.
    Testing::NativesAttack(kSulphurReef);
    game.Click("FightTipWindow.confirmBtn");
    UI::UIWindows::ShowShipInfoWindow(natives);
    ASSERT_TRUE(game.Showing("ShipWindow.AddAttributeBtn"));
    EXPECT_EQ(game.Text("ShipWindow.AddAttributeBtn.frequency"), "剩余3/3次");
    EXPECT_EQ(game.Text("ShipWindow.AddBloodBtn.frequency"), "剩余3/3次");
    // Hidden before the advert and shown after it, so the later check cannot pass on an effect
    // that was there all along.
    EXPECT_FALSE(game.Showing("ShipWindow.AddAttributeBtn.effectNode"));

    game.Click("ShipWindow.AddAttributeBtn");
    ASSERT_TRUE(game.Showing("AdWindow"));
    EXPECT_EQ(game.Text("AdWindow.content"), "观看影像，本场战斗我方火力+50%，耐久+30%");
    EXPECT_EQ(game.Text("AdWindow.AdBtn.title"), "剩余3/3次");
    game.Click("AdWindow.AdBtn");
    EXPECT_FALSE(game.Showing("AdWindow")) << "without a Java part the advert counts as watched";
    EXPECT_TRUE(game.Showing("ShipWindow"));
    // The count goes from 3 to 2 and the land's battle gains 50, the same figure that the button's
    // title then shows. The ship window has to refresh these labels while it stays open.
    EXPECT_EQ(PlayerLogic::CurAddFightNum(), 2);
    EXPECT_EQ(FightLogic::AdRewardBuffValue(AdType::AddAttribute, kSulphurReef), 50);
    EXPECT_EQ(game.Text("ShipWindow.AddAttributeBtn.frequency"), "剩余2/3次");
    EXPECT_EQ(game.Text("ShipWindow.AddAttributeBtn.title"), "已提升50%");
    EXPECT_TRUE(game.Showing("ShipWindow.AddAttributeBtn.effectNode"));

    game.Click("ShipWindow.AddBloodBtn");
    game.Click("AdWindow.AdBtn");
    // Blood adverts have a count of their own, which the attribute advert above left at 3.
    EXPECT_EQ(PlayerLogic::CurBloodNum(), 2);
    EXPECT_FALSE(game.Showing("ShipWindow.AddBloodBtn.effectNode")) << "the blood button's is never shown";
}

TEST_F(HostilityScreenTest, AForceGoneWhileItsWindowsAreOpenLeavesTheListAndClosesItsShips)
{
    OpenList();
    game.Click("HostilityListWindow.hostilityList.force1.lookOverBtn");
    // Both windows must be open before the force goes, since the two react differently: the ship
    // window closes, while the list stays and drops the entry.
    ASSERT_TRUE(game.Showing("ShipWindow"));
    // Beaten: the natives leave the land and the battle says the rival was dealt with.
    Logic::Player::AboriginalLogic::RemoveAboriginalData(kSulphurReef);
    // Sent after the natives are removed, because the windows look the force up again when they
    // hear it and must no longer find it.
    Common::Messenger<int32_t>::Broadcast(Common::MessengerEventDef::LAND_FIGHT_FINISH, kSulphurReef);
    EXPECT_FALSE(game.Showing("ShipWindow"));
    EXPECT_TRUE(game.Showing("HostilityListWindow"));
    EXPECT_EQ(game.scope.Driver().Find("HostilityListWindow.hostilityList.force1"), nullptr);
}

namespace {

// The counterpart of the force that is gone: here the battle ends but the natives remain, so the
// ship window has something to show and stays open without its adverts.
TEST_F(HostilityScreenTest, ABattleOverWhileItsShipsAreShownTakesTheBattleAdvertsAway)
{
    Testing::NativesAttack(kSulphurReef);
    game.Click("FightTipWindow.confirmBtn");
    OpenList();
    game.Click("HostilityListWindow.hostilityList.force1.lookOverBtn");
    ASSERT_TRUE(game.Showing("ShipWindow.AddBloodBtn"));
    // Over, with the natives still on the land.
    Logic::Fight::FightLogic::FinitshFight(kSulphurReef);
    // The force leaves its fighting state before the broadcast too, so the windows find neither a
    // battle nor a fighting rival when they refresh.
    natives->StopFight();
    Common::Messenger<int32_t>::Broadcast(Common::MessengerEventDef::LAND_FIGHT_FINISH, kSulphurReef);
    EXPECT_TRUE(game.Showing("ShipWindow"));
    EXPECT_FALSE(game.Showing("ShipWindow.AddBloodBtn")) << "no advert is offered for a battle that is over";
    // With the battle over, the bar falls back to the blood computed from the natives' own data.
    EXPECT_EQ(Bar("enemyBloodProgress")->Value(), static_cast<float>(natives->CalculateCurBlood()));
}

// The advert link over a Java part that reports back from its own thread.
struct JavaPartScope {
    // The member java is made by its default initialiser before this body runs, so the activity
    // handed over exists.
    JavaPartScope() { ThirdTool::SDKMain::SetActivity(java); }
    ~JavaPartScope()
    {
        // Waits for the Java thread first, so that no report is still being made while the
        // activity is taken away.
        java->Join();
        ThirdTool::SDKMain::SetActivity(nullptr);
    }
    std::shared_ptr<Testing::FakeJavaPart> java = std::make_shared<Testing::FakeJavaPart>();
};

// The Java part is declared before the game, so it is set when the game is built and is cleared
// after the game has been destroyed.
struct HostilityAdvertScreenTest : ::testing::Test {
    JavaPartScope javaPart;
    Testing::GameScreens game;
};

} // namespace

TEST_F(HostilityAdvertScreenTest, AnAdvertReportedFromTheJavaThreadPaysOnTheNextFrameOnce)
{
    game.StartGame();
    auto land = Testing::SettledLand(kSulphurReef);
    auto natives = Testing::NativesAttack(kSulphurReef);
    game.Click("FightTipWindow.confirmBtn");
    UI::UIWindows::ShowShipInfoWindow(natives);
    game.Click("ShipWindow.AddSpeedBtn");
    // Appended to the script that the advert already plays, so the reward is reported twice for
    // one advert. The window must pay for the first and ignore the second.
    javaPart.java->advert.push_back([](auto& l) { l.onShowReward(); }); // a second report of the same advert
    game.Click("AdWindow.AdBtn");
    // After the join the reports have been made, though still from the other thread. The frames
    // stepped below let the game's own thread act on them.
    javaPart.java->Join();
    EXPECT_EQ(javaPart.java->calls.back(), "ShowRewardAd");
    game.Frames(2);
    EXPECT_FALSE(game.Showing("AdWindow"));
    // One payment takes the speed adverts from 3 to 2; paying both reports would leave 1.
    EXPECT_EQ(PlayerLogic::CurAddSpeedNum(), 2) << "paid once";
    EXPECT_EQ(FightLogic::AdRewardBuffValue(AdType::AddSpeed, kSulphurReef), 50);
}

TEST_F(HostilityAdvertScreenTest, AnAdvertWhoseWindowWasClosedBeforeItReportedPaysNothing)
{
    game.StartGame();
    Testing::SettledLand(kSulphurReef);
    auto natives = Testing::NativesAttack(kSulphurReef);
    game.Click("FightTipWindow.confirmBtn");
    UI::UIWindows::ShowShipInfoWindow(natives);
    game.Click("ShipWindow.AddSpeedBtn");
    // With an empty script the click starts the advert but brings no report, so the window can be
    // closed while it is still pending.
    javaPart.java->advert = {}; // the advert plays on
    game.Click("AdWindow.AdBtn");
    game.Click("AdWindow.closeBtn");
    // The full report of a watched advert comes after the close. It must find nobody to pay: the
    // count stays at 3 and the battle's speed bonus at 0.
    javaPart.java->Play(Testing::FakeJavaPart::WatchedAdvert()); // and reports when the window is gone
    javaPart.java->Join();
    game.Frames(2);
    EXPECT_EQ(PlayerLogic::CurAddSpeedNum(), 3);
    EXPECT_EQ(FightLogic::AdRewardBuffValue(AdType::AddSpeed, kSulphurReef), 0);
}
