#pragma once
#include "Data/Authoring/Json.h"
#include "Engine/Log.h"
#include "Logic/Boat/BoatData.h"
#include "Support/ClockScope.h"
#include "Support/RecordingWindows.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Kestrola::Vexo::Testing {

using Data::Authoring::Json;

// A small world for the land, player and boat tests, authored as the data files are and
// compiled by the data tool's own reader and table writer.
//
//   1 Home  RegimeLead, the player's country   3 Rival  RegimeLead, another country's home
//   2 Isle  NoMan: pepper (3, price 10), silk (2, price 30, needs exploration 4), a local
//           price buff at exploration 6, sites Bay, Cove (the natives'), Port
//   4 Cape  PowerRegime (hired): ore (4, price 7, needs bribes 25)
//   5 Far   NoMan behind the Isle's fogs: pepper (2)
//   Routes, both ways: 1-2 20, 2-4 30, 1-3 10, 3-4 10, 2-5 40. Known at start: 1, 2, 3, 4.
//   Fogs: Isle explored to 20 opens 5; to 30 opens 4 and 5; one fog nothing lifts.
//   Boat 1 Caravel: speed 10, hold 5, crew 20, search 5, blood 300, price 1001.
//   Boat 2 Hulk: speed 0, hold 0. Cannon 1: price 50, fire 5.
struct SeaWorld {
    // The authoring JSON by table name; a test may change it before loading.
    Json tables;

    static SeaWorld Default();
    // Loads every table into the table managers; the test fails on any authoring problem.
    void Load() const;
    // The record of a land in the land table's authoring form.
    Json& LandJson(int32_t landId);
    // Sets one common constant (added when the table lacks it).
    void SetCommon(const std::string& key, float value);
};

// A game on a world: tables loaded, the calendar on a manual clock, the player set up for
// the Home country with the game generator seeded, and the listener the map view keeps on
// LAND_BOAT_SAIL. Everything is torn down, singletons and listeners, at the end.
class SeaGame {
public:
    explicit SeaGame(const SeaWorld& world = SeaWorld::Default(), uint64_t seed = 7);
    ~SeaGame();
    SeaGame(const SeaGame&) = delete;
    SeaGame& operator=(const SeaGame&) = delete;

    // The next game of the same run on the same world: the game's own teardown with its
    // result window open, the window closed, then the set-up again.
    void NextGame(uint64_t seed = 7);
    // Frames of the game: the clock moves a frame, then the calendar walks its timers.
    void Frame(int64_t n = 1);
    void Seconds(int64_t s) { Frame(s * kFps); }

    // The first boat of the starting fleet.
    std::shared_ptr<Logic::Boat::BoatData> FirstBoat() const;

    static constexpr int64_t kFps = 60;
    static constexpr int32_t kHome = 1;
    static constexpr int32_t kIsle = 2;
    static constexpr int32_t kRival = 3;
    static constexpr int32_t kCape = 4;
    static constexpr int32_t kFar = 5;

    // Boats whose voyages the map was told about, in order.
    std::vector<std::shared_ptr<Logic::Boat::BoatData>> sails;

private:
    void Start(uint64_t seed);

    ClockScope m_Clock{static_cast<int>(kFps)};
    RecordingWindows m_Windows;
    Common::Callback<std::shared_ptr<Logic::Boat::BoatData>> m_OnSail;
};

} // namespace Kestrola::Vexo::Testing
