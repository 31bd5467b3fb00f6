/*
 * Writes the tables of a small world as authoring JSON, compiles them to table bytes for the
 * static table managers, and then runs a game on them. The helpers each build one record and
 * Default puts them together; a test may edit the JSON up to the moment Load reads it. SeaGame
 * loads the world before Start, which looks up the home country in the loaded tables. Tables,
 * calendar and listeners outlive a single game, so the SeaGame destructor takes down what was set
 * up.
 */
#include "Support/SeaWorld.h"

#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Data/Authoring/SourceReader.h"
#include "Data/Authoring/TableWriter.h"
#include "Data/StaticData.h"
#include "Logic/Boat/BoatLogic.h"
#include "Logic/Game/GameReset.h"
#include "Logic/GameRandom.h"
#include "Logic/Land/LandLogic.h"
#include "Logic/Player/PlayerLogic.h"
#include "Logic/Time/TimeLogic.h"

#include <gtest/gtest.h>

namespace Kestrola::Vexo::Testing {

namespace {

Json Natives(const std::string& name)
{
    return {{"Name", name}, {"OriProsperity", 100}, {"ProsperityIncrease", {1, 3}}, {"AboriginalHuman", 50},
            {"HumanIncrease", {1, 2}}, {"Enemy", 0}, {"EnemyIncrease", 2}, {"Funds", 100}, {"FundsIncrease", {1, 2}},
            {"BoatList", {1}}, {"CannonList", {1}}, {"DefaultUnlockList", Json::array()}};
}

// The last three are what the land must reach before the product is to be had: Product(2, 2, 4, 0,
// 0) is two of product 2 once exploration is at 4.
Json Product(int32_t id, int32_t num, int32_t search, int32_t prosperity, int32_t bribery)
{
    return {{"ProductId", id}, {"ProductNum", num}, {"SearchParam", search}, {"ProsperityParam", prosperity},
            {"BriberyParam", bribery}};
}

Json Site(const std::string& name, bool natives)
{
    return {{"Name", name}, {"Point", {0, 0}}, {"nBeyondLandId", 0}, {"IsSpecify", natives}};
}

Json Land(int32_t id, const std::string& name, const std::string& type, int32_t sortId, Json products, Json buffs,
          Json sites)
{
    Json land = {{"LandID", id},        {"Name", name},          {"Type", type},
                 {"BelongName", "Sea"}, {"MarkPoint", {id * 100, 0}}, {"SortId", sortId},
                 {"ProductList", std::move(products)}, {"BuffList", std::move(buffs)}, {"SettlementList", std::move(sites)}};
    // Only a country's home goes without natives, so the hired land Cape gets this block as well.
    if (type != "RegimeLead")
        land["AboriginalInfo"] = Natives(name + " natives");
    return land;
}

// One record serves both directions. The way back takes the id plus 100, so routes 1 to 5 also use
// up 101 to 105.
Json Route(int32_t id, int32_t from, int32_t to, int32_t length)
{
    return {{"LineId", id}, {"StartId", from}, {"EndId", to}, {"Dictance", length}, {"MarkId", 0},
            {"PathList", {{0, 0}, {10, 0}}}, {"BackLineId", id + 100}};
}

// Param1 is Json because its type depends on the buff: a number for the plain ones, a name such as
// Speed or Spices for others.
Json Buff(int32_t id, const std::string& subType, Json param1 = 0, int32_t param2 = 0)
{
    return {{"BuffId", id}, {"Name", "buff " + std::to_string(id)}, {"SubType", subType}, {"Param1", std::move(param1)},
            {"Param2", param2}, {"Describe", "+{0}"}};
}

Json Boat(int32_t id, const std::string& name, int32_t speed, int32_t cap)
{
    // Apart from id, name, speed and hold, all boats are alike. The price of 1001 is one coin more
    // than the 1000 that Default gives the player at the start.
    return {{"Id", id},          {"Name", name},    {"Speed", speed},       {"Cap", cap},   {"SearchParam", 0},
            {"humanCap", 20},    {"Search", 5},     {"Durable", 300},       {"AttackSpeed", 0}, {"Back", 10},
            {"IconName", "boat"}, {"Price", 1001},  {"SpendTime", 6},       {"IsOpen", true}};
}

Json Fog(int32_t id, int32_t explore, Json unlock)
{
    // The target is fixed to land 2, so it is the exploration of the Isle that lifts any fog made
    // here.
    return {{"Id", id},           {"FogType", 1}, {"Pos", {0, 0}}, {"IconName", "fog"}, {"TargetLandId", 2},
            {"Explore", explore}, {"UnlockList", std::move(unlock)}};
}

} // namespace

SeaWorld SeaWorld::Default()
{
    SeaWorld world;
    Json& t = world.tables;
    Json none = Json::array();
    t["land"] = {
        {"lands",
         {Land(1, "Home", "RegimeLead", 1, none, none, none),
          Land(2, "Isle", "NoMan", 3, {Product(1, 3, 0, 0, 0), Product(2, 2, 4, 0, 0)},
               {{{"BuffId", 34}, {"Value", 10}, {"SearchParam", 6}, {"ProsperityParam", 0}, {"BriberyParam", 0},
                 {"Describe", "Isle goods +10%"}}},
               {Site("Bay", false), Site("Cove", true), Site("Port", false)}),
          Land(3, "Rival", "RegimeLead", 2, none, none, none),
          Land(4, "Cape", "PowerRegime", 4, {Product(3, 4, 0, 0, 25)}, none, none),
          Land(5, "Far", "NoMan", 5, {Product(1, 2, 0, 0, 0)}, none, {Site("Reef", false)})}},
        {"routes", {Route(1, 1, 2, 20), Route(2, 2, 4, 30), Route(3, 1, 3, 10), Route(4, 3, 4, 10), Route(5, 2, 5, 40)}},
        {"visibleLands", {1, 2, 3, 4}}};
    // Far is the one land missing from visibleLands. Exploring the Isle to 20 opens it; the second
    // fog at 30 then names lands 4 and 5, which are both known by that time. The last record has
    // no target and no unlock list.
    t["fogeffect"] = {Fog(1, 20, {5}), Fog(2, 30, {4, 5}),
                      {{"Id", 3}, {"FogType", 2}, {"Pos", {0, 0}}, {"IconName", "edge"}}};
    t["boat"] = {Boat(1, "Caravel", 10, 5), Boat(2, "Hulk", 0, 0)};
    // ArmedBoat builds its cargo with this cannon's id and price, 1 and 50, so the two have to
    // change together.
    t["cannon"] = {{{"Id", 1}, {"Name", "Falconet"}, {"Price", 50}, {"IsAiDefault", false}, {"IsOpen", true},
                    {"Fire", 5}, {"FireNum", 1}}};
    t["product"] = {{{"ProductId", 1}, {"Name", "Pepper"}, {"ProductType", "Spices"}, {"Price", 10}},
                    {{"ProductId", 2}, {"Name", "Silk"}, {"ProductType", "Fabric"}, {"Price", 30}},
                    {{"ProductId", 3}, {"Name", "Ore"}, {"ProductType", "Ore"}, {"Price", 7}}};
    // Other tables point at these ids: the Isle's own buff is 34, and the two item lists at the
    // end of the common table use 40.
    t["buff"] = {Buff(3, "Expensive"),          Buff(9, "HumanIncrease"),     Buff(10, "ProsperityIncrease"),
                 Buff(11, "TaxationIncrease"),  Buff(12, "NumIncrease"),      Buff(13, "PriceIncrease"),
                 Buff(14, "Building"),          Buff(15, "BuildingSpend"),    Buff(16, "HireProsperityIncrease"),
                 Buff(17, "HireNumIncrease"),   Buff(18, "HirePriceIncrease"), Buff(19, "RentEfficiency"),
                 Buff(20, "RentSpend"),         Buff(32, "BoatFireIncrease"), Buff(33, "LocalNumIncrease"),
                 Buff(34, "LocalPriceIncrease"), Buff(40, "BoatProperty", "Speed"),
                 Buff(50, "OutputIncrease", "Spices", 0), Buff(51, "QualityIncrease", "Spices", 0),
                 Buff(52, "QualityIncrease", "Spices", 1)};
    t["initial"] = {{{"LandId", 1}, {"LandName", "Home"}, {"Coin", 1000}, {"BoatList", {1}}, {"BoatLimit", 3},
                     {"OpenLandList", none}, {"BuffList", none}, {"NationalFlag", "flag"}, {"NationalEmblem", "emblem"},
                     {"SmallFlag", "small"},
                     {"Filter", {{"Bright", 0}, {"Contrast", 0}, {"Saturation", 0}, {"Red", 1}, {"Green", 1}, {"Blue", 1}}}}};
    t["common"] = Json::array();
    const std::pair<const char*, float> constants[] = {
        {"BuildSettlementSearch", 2}, {"AddHumanNum", 10},   {"AddProsperity", 2},     {"BuildSettlement", 100},
        {"TaxationEachPerson", 10},   {"TaxationProsperity", 4}, {"UpdateBuildProsperity", 50}, {"BuildTime", 4},
        {"BuildAcceleration", 100},   {"Bribery", 80},       {"UpdateBriberyAcceleration", 25}, {"BriberyTime", 3},
        {"BriberyAcceleration", 50},  {"BloodHumanConvert", 1}, {"BloodProsperityConvert", 2}, {"FireFrequency", 2},
        {"ProductFrequency", 1},      {"HostilityIncreased", 10}, {"AdTaxParam", 100}, {"AdTaxYear", 2},
        {"AdTaxNum", 3},              {"AdAddAttributeNum", 2}, {"AdAddBloodNum", 1}, {"AdAddBloodValue", 100},
        {"AdAddSpeedNum", 2},         {"BaseRepair", 98.7f}, {"RepairTime", 1},      {"FightFireParam", 2},
        {"FightDurationParam", 0.5f}};
    for (const auto& [key, value] : constants)
        world.SetCommon(key, value);
    // These two rows carry an item list, which SetCommon cannot write, so they are added by hand.
    t["common"].push_back({{"Id", "AdAddAttribute"}, {"Value", 0}, {"ItemValue", {{{"Id", 40}, {"Value", 10}}}}});
    t["common"].push_back({{"Id", "AdAddSpeedValue"}, {"Value", 0}, {"ItemValue", {{{"Id", 40}, {"Value", 20}}}}});
    return world;
}

Json& SeaWorld::LandJson(int32_t landId)
{
    for (auto& land : tables["land"]["lands"])
        if (land["LandID"] == landId)
            return land;
    // A reference has to come back, so an unknown id fails the test and yields the first land:
    // LandJson(9) on the default world returns Home, and edits through it land there.
    ADD_FAILURE() << "no land " << landId << " in the world";
    return tables["land"]["lands"][0];
}

void SeaWorld::SetCommon(const std::string& key, float value)
{
    for (auto& row : tables["common"])
        if (row["Id"] == key) {
            // Only the value changes; an item list on the same row stays as it is.
            row["Value"] = value;
            return;
        }
    tables["common"].push_back({{"Id", key}, {"Value", value}});
}

// All tables are read into one source before the first is written, because WriteTable works from
// the whole source. Problems count as test failures but do not stop the loading.
void SeaWorld::Load() const
{
    namespace A = Data::Authoring;
    A::WorldSource source;
    A::Diagnostics diag;
    for (auto it = tables.begin(); it != tables.end(); ++it)
        A::ReadTableSource(it.key(), it.value(), it.key() + ".json", source, diag, true);
    for (const auto& d : diag.All())
        ADD_FAILURE() << A::Format(d);
    // A table that cannot be written is skipped, and its manager gets no bytes from this world.
    for (const auto& table : Data::StaticData::Tables())
        if (auto bytes = A::WriteTable(source, table.fileName))
            table.mgr.LoadBytes(*bytes);
}

SeaGame::SeaGame(const SeaWorld& world, uint64_t seed)
{
    using namespace Logic;
    // The calendar is shared by the whole process, so time or a pause left by an earlier test is
    // cleared first.
    ResetCalendar();
    world.Load();
    // Subscribed before Start, so a voyage begun during the set-up would be recorded too.
    m_OnSail = [this](std::shared_ptr<Boat::BoatData> boat) { sails.push_back(std::move(boat)); };
    Common::Messenger<std::shared_ptr<Boat::BoatData>>::AddListener(Common::MessengerEventDef::LAND_BOAT_SAIL, m_OnSail);
    Start(seed);
}

// The tables are not loaded again, and sails keeps the boats of the earlier game, so a test that
// counts voyages has to allow for those.
void SeaGame::NextGame(uint64_t seed)
{
    Logic::Game::ResetGameState(Logic::Game::ResultWindow::Open);
    Logic::Time::TimeLogic::OnResume(); // the result window closes
    Start(seed);
}

void SeaGame::Start(uint64_t seed)
{
    using namespace Logic;
    // Seeded ahead of the set-up, so whatever it draws from the game generator is the same for the
    // same seed.
    SeedGameRandom(seed);
    const auto* country = Data::StaticData::InitialMgr().GetInitialById(kHome);
    if (!country) {
        ADD_FAILURE() << "the world has no country " << kHome;
        return;
    }
    // The lands come first, from the country's record, then the player, and the calendar starts
    // once both are there.
    Land::LandLogic::OnInit(*country);
    Player::PlayerLogic::OnInit();
    Time::TimeLogic::OnStart();
}

SeaGame::~SeaGame()
{
    // The logic is reset while the tables still exist. The listener captures this object, so it
    // must be removed before the object ends.
    Logic::Game::ResetGameState(Logic::Game::ResultWindow::Closed);
    Data::StaticData::OnDestroy();
    Common::Messenger<std::shared_ptr<Logic::Boat::BoatData>>::RemoveListener(Common::MessengerEventDef::LAND_BOAT_SAIL, m_OnSail);
}

void SeaGame::Frame(int64_t n)
{
    // Frames go one at a time: Seconds(2) makes 120 clock steps with an update after each, not one
    // jump of 120 frames, so no frame is passed over.
    for (int64_t i = 0; i < n; ++i) {
        m_Clock.StepFrames(1);
        Logic::Time::TimeLogic::CurLogic().OnUpdate();
    }
}

std::shared_ptr<Logic::Boat::BoatData> SeaGame::FirstBoat() const
{
    const auto& fleet = Logic::Boat::BoatLogic::CurAllBoatDataList();
    return fleet.empty() ? nullptr : fleet.front();
}

} // namespace Kestrola::Vexo::Testing
