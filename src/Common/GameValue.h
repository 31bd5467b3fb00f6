#pragma once
#include "Common/Enums.h"

#include <chrono>
#include <string>

namespace Kestrola::Vexo::Common {

// A few fixed names and numbers of the game.
struct GameValue {
    static constexpr const char* GAME_CONFIG_SETTING = "setting";
    static constexpr const char* STATIC_DATA_SYSTEM_TIPS = "systemtips";
    static constexpr const char* BOAT_STATE_ICON = "t_zy_zt_";
    static constexpr int YEAR_TO_MONTH = 12;

    // 1970-01-01 00:00:00 shifted by the local zone's standard offset from UTC,
    // as milliseconds since the Unix epoch; computed once.
    static int64_t UNIX_START_TIME_MS();

    // Icon of a boat state: the prefix followed by the state's number.
    static std::string BoatStateIcon(BoatState state)
    {
        return BOAT_STATE_ICON + std::to_string(static_cast<int>(state));
    }
};

} // namespace Kestrola::Vexo::Common
