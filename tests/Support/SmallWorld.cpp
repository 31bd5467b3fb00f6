/*
 * Builds a compact world as authoring JSON, one map entry per table, and reads such a map into the
 * source form the data tool works on. SmallWorld returns a new map by value, so a test can alter
 * or spoil a record and pass the result to ReadWorld without touching other tests. The tables
 * refer to one another by id, so a record cannot be renumbered on its own. No table manager is
 * loaded here.
 */
#include "Support/SmallWorld.h"

#include "Common/EnumTraits.h"
#include "Data/Authoring/SourceReader.h"
#include "Data/Common/RuleConstants.h"

namespace Kestrola::Vexo::Testing {

using Data::Authoring::Json;

namespace {

Json Natives()
{
    // Boat 1 and cannon 1 are the only records of their tables in this world, so each list here
    // can name nothing else.
    return {{"Name", "natives"}, {"OriProsperity", 100}, {"ProsperityIncrease", {1, 3}}, {"AboriginalHuman", 500},
            {"HumanIncrease", {1, 2}}, {"Enemy", 10}, {"EnemyIncrease", 2}, {"Funds", 100}, {"FundsIncrease", {1, 5}},
            {"BoatList", {1}}, {"CannonList", {1}},
            {"DefaultUnlockList", {{{"BoatId", 1}, {"CannonId", 1}, {"CannonNum", 2}}}}};
}

Json Site(const std::string& name, bool natives)
{
    return {{"Name", name}, {"Point", {1, 2}}, {"nBeyondLandId", 0}, {"IsSpecify", natives}};
}

Json Land(int id, const std::string& type, float x, float y)
{
    // The three lists are present even when empty; the code below and SmallWorld replace them
    // where a land has something to put in.
    Json land = {{"LandID", id}, {"Name", "land " + std::to_string(id)}, {"Type", type}, {"BelongName", "sea"},
                 {"MarkPoint", {x, y}}, {"SortId", id}, {"ProductList", Json::array()}, {"BuffList", Json::array()},
                 {"SettlementList", Json::array()}};
    if (type != "RegimeLead")
        land["AboriginalInfo"] = Natives();
    // Lands 3 and 5 get two open sites and one of the natives'. Land 4 is a PowerRegime, so it has
    // natives but no sites.
    if (type == "NoMan")
        land["SettlementList"] = {Site("a", false), Site("b", false), Site("natives", true)};
    return land;
}

Json Route(int id, int from, int to)
{
    // The second point has fractions and a negative part to carry through. 10.5 and -4.25 are
    // exact in binary, so they can be compared without a tolerance.
    return {{"LineId", id}, {"StartId", from}, {"EndId", to}, {"Dictance", 20}, {"MarkId", 0},
            {"PathList", {{0, 0}, {10.5, -4.25}}}};
}

// Lands and countries share this form. The text follows the value: LandBuff(33, 10) describes
// itself as +10.
Json LandBuff(int id, int value)
{
    return {{"BuffId", id}, {"Value", value}, {"SearchParam", 0}, {"ProsperityParam", 0}, {"BriberyParam", 0},
            {"Describe", "+" + std::to_string(value)}};
}

Json Initial(int land)
{
    // BoatList holds boat ids and may repeat them: {1, 1} is two boats of kind 1, within the limit
    // of 5.
    return {{"LandId", land}, {"LandName", "country " + std::to_string(land)}, {"Coin", 5000}, {"BoatList", {1, 1}},
            {"BoatLimit", 5}, {"OpenLandList", Json::array()}, {"BuffList", {LandBuff(6, 1)}},
            {"NationalFlag", "flag"}, {"NationalEmblem", "emblem"}, {"SmallFlag", "small"},
            {"Filter", {{"Bright", 0}, {"Contrast", 0}, {"Saturation", 0}, {"Red", 1}, {"Green", 0.5}, {"Blue", 0.5}}}};
}

Json Buff(int id, const std::string& type, Json param1)
{
    return {{"BuffId", id}, {"Name", "buff"}, {"SubType", type}, {"Param1", param1}, {"Param2", 0}, {"Describe", "{0}"}};
}

// LeftFront is the id of another building, or 0 when there is none: Building(102, 101) points at
// 101, the row before it.
Json Building(int id, int left)
{
    return {{"Id", id}, {"Name", "b"}, {"Type", 1}, {"TopFront", 0}, {"LeftFront", left},
            {"EffectList", {{{"Id", 7}, {"Value", 1}}}}, {"Spend", 500}, {"Duration", 6}};
}

// Follows the rules' own list of required constants, so a newly required one gets a row here
// without an edit. Each has the value 1, which suits tests that need the row to exist more than a
// certain number.
Json Common()
{
    Json records = Json::array();
    for (auto type : Data::Common::RequiredCommonTypes()) {
        // The function named Common does not get in the way: a name before :: is looked up among
        // namespaces and types only.
        Json r = {{"Id", Common::EnumName(type)}, {"Value", 1}};
        // List constants also need items; the 40 here is the BoatProperty buff in the buff table
        // below.
        if (Data::Common::IsListCommonType(type))
            r["ItemValue"] = {{{"Id", 40}, {"Value", 10}}};
        records.push_back(r);
    }
    return records;
}

} // namespace

std::map<std::string, Json> SmallWorld()
{
    // Built apart from the others because it is the one land with products and a buff of its own.
    Json land3 = Land(3, "NoMan", 300, 100);
    land3["ProductList"] = {{{"ProductId", 1}, {"ProductNum", 40}, {"SearchParam", 10}, {"ProsperityParam", 0},
                             {"BriberyParam", -1}}};
    land3["BuffList"] = {LandBuff(33, 10)};
    // The five lands are split between two places: visibleLands has 1 and 2, and the first fog
    // unlocks 3, 4 and 5. Country 2 appears as a land, an initial record and a regime, all under
    // the same id.
    return {
        {"land",
         {{"lands", {Land(1, "RegimeLead", 100, 100), Land(2, "RegimeLead", 500, 100), land3,
                     Land(4, "PowerRegime", 300, 300), Land(5, "NoMan", 400, 200)}},
          {"routes", {Route(1, 1, 3), Route(2, 3, 4), Route(3, 3, 5), Route(4, 2, 5)}},
          {"visibleLands", {1, 2}}}},
        {"boat",
         {{{"Id", 1}, {"Name", "caravel"}, {"Speed", 10}, {"Cap", 5}, {"SearchParam", 10}, {"humanCap", 20},
           {"Search", 5}, {"Durable", 300}, {"AttackSpeed", 0}, {"Back", 10}, {"IconName", "boat_1"},
           {"Price", 100}, {"SpendTime", 6}, {"IsOpen", true}}}},
        {"common", Common()},
        {"cannon",
         {{{"Id", 1}, {"Name", "gun"}, {"Price", 5}, {"IsAiDefault", false}, {"IsOpen", true}, {"Fire", 5},
           {"FireNum", 1}}}},
        {"product", {{{"ProductId", 1}, {"Name", "pepper"}, {"ProductType", "Spices"}, {"Price", 12}}}},
        {"initial", {Initial(1), Initial(2)}},
        {"regime",
         {{{"RegimeId", 2}, {"Name", "rival"}, {"Funds", 200}, {"Increase", {1, 3}},
           {"BoatList", {{{"Id", 1}, {"UnlockTime", 0}}}}, {"CannonList", {{{"Id", 1}, {"UnlockTime", 0}}}},
           {"CannonParam", {10, 30}}, {"Human", 1000}, {"HumanIncrease", {1, 3}}, {"Invest", 200},
           {"InvestIncrease", {2, 4}},
           {"LandWeightList", {{{"List", {3}}, {"Weight", 1}}, {{"List", {5}}, {"Weight", 1}}, {{"List", {3, 5}}, {"Weight", 2}}}},
           {"DefaultUnlockList", {{{"BoatId", 1}, {"CannonId", 1}, {"CannonNum", 1}}}}}}},
        {"building", {{"groups", {{{"Type", 1}, {"Rows", {{Building(101, 0), Building(102, 101)}}}}}}}},
        {"fogeffect",
         {{{"Id", 1}, {"FogType", 1}, {"Pos", {300, 200}}, {"IconName", "fog"}, {"TargetLandId", 1}, {"Explore", 20},
           {"UnlockList", {3, 4, 5}}},
          {{"Id", 2}, {"FogType", 2}, {"Pos", {900, 50}}, {"IconName", "edge"}}}},
        {"mode",
         {{{"ModeId", 1}, {"StrName", "normal"}, {"AboriginalFunds", 0}, {"RegimeFunds", 0}, {"RegimeEnemyValue", 0},
           {"strArrDestribe", {"one", "two"}}}}},
        {"buff",
         {Buff(6, "AddBoatLimit", 0), Buff(7, "UnlockBoat", 0), Buff(33, "LocalNumIncrease", 0),
          Buff(40, "BoatProperty", "Speed"), Buff(50, "OutputIncrease", "Spices")}},
        {"dialogue",
         {{{"DialogueId", 1}, {"Param", Json::array()}, {"Type", "Start"}, {"Dialogue", "It is {#0}."}},
          {{"DialogueId", 2}, {"Param", {1, 0, 5}}, {"Type", "Tips"}, {"Dialogue", "{#0}: {#1}"}}}},
    };
}

// Problems are left in diag for the caller to judge and do not fail the test here, so a test can
// pass a faulty world and look at what was reported.
Data::Authoring::WorldSource ReadWorld(const std::map<std::string, Json>& tables, Data::Authoring::Diagnostics& diag)
{
    Data::Authoring::WorldSource world;
    // The map runs in key order, so tables are read alphabetically, boat first, whatever order
    // they were written in. The file name made here stands for the source, as there is no file on
    // disk.
    for (const auto& [table, j] : tables)
        Data::Authoring::ReadTableSource(table, j, table + ".json", world, diag, true);
    return world;
}

} // namespace Kestrola::Vexo::Testing
