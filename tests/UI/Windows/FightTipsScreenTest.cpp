/*
 * Follows a land battle through its tips window, which opens once when the battle is announced and
 * again with the result. The battle waits for each window: LAND_FIGHT is broadcast when the
 * announcement closes, and the outcome is applied after the result has been shown. Closing by the
 * button or by a touch outside has the same effect, and announcements that arrive while one is
 * open wait their turn. The fixture records the broadcast land ids in order.
 */
#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Logic/Fight/FightLogic.h"
#include "Logic/Time/TimeLogic.h"
#include "Support/GameScreens.h"
#include "Support/ScreenBattles.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Kestrola::Vexo;
using Logic::Fight::FightLogic;
using Logic::Time::TimeLogic;
using Testing::kLavaStrait;
using Testing::kSulphurReef;

namespace {

struct FightTipsScreenTest : ::testing::Test {
    void SetUp() override
    {
        game.StartGame();
        Common::Messenger<int32_t>::AddListener(Common::MessengerEventDef::LAND_FIGHT, m_OnFight);
    }
    // Needs the same callback object that was added, which is why it is a member. It goes before
    // the fixture's members do, so the bus is not left with a pointer to a dead vector.
    void TearDown() override { Common::Messenger<int32_t>::RemoveListener(Common::MessengerEventDef::LAND_FIGHT, m_OnFight); }
    int Page() { return game.Page("FightTipWindow", "tipsTypeCtrl"); }
    // Game time until the tips window opens again.
    void PlayUntilTips()
    {
        // Gives up after 120 steps, so a battle that does not end fails the test instead of
        // hanging it. The caller has to assert afterwards that the window is showing.
        for (int s = 0; s < 120 && !game.Showing("FightTipWindow"); ++s)
            game.Play(1);
    }

    Testing::GameScreens game;
    std::vector<int32_t> landFight;
    Common::Callback<int32_t> m_OnFight = [this](int32_t landId) { landFight.push_back(landId); };
};

} // namespace

TEST_F(FightTipsScreenTest, ABattleIsAnnouncedThenItsResultAndTheBattleGoesOnOnlyAsTheyClose)
{
    auto land = Testing::SettledLand(kSulphurReef);
    Testing::NativesAttack(kSulphurReef);
    ASSERT_TRUE(game.Showing("FightTipWindow"));
    EXPECT_EQ(game.Text("FightTipWindow.title"), "硫磺礁遇袭");
    EXPECT_EQ(game.Text("FightTipWindow.tips"), "硫磺采集者自「硫磺土寨」出兵，向我方发动袭击！");
    EXPECT_EQ(Page(), 0);
    EXPECT_EQ(TimeLogic::Clock()->PauseDepth(), 1) << "the battle waits for the player";
    game.Click("FightTipWindow.confirmBtn");
    EXPECT_FALSE(game.Showing("FightTipWindow"));
    // The id arrives after the click, so this also shows that the battle was held back while the
    // announcement was up.
    EXPECT_EQ(landFight, std::vector{kSulphurReef}) << "the battle is on";
    EXPECT_EQ(TimeLogic::Clock()->PauseDepth(), 0);

    PlayUntilTips();
    ASSERT_TRUE(game.Showing("FightTipWindow"));
    EXPECT_EQ(game.Text("FightTipWindow.title"), "硫磺礁失利") << "a settlement of no one falls at the first shot";
    EXPECT_EQ(game.Text("FightTipWindow.tips"), "我军不敌硫磺采集者，在「硫磺土寨」一带的经营毁于一旦。");
    EXPECT_EQ(Page(), 2);
    // The battle's data must outlast the fighting itself, as the result is on screen but not yet
    // acknowledged.
    ASSERT_NE(FightLogic::GetFightLandData(kSulphurReef), nullptr) << "not applied while the result is up";
    game.Click("FightTipWindow.confirmBtn");
    // Plays one past the acknowledgement timeout before looking, which sets a latest time for the
    // outcome to be applied rather than an exact moment.
    game.Play(Logic::Fight::FightLandData::kAckTimeout + 1);
    EXPECT_EQ(FightLogic::GetFightLandData(kSulphurReef), nullptr);
    EXPECT_EQ(land->CurBuildData(), nullptr) << "the settlement is lost";
    EXPECT_FALSE(game.Showing("FightTipWindow"));
}

TEST_F(FightTipsScreenTest, ATouchOutsideTheTipsClosesThemAndMovesTheBattleOnAsTheButtonDoes)
{
    Testing::SettledLand(kSulphurReef);
    Testing::NativesAttack(kSulphurReef);
    ASSERT_TRUE(game.Showing("FightTipWindow"));
    // A point near the corner, outside the tips window. The land id checked below shows that the
    // touch acknowledged the tips as well as closing them.
    game.TouchAt(4, 4);
    EXPECT_FALSE(game.Showing("FightTipWindow"));
    EXPECT_EQ(landFight, std::vector{kSulphurReef});
}

TEST_F(FightTipsScreenTest, TipsOfABattleThatStartsWhileOthersAreOpenAreShownAfterThem)
{
    Testing::SettledLand(kSulphurReef);
    Testing::SettledLand(kLavaStrait);
    Testing::NativesAttack(kSulphurReef);
    // Comes while the first announcement is open. The title must stay that of the first land, so
    // the second may not replace it.
    Testing::NativesAttack(kLavaStrait);
    EXPECT_EQ(game.Text("FightTipWindow.title"), "硫磺礁遇袭");
    game.Click("FightTipWindow.confirmBtn");
    ASSERT_TRUE(game.Showing("FightTipWindow")) << "the second waited its turn";
    EXPECT_EQ(game.Text("FightTipWindow.title"), "熔岩海峡遇袭");
    game.Click("FightTipWindow.confirmBtn");
    EXPECT_FALSE(game.Showing("FightTipWindow"));
    // Each battle starts as its own announcement closes, so the ids come in the order in which the
    // tips were shown.
    EXPECT_EQ(landFight, (std::vector{kSulphurReef, kLavaStrait}));
}
