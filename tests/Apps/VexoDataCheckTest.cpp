/*
 * Checks that the world check accepts the small world and reports a long list of single faults put
 * into it. Each case holds a change to the JSON tables and the finding it must cause; the test
 * applies the change to a fresh world, reads and checks it, and looks for that finding among those
 * reported. Some faults are caught while the JSON is read and others by the rules that compare
 * tables, but both end up in the same Diagnostics, so a case need not say which step finds it.
 */
#include "Data/Authoring/WorldCheck.h"
#include "Support/SmallWorld.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Kestrola::Vexo;
using Data::Authoring::Diagnostics;
using Data::Authoring::Json;
using Data::Authoring::Severity;

namespace {

using World = std::map<std::string, Json>;

// Reads and then checks, with both steps adding to one Diagnostics. CheckWorld runs even when
// reading has already reported errors, so it must cope with a world that was read only in part,
// such as one with a whole table erased.
Diagnostics Check(const World& tables)
{
    Diagnostics diag;
    auto world = Testing::ReadWorld(tables, diag);
    Data::Authoring::CheckWorld(world, diag);
    return diag;
}

// One formatted finding per line; printed when a case fails, so that the finding that did come can
// be compared with the one expected.
std::string All(const Diagnostics& diag)
{
    std::string out;
    for (const auto& d : diag.All())
        out += Data::Authoring::Format(d) + "\n";
    return out;
}

// One fault and the finding it must cause. Severity, file and field have to match exactly, while
// record and text need only occur within the finding, so a case can give just the telling part of
// a message.
struct Case {
    const char* name;
    std::function<void(World&)> change;
    Severity severity;
    // The finding names the file, the record and the field, and says why.
    const char* file;
    // An empty string is found in any record, so it puts no condition on it; the cases without a
    // single row to point at, such as a missing table, use that. "boat[0]" also matches a record
    // that goes on with "(Id 1)".
    const char* record;
    // Compared whole, so unlike in the record an empty string here demands a finding without a
    // field.
    const char* field;
    const char* text;
};

// The index counts from 0 while the small world's LandID counts from 1: Land(w, 2) is the land
// with LandID 3. The reference points into w, so assigning through it changes the world under
// test.
Json& Land(World& w, size_t i) { return w["land"]["lands"][i]; }

// The indexes in the expected findings depend on the small world's contents. A copy of the first
// boat is appended as boat[1] because there is one boat, and land 55 becomes UnlockList[3] after
// three lands. The duplicate route runs from 5 to 3, which routes[2] already covers since it is
// written both ways. Numeric cases lie beyond a limit: 300 for a byte that ends at 255, 40000
// characters where 32767 fit. Adding a row to the small world can therefore shift the indexes
// expected here.
const Case kCases[] = {
    {"duplicate key", [](World& w) { w["boat"].push_back(w["boat"][0]); },
     Severity::Error, "boat.json", "boat[1] (Id 1)", "Id", "again; the game keeps only the first"},
    {"duplicate building type", [](World& w) { w["building"]["groups"].push_back(w["building"]["groups"][0]); },
     Severity::Error, "building.json", "groups[1] (Type 1)", "Type", "again"},
    {"duplicate route", [](World& w) { w["land"]["routes"].push_back({{"LineId", 9}, {"StartId", 5}, {"EndId", 3},
        {"Dictance", 1}, {"MarkId", 0}, {"PathList", Json::array()}}); },
     Severity::Error, "land.json", "routes[4] (LineId 9)", "StartId", "a route from 5 to 3 is already given by routes[2]"},
    {"dangling product", [](World& w) { Land(w, 2)["ProductList"][0]["ProductId"] = 99; },
     Severity::Error, "land.json", "lands[2] (LandID 3)", "ProductList[0].ProductId", "names product 99, which the product table lacks"},
    {"dangling route end", [](World& w) { w["land"]["routes"][0]["EndId"] = 77; },
     Severity::Error, "land.json", "routes[0] (LineId 1)", "EndId", "names land 77"},
    {"dangling visible land", [](World& w) { w["land"]["visibleLands"].push_back(66); },
     Severity::Error, "land.json", "", "visibleLands[2]", "names land 66"},
    {"dangling fog land", [](World& w) { w["fogeffect"][0]["UnlockList"].push_back(55); },
     Severity::Error, "fogeffect.json", "fogeffect[0] (Id 1)", "UnlockList[3]", "names land 55"},
    {"dangling native cannon", [](World& w) { Land(w, 3)["AboriginalInfo"]["DefaultUnlockList"][0]["CannonId"] = 8; },
     Severity::Error, "land.json", "lands[3] (LandID 4)", "AboriginalInfo.DefaultUnlockList[0].CannonId", "names cannon 8"},
    {"dangling regime boat", [](World& w) { w["regime"][0]["BoatList"][0]["Id"] = 4; },
     Severity::Error, "regime.json", "regime[0] (RegimeId 2)", "BoatList[0].Id", "names boat 4"},
    {"dangling building front", [](World& w) { w["building"]["groups"][0]["Rows"][0][1]["TopFront"] = 555; },
     Severity::Error, "building.json", "groups[0].Rows[0][1] (Id 102)", "TopFront", "names building 555"},
    {"building names a missing buff", [](World& w) { w["building"]["groups"][0]["Rows"][0][0]["EffectList"][0]["Id"] = 999; },
     Severity::Error, "building.json", "groups[0].Rows[0][0] (Id 101)", "EffectList[0].Id", "names buff 999, which the buff table lacks"},
    {"land names a missing buff", [](World& w) { Land(w, 2)["BuffList"][0]["BuffId"] = 998; },
     Severity::Error, "land.json", "lands[2] (LandID 3)", "BuffList[0].BuffId", "names buff 998"},
    {"setup names a missing buff", [](World& w) { w["initial"][0]["BuffList"][0]["BuffId"] = 997; },
     Severity::Error, "initial.json", "initial[0] (LandId 1)", "BuffList[0].BuffId", "names buff 997"},
    {"advert list names a missing buff", [](World& w) {
         // Looks the row up by its name, so its place in the table does not matter, while the
         // finding is expected under the number 36. Were the name absent, the loop would change
         // nothing and the case would fail for lack of a finding.
         for (auto& r : w["common"]) if (r["Id"] == "AdAddSpeedValue") r["ItemValue"][0]["Id"] = 996; },
     Severity::Error, "common.json", "(Id 36)", "ItemValue[0].Id", "names buff 996"},
    {"unlock names a missing boat", [](World& w) { w["building"]["groups"][0]["Rows"][0][0]["EffectList"][0]["Value"] = 3; },
     Severity::Error, "building.json", "groups[0].Rows[0][0] (Id 101)", "EffectList[0].Id value", "names boat 3"},
    {"byte out of range", [](World& w) { w["cannon"][0]["Fire"] = 300; },
     Severity::Error, "cannon.json", "cannon[0]", "Fire", "300 is out of range 0 to 255"},
    {"int out of range", [](World& w) { w["boat"][0]["Price"] = 3000000000LL; },
     Severity::Error, "boat.json", "boat[0]", "Price", "out of range"},
    {"text too long", [](World& w) { w["boat"][0]["Name"] = std::string(40000, 'x'); },
     Severity::Error, "boat.json", "boat[0]", "Name", "the text is 40000 bytes long; at most 32767 fit"},
    {"range of three values", [](World& w) { Land(w, 2)["AboriginalInfo"]["FundsIncrease"] = {1, 2, 3}; },
     Severity::Error, "land.json", "lands[2]", "AboriginalInfo.FundsIncrease", "expected a range [min, max] of two values"},
    {"unordered range", [](World& w) { w["regime"][0]["Increase"] = {10, 5}; },
     Severity::Error, "regime.json", "regime[0]", "Increase", "the range [10, 5] is not ordered"},
    {"range up to the int limit", [](World& w) { w["regime"][0]["HumanIncrease"] = {0, 2147483647}; },
     Severity::Error, "regime.json", "regime[0]", "HumanIncrease", "the range [0, 2147483647] reaches the limit of a 32-bit int"},
    {"range down to the int limit", [](World& w) { Land(w, 2)["AboriginalInfo"]["FundsIncrease"] = {-2147483648, 0}; },
     Severity::Error, "land.json", "lands[2]", "AboriginalInfo.FundsIncrease", "reaches the limit of a 32-bit int"},
    {"negative route length", [](World& w) { w["land"]["routes"][0]["Dictance"] = -40; },
     Severity::Error, "land.json", "routes[0] (LineId", "Dictance", "a route length cannot be negative (-40)"},
    {"two weight groups", [](World& w) { w["regime"][0]["LandWeightList"].erase(2); },
     Severity::Error, "regime.json", "regime[0] (RegimeId 2)", "LandWeightList", "exactly 3 land-weight groups, not 2"},
    {"empty weight group", [](World& w) { w["regime"][0]["LandWeightList"][1]["List"] = Json::array(); },
     Severity::Error, "regime.json", "regime[0] (RegimeId 2)", "LandWeightList[1].List", "an empty group has no land to draw"},
    {"zero weights", [](World& w) { for (auto& g : w["regime"][0]["LandWeightList"]) g["Weight"] = 0; },
     Severity::Error, "regime.json", "regime[0] (RegimeId 2)", "LandWeightList", "the weights add up to 0"},
    {"weight group land that cannot be settled", [](World& w) { w["regime"][0]["LandWeightList"][0]["List"] = {4}; },
     Severity::Error, "regime.json", "regime[0] (RegimeId 2)", "LandWeightList[0].List[0]", "land 4 cannot be settled"},
    {"rival not a home land", [](World& w) { w["regime"][0]["RegimeId"] = 3; },
     Severity::Error, "regime.json", "regime[0] (RegimeId 3)", "RegimeId", "land 3 is no regime's home land"},
    {"setup not a home land", [](World& w) { w["initial"][1]["LandId"] = 5; },
     Severity::Error, "initial.json", "initial[1] (LandId 5)", "LandId", "land 5 is no regime's home land"},
    {"constant missing", [](World& w) {
         // Taken by reference; erasing from a copy would leave the world whole and nothing would
         // be reported.
         auto& c = w["common"];
         // The row must exist in the small world, because erase may not be given the end iterator.
         // Once it is gone there is no row to name, hence the empty record in the expected
         // finding.
         c.erase(std::find_if(c.begin(), c.end(), [](const Json& r) { return r["Id"] == "RepairTime"; })); },
     Severity::Error, "common.json", "", "Id", "the rules read RepairTime but the table lacks it"},
    {"advert list empty", [](World& w) { for (auto& r : w["common"]) if (r["Id"] == "AdAddAttribute") r.erase("ItemValue"); },
     Severity::Error, "common.json", "(Id 29)", "ItemValue", "AdAddAttribute is read as a list"},
    {"zero speed", [](World& w) { w["boat"][0]["Speed"] = 0; },
     Severity::Error, "boat.json", "boat[0] (Id 1)", "Speed", "must be above 0: voyage times are divided by it"},
    {"zero capacity", [](World& w) { w["boat"][0]["Cap"] = 0; },
     Severity::Error, "boat.json", "boat[0] (Id 1)", "Cap", "must be above 0"},
    {"attack speed divisor", [](World& w) { w["boat"][0]["AttackSpeed"] = -100; },
     Severity::Error, "boat.json", "boat[0] (Id 1)", "AttackSpeed", "must be above -100"},
    {"free boat for rivals", [](World& w) { w["boat"][0]["Price"] = 0; },
     Severity::Error, "regime.json", "regime[0] (RegimeId 2)", "BoatList[0].Id", "boat 1 is bought by rivals and must cost more than 0"},
    {"natives without cannons", [](World& w) { Land(w, 4)["AboriginalInfo"]["CannonList"] = Json::array(); },
     Severity::Error, "land.json", "lands[4] (LandID 5)", "AboriginalInfo.CannonList", "need a cannon type"},
    {"tips dialogue without three parameters", [](World& w) { w["dialogue"][1]["Param"] = {0, 5}; },
     Severity::Error, "dialogue.json", "dialogue[1] (DialogueId 2)", "Param", "needs three"},
    {"boat attribute buff without an attribute", [](World& w) { w["buff"][3]["Param1"] = 0; },
     Severity::Error, "buff.json", "buff[3] (BuffId 40)", "Param1", "must name a boat attribute for BoatProperty"},
    {"unknown enum name", [](World& w) { Land(w, 1)["Type"] = "Sea"; },
     Severity::Error, "land.json", "lands[1]", "Type", "\"Sea\" is no member name"},
    {"enum number without a member", [](World& w) { w["product"][0]["ProductType"] = 50; },
     Severity::Error, "product.json", "product[0]", "ProductType", "the number 50 is no member"},
    {"misspelt member", [](World& w) { w["boat"][0]["Speeed"] = 1; },
     Severity::Error, "boat.json", "boat[0]", "Speeed", "unknown member"},
    {"missing member", [](World& w) { w["mode"][0].erase("RegimeFunds"); },
     Severity::Error, "mode.json", "mode[0]", "RegimeFunds", "missing"},
    {"natives on a home land", [](World& w) { Land(w, 0)["AboriginalInfo"] = Land(w, 2)["AboriginalInfo"]; },
     Severity::Error, "land.json", "lands[0]", "AboriginalInfo", "unknown member"},
    {"missing table", [](World& w) { w.erase("mode"); },
     Severity::Error, "mode.json", "", "", "the table is missing"},
    {"unreachable land", [](World& w) { w["land"]["routes"].erase(2); },
     Severity::Warning, "land.json", "lands[4] (LandID 5)", "", "no route reaches it from the home land 1"},
    {"land no fog reveals", [](World& w) { w["fogeffect"][0]["UnlockList"] = {3, 4}; },
     Severity::Warning, "land.json", "lands[4] (LandID 5)", "", "no fog reveals it"},
    {"too few free sites", [](World& w) { Land(w, 4)["SettlementList"].erase(1); },
     Severity::Warning, "land.json", "lands[4] (LandID 5)", "SettlementList", "1 free settlement sites for up to 2 settlers"},
    {"negative boat limit", [](World& w) { w["common"].push_back({{"Id", "ForceBoatLimit"}, {"Value", -1}}); },
     Severity::Error, "common.json", "(Id 105)", "Value", "a force's boat limit cannot be negative"},
    {"rival funds compounding past the boat limit", [](World& w) { w["regime"][0]["Increase"] = {5, 60}; },
     Severity::Warning, "regime.json", "regime[0] (RegimeId 2)", "Increase", "past the ForceBoatLimit of 1000"},
    {"natives' funds compounding past a lower limit", [](World& w) {
         // Lowers the limit to 20 boats so that a modest growth rate is enough to pass it. The
         // rival case above leaves the limit at 1000 and uses a rate of up to 60 instead.
         w["common"].push_back({{"Id", "ForceBoatLimit"}, {"Value", 20}});
         // The warning quotes the upper end of the range, so {1, 30} is reported as up to 30 % a
         // year.
         Land(w, 4)["AboriginalInfo"]["FundsIncrease"] = {1, 30}; },
     Severity::Warning, "land.json", "lands[4] (LandID 5)", "AboriginalInfo.FundsIncrease", "up to 30 % a year buy about"},
};

} // namespace

// The baseline for the cases below: not even a warning is allowed here, so a finding that turns up
// after a change was caused by that change.
TEST(VexoDataCheckTest, SmallWorldPassesEveryCheck)
{
    Diagnostics diag = Check(Testing::SmallWorld());
    EXPECT_TRUE(diag.All().empty()) << All(diag);
}

TEST(VexoDataCheckTest, EachProblemIsReportedWithFileRecordAndField)
{
    for (const Case& c : kCases) {
        // Built anew for every case, since the change edits the tables in place and would
        // otherwise carry over into the next one.
        World world = Testing::SmallWorld();
        c.change(world);
        Diagnostics diag = Check(world);
        // One matching finding is enough and others may stand beside it, because a single change
        // can break several rules. All five conditions must hold for the same finding, so the
        // right text under the wrong record does not count.
        bool found = std::any_of(diag.All().begin(), diag.All().end(), [&](const Data::Authoring::Diagnostic& d) {
            return d.severity == c.severity && d.file == c.file && d.record.find(c.record) != std::string::npos &&
                   d.field == c.field && d.text.find(c.text) != std::string::npos;
        });
        EXPECT_TRUE(found) << c.name << "\n" << All(diag);
        // A warning case must stay free of errors, which shows that the change alone would not
        // make the world unusable. Error cases have no such condition, and further errors or
        // warnings are accepted.
        if (c.severity == Severity::Warning) {
            EXPECT_FALSE(diag.HasErrors()) << c.name << "\n" << All(diag);
        }
    }
}
