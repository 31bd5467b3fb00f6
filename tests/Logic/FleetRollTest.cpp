/*
 * Checks the roll that BoatLogic keeps beside its boat list, with each boat's state, work land and
 * order number, and the walks that step over it while the fleet changes. The plain list is the
 * yardstick: the roll is compared with it entry by entry, and a walk with a copy of the list taken
 * as the walk began. Seeded random scripts mix changes of the fleet with walks in progress, and
 * fixed tests spell out single cases.
 */
#include "Engine/Random.h"
#include "Logic/Boat/BoatLogic.h"
#include "Support/SeaWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace Kestrola::Vexo;
using Common::BoatState;
using Logic::Boat::BoatData;
using Logic::Boat::BoatLogic;
using Logic::Boat::FleetRoll;
using Testing::SeaGame;

namespace {

// The roll beside the fleet is the fleet scanned: same boats in the same order, each with
// its state and work land, and the counts by state.
void ExpectRollIsFleet(const std::string& at)
{
    const auto& fleet = BoatLogic::CurAllBoatDataList();
    const auto& entries = BoatLogic::Roll().Entries();
    // Asserted first because the loop indexes both lists by the fleet's length. A failure here
    // leaves only this function, so PlayScript checks for failures itself.
    ASSERT_EQ(entries.size(), fleet.size()) << at;
    for (size_t i = 0; i < fleet.size(); ++i) {
        EXPECT_EQ(entries[i].state, fleet[i]->CurBoatState()) << at << " boat " << i;
        EXPECT_EQ(entries[i].workLandId, fleet[i]->WorkLandId()) << at << " boat " << i;
        // Only a strict rise is asked for, so gaps between the numbers are allowed.
        if (i > 0) {
            EXPECT_LT(entries[i - 1].order, entries[i].order) << at;
        }
    }
    for (const BoatState state : {BoatState::None, BoatState::Free, BoatState::Trade, BoatState::Search, BoatState::Sail})
        EXPECT_EQ(BoatLogic::CountInState(state),
                  static_cast<size_t>(std::count_if(fleet.begin(), fleet.end(),
                                                    [state](const auto& b) { return b->CurBoatState() == state; })))
            << at;
}

// A walk and what a walk over a copy of the fleet's list taken at the same time sees.
struct WalkPair {
    WalkPair() : walk(BoatLogic::WalkFleet()), copy(BoatLogic::CurAllBoatDataList()) {}
    FleetRoll::Walk walk;
    // Its shared pointers keep destroyed boats alive, so a boat that has left can still be asked
    // for the state and land the walk should report.
    BoatLogic::BoatList copy;
    size_t next = 0;

    // Steps both, to the next boat in one of the states when a mask is given; false when
    // both are at their end.
    bool Step(const std::string& at, std::optional<uint32_t> states = std::nullopt)
    {
        // Skips by the states the boats have now, not those at the start of the walk, so NextIn
        // has to judge a boat at the moment of the step.
        if (states)
            while (next < copy.size() && !(*states & FleetRoll::StateBit(copy[next]->CurBoatState())))
                ++next;
        const bool more = states ? walk.NextIn(*states) : walk.Next();
        EXPECT_EQ(more, next < copy.size()) << at;
        // The second test matters after a mismatch: if the walk claims a boat beyond the copy's
        // end, the expectation has failed already and indexing the copy would run past it.
        if (!more || next >= copy.size())
            return false;
        const auto& boat = copy[next++];
        EXPECT_EQ(walk.Boat(), boat) << at;
        EXPECT_EQ(walk.State(), boat->CurBoatState()) << at;
        EXPECT_EQ(walk.WorkLandId(), boat->WorkLandId()) << at;
        return true;
    }
};

constexpr std::array<BoatState, 5> kStates{BoatState::None, BoatState::Free, BoatState::Trade, BoatState::Search,
                                           BoatState::Sail};

// Random changes of the fleet (boats joining and leaving, states and lands changing) with
// walks stepped among them, one sometimes opened inside another.
void PlayScript(uint64_t seed)
{
    SeaGame game;
    // The changes are drawn from the seed, so the seed and step named in a failure message are
    // enough to replay it.
    Engine::Random random(seed);
    for (int i = 0; i < 6; ++i)
        BoatLogic::AddNewBoat(std::make_shared<BoatData>(1));
    std::optional<WalkPair> outer;
    std::optional<WalkPair> inner;
    for (int step = 0; step < 600; ++step) {
        const std::string at = "seed " + std::to_string(seed) + " step " + std::to_string(step);
        const auto& fleet = BoatLogic::CurAllBoatDataList();
        // Needs a fleet that is not empty; the cases that call it check the size first.
        const auto any = [&] { return fleet[random.Below(static_cast<uint32_t>(fleet.size()))]; };
        // Draws 0 to 4 change the fleet or open a walk, and 5 to 7 fall to the default, so about
        // three steps in eight move the walks on.
        switch (random.Below(8)) {
        case 0: BoatLogic::AddNewBoat(std::make_shared<BoatData>(1)); break;
        case 1:
            // With two boats or fewer none is destroyed, so the script cannot empty the fleet.
            if (fleet.size() > 2)
                BoatLogic::DestroyBoatEvent(any());
            break;
        case 2:
            if (!fleet.empty())
                any()->ChangeBoatState(kStates[random.Below(kStates.size())]);
            break;
        case 3:
            if (!fleet.empty())
                any()->SetDelongLandId(static_cast<int32_t>(random.Range(1, 6)));
            break;
        case 4:
            // An inner walk opens only while an outer one runs, on about one such draw in three.
            // The outer one may end first, and a new outer walk can then open beside the inner.
            if (!inner && outer && random.Below(3) == 0)
                inner.emplace();
            else if (!outer)
                outer.emplace();
            break;
        default: {
            // Every other step passes the boats outside a random set of states.
            std::optional<uint32_t> states;
            // The mask can be any set of states, even the empty one: a mask of 0 matches no boat,
            // so both the walk and the copy run to their end in one step.
            if (random.Below(2) == 0)
                states = random.Below(1u << static_cast<unsigned>(BoatState::Max));
            // Both walks get the same mask. One that reaches its end is reset, which lets a later
            // step open a new walk over the fleet as it then stands.
            for (auto* walk : {&outer, &inner})
                if (*walk && !(*walk)->Step(at, states))
                    walk->reset();
            break;
        }
        }
        ExpectRollIsFleet(at);
        // Stops at the first bad step, since the steps after it would mostly repeat the same
        // failure.
        if (::testing::Test::HasFailure())
            return;
    }
}

} // namespace

TEST(FleetRoll, KeepsTheFleetsStatesAndLandsAsTheyChange)
{
    SeaGame game;
    ExpectRollIsFleet("set-up");
    auto boat = std::make_shared<BoatData>(1);
    BoatLogic::AddNewBoat(boat);
    boat->ChangeBoatState(BoatState::Trade);
    boat->SetDelongLandId(SeaGame::kIsle);
    ExpectRollIsFleet("changed");
    BoatLogic::DestroyBoatEvent(game.FirstBoat());
    ExpectRollIsFleet("one gone");
    // The roll has to start afresh together with the list; entries kept from the last game would
    // show up as a difference in size.
    game.NextGame();
    ExpectRollIsFleet("next game");
}

TEST(FleetRoll, AWalkSeesTheFleetAsAWalkOverACopyOfItsListWould)
{
    for (uint64_t seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
        PlayScript(seed);
        if (HasFailure())
            return;
    }
}

TEST(FleetRoll, ABoatThatLeavesBeforeTheWalkReachesItIsStillVisitedOnceInItsLastState)
{
    SeaGame game;
    auto second = std::make_shared<BoatData>(1);
    auto third = std::make_shared<BoatData>(1);
    BoatLogic::AddNewBoat(second);
    BoatLogic::AddNewBoat(third);
    second->ChangeBoatState(BoatState::Trade);
    auto walk = BoatLogic::WalkFleet();
    ASSERT_TRUE(walk.Next());
    EXPECT_EQ(walk.Boat(), game.FirstBoat());
    // The second boat leaves while the walk stands on the first, and another boat joins at the
    // end. The walk still gives the second and third and stops before the newcomer, keeping to the
    // fleet as it was when the walk began.
    BoatLogic::DestroyBoatEvent(second);
    BoatLogic::AddNewBoat(std::make_shared<BoatData>(1));
    ASSERT_TRUE(walk.Next());
    EXPECT_EQ(walk.Boat(), second);
    EXPECT_EQ(walk.State(), BoatState::None) << "as the boat itself says once it is destroyed";
    ASSERT_TRUE(walk.Next());
    EXPECT_EQ(walk.Boat(), third);
    EXPECT_FALSE(walk.Next()) << "a boat that joined after the walk began is not visited";
}
