#pragma once
#include "AutoPlay/GameSummary.h"
#include "AutoPlay/HeadlessGame.h"
#include "AutoPlay/PlayerLands.h"
#include "AutoPlay/ScriptedPlayer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Kestrola::Vexo::Testing {

// The default world as the build compiles it, beside the test programs.
std::string DefaultResDir();

// What the whole-game tests check while a game runs: coin below a sane ceiling, no hold
// over its capacity, the fleet within its limit, every force's hostility within 0 to 100.
// Each failure names the game.
void ExpectGameInvariants(const std::string& game);
// The player's lands as kept are the known lands scanned: the list and both lists of it.
void ExpectPlayerLandsAsScanned(const AutoPlay::PlayerLands& kept, const std::string& game);
// After a game was torn down: every timer back in the pool, the calendar at rest on its
// first day, and nothing of the game left in any logic object.
void ExpectNothingLeft(const std::string& game);

// One game played through the harness from the choice to the home screen, checked on the
// way: invariants every game second, nothing left after the teardown.
struct PlayedGame {
    bool ended = false;
    AutoPlay::GameSummary start; // as the calendar began, before the player's first turn
    AutoPlay::GameSummary end;   // as the result window showed
    uint64_t startCoin = 0;
    size_t startFleet = 0;
    size_t startHistory = 0;
};
PlayedGame PlayCheckedGame(AutoPlay::HeadlessGame& game, const AutoPlay::GameSetup& setup,
                           const std::string& name);

// After a test that played games: everything a game holds for the process is put back as
// in a fresh process (ResetGameState), then the world's tables go.
void ResetAfterWholeGames();

// Whole games on the default world: loaded before each test, everything a game leaves for
// the process put back after it.
class DefaultWorldTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override { ResetAfterWholeGames(); }
};

// Every country (its land id) and every mode of the loaded world, in table order.
std::vector<int32_t> CountryIds();
std::vector<int32_t> ModeIds();

} // namespace Kestrola::Vexo::Testing
