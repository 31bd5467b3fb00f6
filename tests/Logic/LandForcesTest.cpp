/*
 * Exercises what foreign forces on a land change for the player: the list of roles, whether the
 * land counts as occupied, whether settlers are numerous enough, and which sites can be drawn.
 * IsleForces registers itself as provider of both regimes and natives on construction and clears
 * both registrations on destruction, and LandLogic's answers are compared with its fixed forces. A
 * SeaGame comes first in each test, because the IsleForces constructor reads the Isle's sites from
 * the static data.
 */
#include "Data/StaticData.h"
#include "Logic/Land/LandLogic.h"
#include "Logic/Land/SettlementData.h"
#include "Logic/Player/ForceLookup.h"
#include "Logic/Player/RoleData.h"
#include "Support/SeaWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

using namespace Kestrola::Vexo;
using Common::ForceType;
using Logic::Land::LandLogic;
using Logic::Player::RoleData;
using Testing::SeaGame;

namespace {

class Force final : public RoleData {
public:
    Force(ForceType type, uint64_t human, int32_t enemy, const Data::Land::SettlementInfo* site)
        : RoleData(SeaGame::kIsle, type)
    {
        m_TotalHuman = human;
        m_EnemyValue = enemy;
        m_CurSettlementInfo = site;
    }
};

// Rivals and natives on the Isle, installed for the lifetime of the object.
class IsleForces final : public Logic::Player::IRegimeForces, public Logic::Player::IAboriginalForces {
public:
    explicit IsleForces(bool smallHoldsPort = true)
    {
        const auto& sites = Data::StaticData::LandMgr().GetLandById(SeaGame::kIsle)->SettlementList();
        bay = &sites[0];
        settled = std::make_shared<Force>(ForceType::Regime, 30, 40, bay);
        // Leads the other forces in both numbers but has no site. If it were counted, it would
        // head the role list and raise the settlers needed against regimes from 30 to 1000.
        unsettled = std::make_shared<Force>(ForceType::Regime, 1000, 90, nullptr);
        small = std::make_shared<Force>(ForceType::Regime, 10, 40, smallHoldsPort ? &sites[2] : nullptr);
        natives = std::make_shared<Force>(ForceType::Aboriginal, 50, 70, &sites[1]);
        Logic::Player::SetRegimeForces(this);
        Logic::Player::SetAboriginalForces(this);
    }
    ~IsleForces() override
    {
        // The setters were given a plain pointer to this object, so it has to be withdrawn before
        // the object goes away.
        Logic::Player::SetRegimeForces(nullptr);
        Logic::Player::SetAboriginalForces(nullptr);
    }
    std::vector<std::shared_ptr<RoleData>> GetRegimeLandDatas(int32_t landId) const override
    {
        if (landId != SeaGame::kIsle)
            return {};
        return {settled, unsettled, small};
    }
    std::shared_ptr<RoleData> GetAboriginalData(int32_t landId) const override
    {
        return landId == SeaGame::kIsle ? natives : nullptr;
    }
    void UpdateAboriginalEnemy(int32_t) override {}

    const Data::Land::SettlementInfo* bay;
    std::shared_ptr<RoleData> settled, unsettled, small, natives;
};

} // namespace

TEST(LandForces, TheMostHostileForceComesFirstAndOnlyHoldersCount)
{
    SeaGame game;
    IsleForces forces;
    auto roles = LandLogic::GetLandDataById(SeaGame::kIsle)->GetRoleDatas();
    // Natives lead with 70. The two regimes tie at 40 and come out with small before settled, the
    // reverse of the order in which GetRegimeLandDatas lists them.
    EXPECT_EQ(roles, (std::vector<std::shared_ptr<RoleData>>{forces.natives, forces.small, forces.settled}));
    EXPECT_FALSE(LandLogic::GetLandDataById(SeaGame::kIsle)->IsAllOccupied());
    EXPECT_TRUE(LandLogic::GetLandDataById(SeaGame::kCape)->IsAllOccupied()) << "no foreign force there";
}

TEST(LandForces, ThePlayerCountsWhereItsSettlersMatchTheLargestForce)
{
    SeaGame game;
    IsleForces forces;
    EXPECT_FALSE(LandLogic::humanThanAboriginal(SeaGame::kIsle, 49));
    EXPECT_TRUE(LandLogic::humanThanAboriginal(SeaGame::kIsle, 50));
    EXPECT_FALSE(LandLogic::humanThanRegime(SeaGame::kIsle, 29));
    EXPECT_TRUE(LandLogic::humanThanRegime(SeaGame::kIsle, 30)) << "a regime without a settlement does not count";
    EXPECT_TRUE(LandLogic::humanThanAboriginal(SeaGame::kCape, 0));

    auto isle = LandLogic::GetLandDataById(SeaGame::kIsle);
    ASSERT_TRUE(isle->BuildLandEvent());
    isle->UpdateHuman(49);
    EXPECT_EQ(LandLogic::GetSettlementTotalCount(), 0) << "fewer than the natives";
    isle->UpdateHuman(1);
    EXPECT_EQ(LandLogic::GetSettlementTotalCount(), 1) << "as many as the natives is enough";
}

TEST(LandForces, SettlementSitesOfRegimesAreTaken)
{
    SeaGame game;
    {
        // Bay is a regime's, Cove the natives', Port the small regime's: nothing is left.
        IsleForces forces;
        EXPECT_EQ(LandLogic::RandomSettlement(SeaGame::kIsle), nullptr);
    }
    // The first IsleForces must be gone by now, since its destructor would otherwise clear this
    // one's registration. Here the small regime holds no site, which leaves Port as the single
    // free one.
    IsleForces forces(false);
    for (int i = 0; i < 10; ++i) {
        const auto* site = LandLogic::RandomSettlement(SeaGame::kIsle);
        ASSERT_NE(site, nullptr);
        EXPECT_EQ(site->Name(), "Port");
    }
}
