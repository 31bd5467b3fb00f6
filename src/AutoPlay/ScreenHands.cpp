/*
 * Gives the scripted player's orders by finding controls on the screens and clicking them, running
 * frames while windows open. An order typically clears the screen with Ready, opens the windows it
 * needs, presses the deciding button through ClickOrder, which also records the order, and closes
 * the windows again. Whether it succeeded is then read from the game logic, not from the click. A
 * step that fails on the way goes through Miss, which counts it and closes what was left open.
 * ResultWindow is never closed as a popup: it makes waits and orders give up until ConfirmResult
 * is called.
 */
#include "AutoPlay/ScreenHands.h"

#include "AutoPlay/ScreensRecorder.h"
#include "Data/Land/LandInfo.h"
#include "GameDriver.h"
#include "Logic/Boat/BoatData.h"
#include "Logic/Boat/BoatLogic.h"
#include "Logic/Boat/BoatWorkData.h"
#include "Logic/Boat/CannonData.h"
#include "Logic/Building/BuildingData.h"
#include "Logic/Building/BuildingListData.h"
#include "Logic/Building/BuildingLogic.h"
#include "Logic/Land/LandData.h"
#include "Logic/Land/LandLogic.h"
#include "Logic/Player/PlayerLogic.h"
#include "Logic/Player/RoleData.h"
#include "Toolkit/List.h"
#include "UI/Land/UI_LandMap_Item.h"
#include "UI/Ship/UI_Boat_Item.h"
#include "UI/Land/UI_LandMap_Wnd.h"
#include "UI/Land/UI_Land_Map.h"
#include "UI/UIWindows.h"

#include <algorithm>

namespace Kestrola::Vexo::AutoPlay {

using Common::BoatState;
using Logic::Boat::BoatLogic;
using Logic::Player::PlayerLogic;

namespace {

// Paths that end in a dot are prefixes: Item adds an index to a list's prefix, and the task
// buttons' names are added to kTask.
const std::string kStrip = "view_home.dock.BoatDetailPage.list.";
const std::string kFleetDetails = "view_home.dock.BoatDetailPage.detailBtn";
const std::string kDetailRows = "BoatsDetailWindow.list.";
const std::string kOrderLands = "OperateionWindow.list.";
const std::string kTask = "LandDetailWindow.ProgramCom.";
// A window or a list comes within this many frames, or not at all.
constexpr int64_t kWaitFrames = 240;
// Bounds the closing loops, so a window that refuses to close cannot hold them forever.
constexpr int kMaxCloses = 12;

// The list path must bring its own dot: "BoatsDetailWindow.list." and 2 give
// "BoatsDetailWindow.list.[2]".
std::string Item(const std::string& list, size_t index) { return list + "[" + std::to_string(index) + "]"; }

// The window, or the part of the main screen, a path is in.
std::string Where(const std::string& path)
{
    // Used as the key of the click counts. "LandDetailWindow.ProgramCom.BuildBtn" gives
    // "LandDetailWindow", while the main screen keeps one more part:
    // "view_home.dock.BoatDetailPage.detailBtn" gives "view_home.dock".
    const size_t first = path.find('.');
    if (path.compare(0, first, "view_home") != 0 || first == std::string::npos)
        return path.substr(0, first);
    return path.substr(0, path.find('.', first + 1));
}

// Compares pointers, so it finds this very boat, and gives -1 when the boat is not in the fleet.
// The index holds only until the fleet changes, which is why orders ask for it again after waiting
// on windows.
int64_t FleetIndex(const PlayerHands::BoatPtr& boat)
{
    const auto& fleet = BoatLogic::CurAllBoatDataList();
    auto at = std::find(fleet.begin(), fleet.end(), boat);
    return at == fleet.end() ? -1 : at - fleet.begin();
}

// As the fleet strip and the fleet's windows name it.
std::string BoatName(const Logic::Boat::BoatData& boat)
{
    return UI::Ship::UI_Boat_Item::BoatName(boat.BoatSerial(), boat.CurBoatInfo() ? boat.CurBoatInfo()->Name() : std::string());
}

std::string LandName(const Logic::Land::LandData& land) { return land.CurLandInfo() ? land.CurLandInfo()->Name() : std::string(); }

uint64_t U(int64_t value) { return static_cast<uint64_t>(value); }

} // namespace

ScreenHands::ScreenHands(GameDriver& driver, ScreensRecorder& recorder) : m_Driver(driver), m_Recorder(recorder) {}

// Returns false so that a failed step can be written as "return Miss()". The windows are closed
// here because the next order expects to start from a clear screen.
bool ScreenHands::Miss()
{
    ++m_Misses;
    CloseWindows();
    return false;
}

bool ScreenHands::Showing(const std::string& path) const
{
    auto found = m_Driver.Driver().Find(path);
    return found && found->IsVisibleInTree();
}

// Counts a click only once the driver has made it, under the screen part given in where.
bool ScreenHands::Click(const Toolkit::ObjectPtr& object, const std::string& where)
{
    if (!object)
        return false;
    auto& tree = m_Driver.Driver();
    // Brought into view; the chart lays out what came into view in its next frame.
    if (tree.ScrollIntoView(object) && !tree.CanClick(object))
        m_Driver.RunFrames(1);
    if (!m_Driver.ClickObject(object))
        return false;
    ++m_Clicks[where];
    return true;
}

bool ScreenHands::Click(const std::string& path) { return Click(m_Driver.Driver().Find(path), Where(path)); }

// For the button that decides an order. It is recorded before the click, so the record is already
// there when the logic reacts, and only after the button proves clickable. True means the click
// was made, not that the logic took the order: callers compare the logic's state for that.
bool ScreenHands::ClickOrder(const std::string& path, OrderVerb verb, std::array<uint64_t, 3> args)
{
    auto object = m_Driver.Driver().Find(path);
    if (!object)
        return false;
    m_Driver.Driver().ScrollIntoView(object);
    if (!m_Driver.Driver().CanClick(object))
        return false;
    m_Recorder.Order(verb, args);
    return Click(object, Where(path));
}

// Closes one popup at most and tells whether it clicked, which lets the caller repeat until
// nothing is left.
bool ScreenHands::ClosePopupsOnce()
{
    for (const char* close : {"FightTipWindow.confirmBtn", "DialogueWindow.okBtn"})
        if (m_Driver.Driver().CanClick(m_Driver.Driver().Find(close)))
            return Click(close);
    return false;
}

bool ScreenHands::ClosePopups()
{
    // The work is done in the condition: it goes on while a popup was closed, as another may lie
    // behind it.
    for (int i = 0; i < kMaxCloses && ClosePopupsOnce(); ++i) {
    }
    // False means the result window is up, and callers stop what they were doing.
    return !Showing("ResultWindow");
}

// Tests first and runs a frame afterwards, so a condition that already holds costs no frame.
// Popups are closed before each frame because they can cover what is waited for. It gives up after
// kWaitFrames frames, or at once when the result window shows.
bool ScreenHands::WaitUntil(const std::function<bool()>& ready)
{
    for (int64_t frame = 0; frame < kWaitFrames; ++frame) {
        if (ready())
            return true;
        if (!ClosePopups())
            return false;
        m_Driver.RunFrames(1);
    }
    return false;
}

bool ScreenHands::WaitFor(const std::string& path)
{
    auto& tree = m_Driver.Driver();
    bool ok = WaitUntil([&] {
        // What lies further down a list is scrolled to, as a player would.
        auto object = tree.Find(path);
        return object && (tree.CanClick(object) || (tree.ScrollIntoView(object) && tree.CanClick(object)));
    });
    return ok;
}

std::string ScreenHands::ItemShowing(const std::string& list, const std::string& field, const std::string& text) const
{
    // The prefix without its last dot is the path of the list itself: "OperateionWindow.list." is
    // looked up as "OperateionWindow.list". If nothing is found there, or it is not a list, items
    // is null and the result is empty.
    auto* items = dynamic_cast<Toolkit::List*>(m_Driver.Driver().Find(list.substr(0, list.size() - 1)).get());
    for (int i = 0; items && i < items->ItemCount(); ++i)
        if (m_Driver.Text(Item(list, static_cast<size_t>(i)) + field) == text)
            return Item(list, static_cast<size_t>(i));
    return {};
}

bool ScreenHands::ClickShowing(const std::string& list, const std::string& field, const std::string& text)
{
    // Found again at each frame: the list may change meanwhile.
    auto& tree = m_Driver.Driver();
    // Outlives the wait, so the click below goes to the item found in the last test.
    std::string item;
    return WaitUntil([&] {
               item = ItemShowing(list, field, text);
               auto object = item.empty() ? nullptr : tree.Find(item);
               return object && (tree.CanClick(object) || (tree.ScrollIntoView(object) && tree.CanClick(object)));
           }) &&
           Click(item);
}

// An open list may still be empty for some frames, so its being visible is not enough before its
// items are searched.
bool ScreenHands::WaitForItems(const std::string& path)
{
    return WaitUntil([&] {
        auto* list = dynamic_cast<Toolkit::List*>(m_Driver.Driver().Find(path).get());
        return list && list->IsVisibleInTree() && list->ItemCount() > 0;
    });
}

bool ScreenHands::ClickWhenReady(const std::string& path) { return WaitFor(path) && Click(path); }

void ScreenHands::CloseWindows()
{
    // Popups are dealt with before each Escape, and the count is read again afterwards because
    // closing them may have left no window for the key. The result window ends the loop.
    for (int i = 0; i < kMaxCloses && UI::UIWindows::CurShowWindowCount() > 0 && ClosePopups(); ++i)
        if (UI::UIWindows::CurShowWindowCount() > 0)
            m_Driver.PressKey(Engine::Key::Escape);
}

bool ScreenHands::ClearPopups()
{
    if (!ClosePopups())
        return false;
    CloseWindows();
    // Asked a second time, since the result window may have come up while the others were being
    // closed.
    return !Showing("ResultWindow");
}

bool ScreenHands::Ready() { return ClearPopups(); }

bool ScreenHands::ChooseGame(size_t mode, size_t country, const std::function<void()>& beforeStart,
                             std::array<uint64_t, 3> choice)
{
    const std::string start = "SelecMainRegimeWindow.startBtn";
    // The login step is skipped when that screen is not showing.
    if (Showing("login") && !ClickWhenReady("login.LoginBtn"))
        return false;
    if (!ClickWhenReady(Item("view_mode.modeList.", mode)) || !ClickWhenReady("view_mode.OkBtn") ||
        !ClickWhenReady(Item("SelecMainRegimeWindow.regimeList.", country)) || !WaitFor(start))
        return false;
    // Runs once the start button is ready but before it is pressed, so the caller's preparation is
    // done before the game starts. It does not run if an earlier step failed.
    beforeStart();
    return ClickOrder(start, OrderVerb::Choose, choice);
}

bool ScreenHands::ConfirmResult()
{
    return m_Driver.Driver().CanClick(m_Driver.Driver().Find("ResultWindow.OkBtn")) && Click("ResultWindow.OkBtn");
}

bool ScreenHands::SendBoat(const BoatPtr& boat, BoatState state, int32_t landId)
{
    auto land = Logic::Land::LandLogic::GetLandDataById(landId);
    // These refusals come before any order window is opened and are not counted as misses.
    if (!Ready() || !land || FleetIndex(boat) < 0 || boat->CurBoatState() == BoatState::Fight)
        return false;
    // Any state other than Trade and Search is given with the sailing button.
    const std::string button = state == BoatState::Trade    ? "BoatOperationWindow.tradeBtn"
                               : state == BoatState::Search ? "BoatOperationWindow.exploreBtn"
                                                            : "BoatOperationWindow.goToBtn";
    // Touched in the strip, the boat is shown on the chart and its orders open beside it. The
    // strip keeps its own order, so the boat is found by its name there.
    if (!ClickShowing(kStrip, ".boat.title", BoatName(*boat)) || !ClickWhenReady(button))
        return Miss();
    // An empty item stands both for a list that never filled and for a land that is not offered,
    // and either one is a miss below.
    const std::string item =
        WaitForItems("OperateionWindow.list") ? ItemShowing(kOrderLands, ".title", LandName(*land)) : std::string();
    // Taken after the waits, since frames have run and the boat may have moved in the fleet or
    // left it. The recorded order names the boat by this index.
    const int64_t index = FleetIndex(boat);
    if (item.empty() || !Click(item) || index < 0 ||
        !ClickOrder("OperateionWindow.ConfirmBtn", OrderVerb::SendBoat, {U(index), static_cast<uint64_t>(state), U(landId)}))
        return Miss();
    CloseWindows();
    const auto& work = boat->CurWorkData();
    // The order counts only if the boat now has the requested state and works at this land.
    return boat->CurBoatState() == state && work && work->WorkLandId() == landId;
}

bool ScreenHands::OpenLand(const LandPtr& land)
{
    auto* map = UI::Land::UI_Land_Map::Instance();
    // Null when the chart or the land's item on it does not exist, in which case the land cannot
    // be opened.
    auto* item = map && map->LandWnd() ? map->LandWnd()->LandItem(land->CurLandId()) : nullptr;
    if (!Ready() || !item || !item->LandCom())
        return false;
    auto picture = item->LandCom()->GetChild("img");
    // The picture is clicked if the item has one, otherwise the whole item. The name in the window
    // is then compared with the land's, so that an order cannot go to another land whose window
    // opened instead.
    return Click(picture ? picture : item->LandCom(), "chart") && WaitFor("LandDetailWindow.closeBtn") &&
           m_Driver.Text("LandDetailWindow.name") == LandName(*land);
}

bool ScreenHands::Settle(const LandPtr& land)
{
    const auto before = land->CurLandBuildProcess();
    if (!OpenLand(land) || !ClickOrder("LandDetailWindow.BuildSettlementBtn", OrderVerb::Settle, {U(land->CurLandId())}))
        return Miss();
    CloseWindows();
    // Any change of the build process counts as success.
    return land->CurLandBuildProcess() != before;
}

bool ScreenHands::QueueTask(const LandPtr& land)
{
    const auto& work = land->CurBuildData();
    // Copied as a number before the clicks change it. A land without build data starts from 0, so
    // its first task already shows as a rise.
    const int32_t tasks = work ? work->TaskNum() : 0;
    if (!OpenLand(land) || !ClickOrder(kTask + "BuildBtn", OrderVerb::QueueTask, {U(land->CurLandId())}))
        return Miss();
    CloseWindows();
    return land->CurBuildData() && land->CurBuildData()->TaskNum() > tasks;
}

bool ScreenHands::CancelTask(const LandPtr& land)
{
    const auto& work = land->CurBuildData();
    const int32_t tasks = work ? work->TaskNum() : 0;
    // Tasks are numbered from one, so the count names the last of them: with 3 tasks the button is
    // that of "task3".
    const std::string cancel = kTask + "List.task" + std::to_string(tasks) + ".cancelBtn";
    // Without tasks there is nothing to cancel, and the test comes first so that the land is not
    // opened for it. The queue must be unfolded before its cancel button can be waited for.
    if (tasks <= 0 || !OpenLand(land) || !Click(kTask + "showBuildQueueBtn") || !WaitFor(cancel) ||
        !ClickOrder(cancel, OrderVerb::CancelTask, {U(land->CurLandId())}))
        return Miss();
    CloseWindows();
    return land->CurBuildData() && land->CurBuildData()->TaskNum() < tasks;
}

bool ScreenHands::Battle(const LandPtr& land)
{
    // Names the first row of the list, so the recorded order carries only the land's id and leaves
    // its other two values at 0.
    const std::string battle = "HostilityListWindow.hostilityList.force1.battleBtn";
    if (!OpenLand(land) || !Click("LandDetailWindow.fightBtn") || !WaitFor(battle) ||
        !ClickOrder(battle, OrderVerb::Battle, {U(land->CurLandId()), 0, 0}))
        return Miss();
    CloseWindows();
    const auto roles = land->GetRoleDatas();
    // Success is any force of the land fighting now.
    return std::any_of(roles.begin(), roles.end(), [](const auto& role) { return role->IsFight(); });
}

bool ScreenHands::Advert(Common::AdType kind, int32_t landId)
{
    auto land = Logic::Land::LandLogic::GetLandDataById(landId);
    if (!Ready() || !land)
        return false;
    // The battle in the main screen's list: the chart goes to it and its ship information opens.
    const std::string item = ItemShowing("view_home.FightList.", ".landName", LandName(*land));
    // Each kind has its own button, and whatever is neither AddAttribute nor AddBlood uses the
    // speed one.
    const std::string button = kind == Common::AdType::AddAttribute ? "ShipWindow.AddAttributeBtn"
                               : kind == Common::AdType::AddBlood   ? "ShipWindow.AddBloodBtn"
                                                                    : "ShipWindow.AddSpeedBtn";
    // The three counters are added up so that one comparison serves all kinds: 2, 1 and 3 make 6,
    // and an advert spent from any of them leaves 5.
    const int32_t left = PlayerLogic::CurAddFightNum() + PlayerLogic::CurBloodNum() + PlayerLogic::CurAddSpeedNum();
    if (item.empty() || !Click(item) || !ClickWhenReady(button) || !WaitFor("AdWindow.AdBtn") ||
        !ClickOrder("AdWindow.AdBtn", OrderVerb::Advert, {static_cast<uint64_t>(kind), U(landId), 0}))
        return Miss();
    CloseWindows();
    return PlayerLogic::CurAddFightNum() + PlayerLogic::CurBloodNum() + PlayerLogic::CurAddSpeedNum() < left;
}

bool ScreenHands::Research(Logic::Building::BuildingData& building)
{
    const auto& trees = Logic::Building::BuildingLogic::BuildingDataList();
    std::string cell;
    for (size_t tree = 0; tree < trees.size() && cell.empty(); ++tree) {
        const auto& rows = trees[tree]->BuildingDataList();
        // The grid is searched by position, as the cell's name is made from it. A column count
        // below one is taken as one, so the grid still has cells to search.
        const int32_t cells = static_cast<int32_t>(rows.size()) * std::max(trees[tree]->Column(), 1);
        for (int32_t at = 0; at < cells && cell.empty(); ++at)
            if (trees[tree]->GetBuildingData(at) == &building)
                cell = "BuildingWindow.buildingList.group" + std::to_string(tree + 1) + ".buildingItmList.cell" +
                       std::to_string(at + 1);
    }
    // Kept to compare with later: starting, pausing and resuming all show as a changed status.
    const auto status = building.Status();
    if (!Ready() || cell.empty() || !Click("view_home.n32") || !ClickWhenReady(cell) ||
        !WaitFor("BuildingResearchWindow.reaearchBtn") ||
        !ClickOrder("BuildingResearchWindow.reaearchBtn", OrderVerb::Research, {U(building.BuildingId())}))
        return Miss();
    CloseWindows();
    return building.Status() != status;
}

bool ScreenHands::OpenShipyard() { return Ready() && Click("view_home.BoatBtn") && WaitFor("BuildBoatWindow.closeBtn"); }

bool ScreenHands::BuildBoat(int32_t boatId)
{
    const auto& catalogue = BoatLogic::AllBoatTypeBaseList();
    // The place in the catalogue is also used as the row in the window's list, so the two must
    // keep the same order.
    auto type = std::find_if(catalogue.begin(), catalogue.end(), [&](const auto& t) { return t->CurBoatId() == boatId; });
    const size_t queued = BoatLogic::AllBuildingBoatList().size();
    if (type == catalogue.end() || !OpenShipyard() ||
        !Click(Item("BuildBoatWindow.boatList.", static_cast<size_t>(type - catalogue.begin()))) ||
        !ClickOrder("BuildBoatWindow.buildBtn", OrderVerb::BuildBoat, {U(boatId)}))
        return Miss();
    CloseWindows();
    // A longer queue is the proof that the order was accepted.
    return BoatLogic::AllBuildingBoatList().size() > queued;
}

bool ScreenHands::CancelLastBuild()
{
    const size_t queued = BoatLogic::AllBuildingBoatList().size();
    // With 3 orders queued this is item 2. For an empty queue the subtraction wraps round, but the
    // test for 0 below stops before the path is used.
    const std::string cancel = Item("BuildBoatWindow.buildingList.", queued - 1) + ".buildBtn";
    if (queued == 0 || !OpenShipyard() || !ClickOrder(cancel, OrderVerb::CancelBuild, {U(static_cast<int64_t>(queued) - 1)}))
        return Miss();
    CloseWindows();
    return BoatLogic::AllBuildingBoatList().size() < queued;
}

// Fills row with the path of the boat's row for the caller to add button names to. The rows follow
// the fleet's own order, so here an index serves where the strip needs a name.
bool ScreenHands::OpenFleetDetails(const BoatPtr& boat, std::string& row)
{
    if (!Ready() || FleetIndex(boat) < 0 || !ClickWhenReady(kFleetDetails))
        return false;
    row = Item(kDetailRows, static_cast<size_t>(FleetIndex(boat)));
    return WaitFor("BoatsDetailWindow.closeBtn");
}

bool ScreenHands::AddCannons(const BoatPtr& boat, const Logic::Boat::CannonData& cannon, int32_t num)
{
    std::string row;
    // Counted before the purchase, which succeeds if the list has grown by the end.
    const size_t goods = boat->GoodsList().size();
    if (num <= 0 || !OpenFleetDetails(boat, row) || !Click(row + ".AddAmmoBtn") || !WaitFor("AddCannonWindow.confirmBtn"))
        return Miss();
    // The window chooses a cannon itself; another is chosen from its list.
    const auto& cannons = BoatLogic::AllCannons();
    // Matched by address, so the cannon must be the very object held in the logic's list. Its
    // place there is also its place in the window's list.
    auto at = std::find_if(cannons.begin(), cannons.end(), [&](const auto& c) { return c.get() == &cannon; });
    auto list = m_Driver.Driver().Find("AddCannonWindow.list");
    auto* choices = dynamic_cast<Toolkit::List*>(list.get());
    if (at == cannons.end() || !choices)
        return Miss();
    // Clicked only when the window's own choice is a different cannon.
    if (choices->SelectedIndex() != at - cannons.begin() &&
        !Click(Item("AddCannonWindow.list.", static_cast<size_t>(at - cannons.begin()))))
        return Miss();
    // Begins at 1 because the window is expected to start with one cannon: 3 cannons take 2
    // clicks.
    for (int32_t i = 1; i < num; ++i)
        if (!Click("AddCannonWindow.addBtn"))
            return Miss();
    const int64_t index = FleetIndex(boat);
    // The number shown is checked before paying, so a start other than one, or a click without
    // effect, ends as a miss rather than a wrong purchase.
    if (m_Driver.Text("AddCannonWindow.curNum") != std::to_string(num) || index < 0 ||
        !ClickOrder("AddCannonWindow.confirmBtn", OrderVerb::Cannons, {U(index), U(cannon.Id()), U(num)}))
        return Miss();
    CloseWindows();
    return boat->GoodsList().size() > goods;
}

bool ScreenHands::SellBoat(const BoatPtr& boat)
{
    std::string row;
    if (!OpenFleetDetails(boat, row) || !Click(row + ".SellBtn") || !WaitFor("SellBoatConfirmWindow.SellBtn"))
        return Miss();
    const int64_t index = FleetIndex(boat);
    // The boat must still be in the fleet when the confirmation is pressed, as the recorded order
    // names it by index.
    if (index < 0 || !ClickOrder("SellBoatConfirmWindow.SellBtn", OrderVerb::Sell, {U(index)}))
        return Miss();
    CloseWindows();
    // A sold boat is no longer found in the fleet.
    return FleetIndex(boat) < 0;
}

} // namespace Kestrola::Vexo::AutoPlay
