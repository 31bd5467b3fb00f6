#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace Kestrola::Vexo::AutoPlay {

// What a game came to, read from the logic while it still runs (the harness reads it as
// the result window shows), with a hash of the whole state.
struct GameSummary {
    int32_t year = 0;
    int32_t month = 0;
    uint64_t coin = 0;
    size_t landsKnown = 0;
    size_t landsWorked = 0;   // lands with the player's settlement or hire
    int32_t settlements = 0; // lands where the player's people are the most
    uint64_t human = 0;
    uint64_t prosperity = 0;
    size_t fleet = 0;
    size_t shipyardQueue = 0;
    int32_t researched = 0;
    size_t regimeHoldings = 0;
    size_t natives = 0;
    size_t rivalBoats = 0;
    size_t history = 0;
    // FNV-1a over the date, coin, lands, fleet and shipyard, research, rivals and natives
    // and the player's history, each list in the order the game keeps it. Boat serial
    // numbers are left out: they go on from one game to the next.
    uint64_t hash = 0;
};

GameSummary CaptureGameSummary();
// The boats of every rival regime's holdings and of every native force.
size_t CountRivalBoats();
// One line of fields: date, coin, lands, fleet, research, rivals and history.
std::string FormatSummary(const GameSummary& summary);

} // namespace Kestrola::Vexo::AutoPlay
