#pragma once
#include "AutoPlay/Orders.h"
#include "AutoPlay/PlayerLands.h"
#include "Engine/Random.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Kestrola::Vexo::Logic::Land {
class LandData;
}
namespace Kestrola::Vexo::Logic::Boat {
class BoatData;
}

namespace Kestrola::Vexo::AutoPlay {

// A small automatic player. Every N frames of a running game it does what the screens let
// a player do: trade trips and explorations for its idle boats, settlements and hires with
// their tasks, research, boats from the shipyard, cannons for its boats, armed boats to
// guard its most threatened lands, now and then a battle against a force there with the
// battle adverts, and now and then a cancel, a pause or a sale. It draws only from a generator of its
// own, seeded per game, so the game's draws stay as they are; it never reads the time. Its
// hands carry the orders out: on the seams at once unless others are given.
class ScriptedPlayer {
public:
    struct Counts {
        int64_t turns = 0;
        int64_t tradeOrders = 0;
        int64_t exploreOrders = 0;
        int64_t guardOrders = 0;
        int64_t worksStarted = 0;
        int64_t tasksQueued = 0;
        int64_t researchStarted = 0;
        int64_t boatsOrdered = 0;
        int64_t cannonsBought = 0;
        int64_t battlesStarted = 0;
        int64_t adverts = 0;
        int64_t boatsSold = 0;
        int64_t cancels = 0;
        int64_t researchPaused = 0;
    };

    explicit ScriptedPlayer(int actEveryFrames = 30);
    ScriptedPlayer(const ScriptedPlayer&) = delete;
    ScriptedPlayer& operator=(const ScriptedPlayer&) = delete;

    // Hands that outlive the player's use of them.
    void SetHands(PlayerHands& hands) { m_Hands = &hands; }
    // A new game: the generator starts again from the game's seed.
    void OnGameStart(uint64_t seed);
    // Every frame boundary of a running game, counted from the game's start: a turn every
    // N frames.
    void OnFrame(int64_t gameFrame);
    // One turn now.
    void TakeTurn();
    int ActEveryFrames() const { return m_ActEveryFrames; }

    const Counts& Done() const { return m_Counts; }

private:
    using Land = Logic::Land::LandData;
    using Lands = std::vector<Land*>;
    using Places = PlayerLands::Places;
    using BoatPtr = std::shared_ptr<Logic::Boat::BoatData>;

    void OrderBoats();
    bool OrderBoat(const BoatPtr& boat, const Places& tradeLands, const Places& exploreLands);
    // Sends an armed boat to lie at the worked land most in danger.
    void GuardLands(const Lands& lands);
    void WorkLands(const Lands& lands);
    void Research();
    void BuildBoats();
    void FitCannons();
    void StartBattles(const Lands& lands);
    // Battle adverts for a battle on one of the player's lands, while any are left.
    void WatchAdverts(const Lands& lands);
    // Now and then the player changes its mind: a waiting task or build is cancelled with
    // its refund, the running research paused, or the weakest boat sold, wherever it is.
    void ChangeMind(const Lands& lands);
    // Coin the player keeps for the work on its lands.
    uint64_t Reserve() const;
    bool Chance(uint32_t percent) { return m_Random.Below(100) < percent; }
    template <typename T>
    const T& Pick(const std::vector<T>& from)
    {
        return from[m_Random.Below(static_cast<uint32_t>(from.size()))];
    }

    int m_ActEveryFrames;
    SeamHands m_SeamHands;
    PlayerHands* m_Hands = &m_SeamHands;
    Engine::Random m_Random;
    Counts m_Counts;
    PlayerLands m_Lands;
};

} // namespace Kestrola::Vexo::AutoPlay
