#pragma once

namespace Kestrola::Vexo::Common {

// The bus's event names; each equals its own name.
struct MessengerEventDef {
    static constexpr const char* LAND_MAP_START = "LAND_MAP_START";
    static constexpr const char* GAME_PAUSE = "GAME_PAUSE";
    static constexpr const char* MAP_OPERATE_TOGGLE = "MAP_OPERATE_TOGGLE";
    static constexpr const char* MAIN_BOAT_LIST = "MAIN_BOAT_LIST";
    static constexpr const char* LAND_MOVE_FOCUS = "LAND_MOVE_FOCUS"; // std::shared_ptr<Logic::Fight::FightLandData>
    static constexpr const char* LAND_SELECT_FOCUS = "LAND_SELECT_FOCUS"; // int32_t land id
    static constexpr const char* GAME_START = "GAME_START";
    static constexpr const char* MAP_RESET = "MAP_RESET";
    static constexpr const char* LAND_BOAT_SELECT = "LAND_BOAT_SELECT"; // std::shared_ptr<Logic::Boat::BoatData>
    static constexpr const char* LAND_DRAW_LINE = "LAND_DRAW_LINE"; // std::shared_ptr<Logic::Boat::SailData>
    static constexpr const char* LAND_CLEAR_LINE = "LAND_CLEAR_LINE";
    static constexpr const char* LAND_BOAT_SAIL = "LAND_BOAT_SAIL";
    static constexpr const char* BOAT_SELECT_CANCEL = "BOAT_SELECT_CANCEL";
    static constexpr const char* LAND_SELECT_CANCEL = "LAND_SELECT_CANCEL";
    static constexpr const char* LAND_FOG_UNLOCK = "LAND_FOG_UNLOCK";
    static constexpr const char* LAND_BOAT_STATE = "LAND_BOAT_STATE";
    static constexpr const char* BOAT_CHANGE_BLOOD = "BOAT_CHANGE_BLOOD";
    static constexpr const char* BOAT_CHANGE_FIRE = "BOAT_CHANGE_FIRE";
    static constexpr const char* MAP_BUILD_PROGRESS = "MAP_BUILD_PROGRESS";
    static constexpr const char* REFRESH_COIN = "REFRESH_COIN";
    static constexpr const char* MAINLAND_REFRESH_BOAT = "MAINLAND_REFRESH_BOAT";
    static constexpr const char* REMOVE_BOAT = "REMOVE_BOAT";
    static constexpr const char* REFRESH_LANDBOAT = "REFRESH_LANDBOAT";
    static constexpr const char* LAND_FIGHT = "LAND_FIGHT";
    static constexpr const char* LAND_FIGHT_FINISH = "LAND_FIGHT_FINISH";
    static constexpr const char* LAND_FIGHT_ADDBLOOD = "LAND_FIGHT_ADDBLOOD";
    static constexpr const char* LAND_REGIME_FLAG = "LAND_REGIME_FLAG";
    static constexpr const char* LAND_CHANGE_BUILDPROCESS = "LAND_CHANGE_BUILDPROCESS";
    static constexpr const char* LAND_CHECK_REGIME = "LAND_CHECK_REGIME";
    static constexpr const char* LAND_FLAG_REMOVE = "LAND_FLAG_REMOVE";
    // A land began or stopped offering products, or more exploring stopped (or began) to
    // open anything there (its land id, int32).
    static constexpr const char* LAND_EXPLORE_STATE = "LAND_EXPLORE_STATE";
    // For the sounds: a new game year (the year, int32) and one shot of a battle (its land id, int32).
    static constexpr const char* GAME_NEW_YEAR = "GAME_NEW_YEAR";
    static constexpr const char* LAND_FIGHT_SHOT = "LAND_FIGHT_SHOT";
};

} // namespace Kestrola::Vexo::Common
