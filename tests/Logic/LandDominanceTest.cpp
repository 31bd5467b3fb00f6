/*
 * Checks which side leads on a land, judged by its number of people, and that the lead passing to
 * the player is recorded. Sides enter through a broadcast flag message and are kept in the order
 * their flags went up, with null standing for the player. CheckLand works out the leader, either
 * called directly or by the monthly check as game time passes, and a change to the player adds an
 * entry under DominateLand.
 */
#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Logic/Land/LandDominance.h"
#include "Logic/Land/LandLogic.h"
#include "Logic/Player/PlayerLogic.h"
#include "Logic/Player/RoleData.h"
#include "Support/SeaWorld.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Kestrola::Vexo;
using Common::MessengerEventDef;
using Logic::Land::LandDominance;
using Logic::Land::LandLogic;
using Logic::Player::PlayerLogic;
using Logic::Player::RoleData;
using Testing::SeaGame;

namespace {

class Rival final : public RoleData {
public:
    // Sets the head count directly, so a rival stays at a known size while the player's settlement
    // grows.
    explicit Rival(uint64_t human) : RoleData(SeaGame::kIsle, Common::ForceType::Regime) { m_TotalHuman = human; }
};

void RaiseFlag(const std::shared_ptr<RoleData>& role, int32_t landId)
{
    // Listeners are not required because the last test broadcasts after its game has ended, when
    // none is left.
    Common::Messenger<std::shared_ptr<RoleData>, int32_t>::Broadcast(MessengerEventDef::LAND_REGIME_FLAG, role, landId,
                                                                     Common::MessengerMode::DONT_REQUIRE_LISTENER);
}

size_t Dominated()
{
    // Looked up with find, so a land never won counts as 0 and asking adds no empty entry.
    auto it = PlayerLogic::DicAccumulate().find(Common::DialogueType::DominateLand);
    return it == PlayerLogic::DicAccumulate().end() ? 0 : it->second.size();
}

// The player settles the Isle: its flag goes up after the ones already there.
std::shared_ptr<Logic::Land::LandData> Settle()
{
    auto isle = LandLogic::GetLandDataById(SeaGame::kIsle);
    isle->UpdateExplore(2);
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(isle->BuildLandEvent());
    return isle;
}

} // namespace

// Without a map on screen: the logic follows the flags and checks every month.
TEST(LandDominance, TheLeadPassingToThePlayerOnASettlementIsRecordedOnceAMonthAfter)
{
    SeaGame game;
    auto rival = std::make_shared<Rival>(25);
    RaiseFlag(rival, SeaGame::kIsle);
    auto isle = Settle();
    // The null entry is the player, second because the rival's flag was already up.
    ASSERT_EQ(LandDominance::Flags(SeaGame::kIsle), (std::vector<LandDominance::Holder>{rival, nullptr}));
    game.Seconds(1);
    EXPECT_EQ(LandDominance::DominantRole(SeaGame::kIsle), rival) << "25 settlers against the player's " << isle->Human();
    EXPECT_EQ(Dominated(), 0u);
    game.Seconds(3);
    // More than 25 is needed, not 25 itself: on a tie the earlier flag, here the rival's, keeps
    // the lead.
    ASSERT_GT(isle->Human(), 25u);
    EXPECT_EQ(LandDominance::DominantRole(SeaGame::kIsle), nullptr);
    ASSERT_EQ(Dominated(), 1u);
    const auto& sum = PlayerLogic::DicAccumulate().at(Common::DialogueType::DominateLand).front();
    EXPECT_EQ(sum.Param1(), SeaGame::kIsle);
    EXPECT_FALSE(sum.Param().empty()) << "the settlement's name";
    game.Seconds(3);
    EXPECT_EQ(Dominated(), 1u) << "only a change is recorded";
}

TEST(LandDominance, OfEqualSidesTheFirstFlagLeadsOnceWorkHasStarted)
{
    SeaGame game;
    auto first = std::make_shared<Rival>(40), second = std::make_shared<Rival>(40);
    RaiseFlag(first, SeaGame::kIsle);
    RaiseFlag(second, SeaGame::kIsle);
    LandDominance::CheckLand(SeaGame::kIsle);
    // Null is also what a lead by the player looks like; here it only means that no leader has
    // been worked out.
    EXPECT_EQ(LandDominance::DominantRole(SeaGame::kIsle), nullptr) << "no work on the land yet: nothing is checked";
    Settle();
    LandDominance::CheckLand(SeaGame::kIsle);
    // The second rival's 40 equals the first's but does not exceed it, so the earlier flag keeps
    // the lead.
    EXPECT_EQ(LandDominance::DominantRole(SeaGame::kIsle), first);
}

TEST(LandDominance, WhereNoSideHasPeopleThePlayerLeads)
{
    SeaGame game;
    // This flag goes up first, yet with 0 people the order of flags gives it no lead.
    RaiseFlag(std::make_shared<Rival>(0), SeaGame::kIsle);
    Settle();
    LandDominance::CheckLand(SeaGame::kIsle);
    EXPECT_EQ(LandDominance::DominantRole(SeaGame::kIsle), nullptr);
    EXPECT_EQ(Dominated(), 0u) << "the player led from the start: nothing changed hands";
}

TEST(LandDominance, AGameEndingForgetsTheFlags)
{
    {
        // The inner scope ends the game before the flags are read again below.
        SeaGame game;
        RaiseFlag(std::make_shared<Rival>(5), SeaGame::kIsle);
        ASSERT_EQ(LandDominance::Flags(SeaGame::kIsle).size(), 1u);
    }
    EXPECT_TRUE(LandDominance::Flags(SeaGame::kIsle).empty());
    RaiseFlag(std::make_shared<Rival>(5), SeaGame::kIsle);
    EXPECT_TRUE(LandDominance::Flags(SeaGame::kIsle).empty()) << "no game, no listening";
}
