#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Kestrola::Vexo::Logic::Player {
class RoleData;
}
namespace Kestrola::Vexo::Logic::Fight {
class FightLandData;
}

namespace Kestrola::Vexo::Logic::Land {

// Who holds a settlement flag on each land, in the order the flags went up, and which of
// them leads there. It runs in every game, with or without a map on screen: the map only
// recolours a land after its leader here. When the lead passes to the player on a land
// whose work is a settlement, the game's history records it (DominateLand).
class LandDominance {
public:
    // A flag's holder: a foreign force, or empty for the player.
    using Holder = std::shared_ptr<Player::RoleData>;

    // A game begins: flags are followed (LAND_REGIME_FLAG, the natives' settlements at
    // GAME_START, the loser's flag at LAND_FLAG_REMOVE) until OnDestroy.
    static void OnInit();
    static void OnDestroy();

    // The monthly check over every land.
    static void CheckRegime();
    // One land: nothing without game state, without flags, or before any work is started
    // there; ties keep the flag that went up first, and no people at all leave the player.
    static void CheckLand(int32_t landId);

    // Empty for the player, also for a land never checked.
    static Holder DominantRole(int32_t landId);
    static const std::vector<Holder>& Flags(int32_t landId);

private:
    static void OnRegimeFlag(Holder role, int32_t landId);
    static void OnGameStart();
    static void OnFlagRemove(std::shared_ptr<Fight::FightLandData> fight);

    struct LandFlags {
        std::vector<Holder> flags;
        Holder dominant;
    };
    static void Check(int32_t landId, LandFlags& land);

    static inline std::map<int32_t, LandFlags> s_Lands;
    static inline bool s_Listening = false;
};

} // namespace Kestrola::Vexo::Logic::Land
