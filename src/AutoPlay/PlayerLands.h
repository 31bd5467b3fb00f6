#pragma once
#include "Common/Callback.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Kestrola::Vexo::Logic::Land {
class LandData;
}

namespace Kestrola::Vexo::AutoPlay {

// The lands the scripted player works with: the known lands but the home land and the
// rivals' homes, in the land map's order; and among them, by their places in that list, the
// lands that offer a product and those that more exploring would still open something on.
// Kept from turn to turn: the list is made again only when the known lands change, and the
// two lists follow the lands whose state the logic says changed.
class PlayerLands {
public:
    using Land = Logic::Land::LandData;
    using Places = std::vector<uint32_t>;

    PlayerLands();
    ~PlayerLands();
    PlayerLands(const PlayerLands&) = delete;
    PlayerLands& operator=(const PlayerLands&) = delete;

    // At a turn's start: the lands as they are known now. The lands stay valid until the
    // known lands change (a turn never outlives its game).
    void BeginTurn();
    // The two lists as the lands stand now.
    void Refresh();
    void Forget();

    const std::vector<Land*>& Lands() const { return m_Lands; }
    const Places& TradePlaces() const { return m_Trade; }
    const Places& ExplorePlaces() const { return m_Explore; }

private:
    void Rebuild();
    void Update(int32_t landId);

    std::vector<Land*> m_Lands;
    std::unordered_map<int32_t, uint32_t> m_PlaceOf;
    std::vector<uint8_t> m_State; // by place: what the lists hold of the land
    Places m_Trade;
    Places m_Explore;
    std::vector<int32_t> m_Changed;
    uint64_t m_Version = 0;
    int32_t m_MainLandId = 0;
    bool m_Made = false;
    Common::Callback<int32_t> m_OnChange;
};

} // namespace Kestrola::Vexo::AutoPlay
