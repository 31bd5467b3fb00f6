#pragma once
#include "Common/Callback.h"
#include "Common/Enums.h"
#include "Logic/Boat/BoatData.h"
#include "Logic/Fight/FightLandData.h"
#include "Logic/Player/RoleData.h"
#include "Support/RecordingWindows.h"
#include "Support/SeaWorld.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Kestrola::Vexo::Testing {

// A rival force as the regime and native logic make one: people and boats of the test's
// choosing, and a name.
class TestForce final : public Logic::Player::RoleData {
public:
    TestForce(int32_t landId, Common::ForceType forceType, std::string name = "Rival")
        : RoleData(landId, forceType), m_Name(std::move(name))
    {
    }
    void AddBoat(std::shared_ptr<Logic::Boat::BoatData> boat) { m_BoatList.push_back(std::move(boat)); }
    void AddNewFightBoat(std::shared_ptr<Logic::Boat::BoatData> boat)
    {
        m_BoatList.push_back(boat);
        m_FightNewBoatList.push_back(std::move(boat));
    }
    std::string RigimeName() const override { return m_Name; }

private:
    std::string m_Name;
};

// A boat of the sea world carrying cannons of its one kind (fire 5 each).
std::shared_ptr<Logic::Boat::BoatData> ArmedBoat(int32_t cannons, int32_t boatId = 1);

// A game on the sea world with the battle logic set up, the battle tips window pausing the
// calendar while it is open, and the map taking the beaten side's flag away at once, as
// the screens do. Battles are torn down first when it ends.
class SeaBattle {
public:
    explicit SeaBattle(const SeaWorld& world = SeaWorld::Default(), uint64_t seed = 7);
    ~SeaBattle();
    SeaBattle(const SeaBattle&) = delete;
    SeaBattle& operator=(const SeaBattle&) = delete;

    // A new boat of the fleet with the cannons aboard, sailed from home to lie free at the
    // land.
    std::shared_ptr<Logic::Boat::BoatData> FleetBoatAt(int32_t landId, int32_t cannons);
    // The rival attacks the land on its own; the opening tips are closed.
    std::shared_ptr<TestForce> Attack(int32_t landId, std::vector<int32_t> boatCannons, uint64_t human = 0,
                                      Common::ForceType forceType = Common::ForceType::Aboriginal);
    // The player closes the battle tips window; false when it is not open.
    bool CloseTips() { return windows.CloseFightTips(); }
    // Steps the game a second at a time until the land's battle has a result (or the
    // seconds run out); true when it does.
    bool FightUntilResult(int32_t landId, int64_t maxSeconds = 120);

    SeaGame game;
    RecordingWindows windows;
    // The map acknowledges a flag removal at once; when false, it keeps the request.
    bool answerFlags = true;
    std::vector<std::shared_ptr<Logic::Fight::FightLandData>> flagRemovals;
    std::vector<int32_t> landFight;       // LAND_FIGHT
    std::vector<int32_t> landFightFinish; // LAND_FIGHT_FINISH

private:
    Common::Callback<std::shared_ptr<Logic::Fight::FightLandData>> m_OnFlagRemove;
    Common::Callback<int32_t> m_OnFight;
    Common::Callback<int32_t> m_OnFightFinish;
};

} // namespace Kestrola::Vexo::Testing
