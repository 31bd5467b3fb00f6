/*
 * Puts the battle logic on top of a sea world game, sends fleet boats and rivals to a land and
 * steps the clock until the battle there is decided. The constructor builds the game first, then
 * starts the battle logic and subscribes to its events, which fill the public record lists. Attack
 * sets a battle off, and FightUntilResult runs it on from there.
 */
#include "Support/SeaBattle.h"

#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Logic/Boat/BoatLogic.h"
#include "Logic/Boat/GoodsData.h"
#include "Logic/Fight/FightLogic.h"
#include "Logic/Player/FightEntry.h"

#include <gtest/gtest.h>

namespace Kestrola::Vexo::Testing {

using Common::MessengerEventDef;
using Logic::Fight::FightLandData;
using Logic::Fight::FightLogic;

std::shared_ptr<Logic::Boat::BoatData> ArmedBoat(int32_t cannons, int32_t boatId)
{
    auto boat = std::make_shared<Logic::Boat::BoatData>(boatId);
    if (cannons > 0)
        boat->AddGoods(std::make_shared<Logic::Boat::GoodsData>(Common::GoodsType::Cannon, 1, 50.0f, cannons));
    return boat;
}

SeaBattle::SeaBattle(const SeaWorld& world, uint64_t seed) : game(world, seed)
{
    FightLogic::OnInit();
    // With answerFlags false the request waits in flagRemovals, and calling DoEffectEvent is left
    // to the test.
    m_OnFlagRemove = [this](std::shared_ptr<FightLandData> fight) {
        flagRemovals.push_back(fight);
        if (answerFlags)
            fight->DoEffectEvent();
    };
    m_OnFight = [this](int32_t landId) { landFight.push_back(landId); };
    m_OnFightFinish = [this](int32_t landId) { landFightFinish.push_back(landId); };
    Common::Messenger<std::shared_ptr<FightLandData>>::AddListener(MessengerEventDef::LAND_FLAG_REMOVE, m_OnFlagRemove);
    Common::Messenger<int32_t>::AddListener(MessengerEventDef::LAND_FIGHT, m_OnFight);
    Common::Messenger<int32_t>::AddListener(MessengerEventDef::LAND_FIGHT_FINISH, m_OnFightFinish);
}

SeaBattle::~SeaBattle()
{
    // Done in the destructor body, so the battles are gone before the game member drops its
    // tables.
    FightLogic::Instance().OnDestroy();
    Logic::Player::SetFightEntry(nullptr);
    Common::Messenger<std::shared_ptr<FightLandData>>::RemoveListener(MessengerEventDef::LAND_FLAG_REMOVE,
                                                                      m_OnFlagRemove);
    Common::Messenger<int32_t>::RemoveListener(MessengerEventDef::LAND_FIGHT, m_OnFight);
    Common::Messenger<int32_t>::RemoveListener(MessengerEventDef::LAND_FIGHT_FINISH, m_OnFightFinish);
}

std::shared_ptr<Logic::Boat::BoatData> SeaBattle::FleetBoatAt(int32_t landId, int32_t cannons)
{
    auto boat = ArmedBoat(cannons);
    Logic::Boat::BoatLogic::AddNewBoat(boat);
    if (landId == SeaGame::kHome)
        return boat;
    EXPECT_TRUE(Logic::Boat::BoatLogic::OnBoatTaskEvent(boat, Common::BoatState::Sail, landId));
    // Gives up after 60 game seconds, so a boat that does not come free ends in the check below
    // and not in an endless loop.
    for (int i = 0; i < 60 && boat->CurBoatState() != Common::BoatState::Free; ++i)
        game.Seconds(1);
    EXPECT_EQ(boat->DelongLandId(), landId) << "the boat did not arrive";
    return boat;
}

std::shared_ptr<TestForce> SeaBattle::Attack(int32_t landId, std::vector<int32_t> boatCannons, uint64_t human,
                                             Common::ForceType forceType)
{
    auto force = std::make_shared<TestForce>(landId, forceType);
    for (int32_t cannons : boatCannons)
        force->AddBoat(ArmedBoat(cannons));
    force->UpdateHuman(human);
    // Hostility of 100 sets off the attack, so the boats and people have to be in place before
    // this call.
    force->UpdateEnemyValue(100);
    // Left open, the tips would keep the calendar paused while FightUntilResult steps its frames.
    CloseTips();
    return force;
}

bool SeaBattle::FightUntilResult(int32_t landId, int64_t maxSeconds)
{
    for (int64_t s = 0; s < maxSeconds; ++s) {
        // Looked up again each second: no battle gives false, and one already over gives true
        // without a step.
        auto fight = FightLogic::GetFightLandData(landId);
        if (!fight || !fight->IsFight())
            return fight != nullptr;
        game.Seconds(1);
    }
    return false;
}

} // namespace Kestrola::Vexo::Testing
