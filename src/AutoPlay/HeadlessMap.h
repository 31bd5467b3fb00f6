#pragma once
#include "Common/Callback.h"

#include <functional>
#include <memory>
#include <vector>

namespace Kestrola::Vexo::Logic::Boat {
class BoatData;
}
namespace Kestrola::Vexo::Logic::Fight {
class FightLandData;
}

namespace Kestrola::Vexo::AutoPlay {

// The land map's part in a game without a screen, listening on the bus for the lifetime of
// the object: it follows the boats' voyages, removes a beaten side's flag (acknowledged to
// the battle at the next frame boundary, as the map does once its flag has gone) and
// reports the game's start and the map's reset on returning home. A replay hears of each
// removal instead, and the map acknowledges nothing by itself.
class HeadlessMap {
public:
    HeadlessMap();
    ~HeadlessMap();
    HeadlessMap(const HeadlessMap&) = delete;
    HeadlessMap& operator=(const HeadlessMap&) = delete;

    // The flags removed since the last call are acknowledged to their battles.
    void AcknowledgeFlagRemovals();

    void SetOnGameStart(std::function<void()> hook) { m_GameStartHook = std::move(hook); }
    void SetOnMapReset(std::function<void()> hook) { m_MapResetHook = std::move(hook); }
    void SetOnFlagRemove(std::function<void()> hook) { m_FlagRemoveHook = std::move(hook); }

    int64_t Sails() const { return m_Sails; }
    int64_t FlagRemovals() const { return m_FlagRemovals; }
    void ResetCounts() { m_Sails = m_FlagRemovals = 0; }

private:
    void OnBoatSail(std::shared_ptr<Logic::Boat::BoatData> boat);
    void OnFlagRemove(std::shared_ptr<Logic::Fight::FightLandData> fight);
    void OnGameStart();
    void OnMapReset();

    Common::Callback<std::shared_ptr<Logic::Boat::BoatData>> m_SailListener;
    Common::Callback<std::shared_ptr<Logic::Fight::FightLandData>> m_FlagListener;
    Common::Callback<> m_GameStartListener;
    Common::Callback<> m_MapResetListener;
    std::vector<std::weak_ptr<Logic::Fight::FightLandData>> m_PendingFlags;
    std::function<void()> m_GameStartHook;
    std::function<void()> m_MapResetHook;
    std::function<void()> m_FlagRemoveHook;
    int64_t m_Sails = 0;
    int64_t m_FlagRemovals = 0;
};

} // namespace Kestrola::Vexo::AutoPlay
