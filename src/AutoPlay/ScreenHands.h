#pragma once
#include "AutoPlay/OrderLog.h"
#include "AutoPlay/PlayerHands.h"
#include "Toolkit/Object.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace Kestrola::Vexo {
class GameDriver;
}

namespace Kestrola::Vexo::AutoPlay {

class ScreensRecorder;

// The player's hands on the screens: every order is carried out by clicks through the test
// driver's hit-testing, as a player would give it, from the main screen's fleet strip,
// buttons and battle list and from the chart's lands, through the windows they open; the
// windows are closed again after. The click that gives the order tells the recorder first.
// On the way the dialogues and battle tips that come up are closed by their buttons. An
// order that cannot be given (nothing to click, a window that does not come) leaves the
// game as it was and counts as a miss.
class ScreenHands final : public PlayerHands {
public:
    ScreenHands(GameDriver& driver, ScreensRecorder& recorder);

    bool SendBoat(const BoatPtr& boat, Common::BoatState state, int32_t landId) override;
    bool Settle(const LandPtr& land) override;
    bool QueueTask(const LandPtr& land) override;
    bool CancelTask(const LandPtr& land) override;
    bool Research(Logic::Building::BuildingData& building) override;
    bool BuildBoat(int32_t boatId) override;
    bool CancelLastBuild() override;
    bool AddCannons(const BoatPtr& boat, const Logic::Boat::CannonData& cannon, int32_t num) override;
    bool SellBoat(const BoatPtr& boat) override;
    bool Battle(const LandPtr& land) override;
    bool Advert(Common::AdType kind, int32_t landId) override;

    // At the home screen: the login when it is up, the mode and the country at those
    // places of their lists, then start, whose click gives the choice; beforeStart runs just
    // before it.
    bool ChooseGame(size_t mode, size_t country, const std::function<void()>& beforeStart,
                    std::array<uint64_t, 3> choice);
    // Confirms the result when a player could touch its button now.
    bool ConfirmResult();
    // Closes the dialogues and battle tips that are up by their buttons, then any window
    // left open; false while the result window is up (only the game's end answers it).
    bool ClearPopups();
    // Clicks the object at the path once a player could: runs frames (closing popups) for
    // a few seconds at most while it is not there or covered.
    bool ClickWhenReady(const std::string& path);

    // The clicks that reached their object, by the window or part of the main screen they
    // were in; and the orders that could not be given.
    const std::map<std::string, int64_t>& Clicks() const { return m_Clicks; }
    int64_t Misses() const { return m_Misses; }

private:
    // Clicks one dialogue or battle tips button when one is up.
    bool ClosePopupsOnce();
    // Closes them all; false while the result window is up.
    bool ClosePopups();
    bool Ready();
    bool Click(const std::string& path);
    bool Click(const Toolkit::ObjectPtr& object, const std::string& where);
    bool ClickOrder(const std::string& path, OrderVerb verb, std::array<uint64_t, 3> args);
    // Runs frames (closing popups) for a few seconds at most until ready says so.
    bool WaitUntil(const std::function<bool()>& ready);
    bool WaitFor(const std::string& path);
    // True once the list at the path shows any item.
    bool WaitForItems(const std::string& path);
    // The path of the first item of the list ("list." with its dot) whose text at the field
    // (".child" under the item) is that text; empty when none is.
    std::string ItemShowing(const std::string& list, const std::string& field, const std::string& text) const;
    // Clicks that item once a player could (as ClickWhenReady).
    bool ClickShowing(const std::string& list, const std::string& field, const std::string& text);
    bool Showing(const std::string& path) const;
    // Escape until no game window is open.
    void CloseWindows();
    bool Miss();
    bool OpenLand(const LandPtr& land);
    bool OpenFleetDetails(const BoatPtr& boat, std::string& row);
    bool OpenShipyard();

    GameDriver& m_Driver;
    ScreensRecorder& m_Recorder;
    std::map<std::string, int64_t> m_Clicks;
    int64_t m_Misses = 0;
};

} // namespace Kestrola::Vexo::AutoPlay
