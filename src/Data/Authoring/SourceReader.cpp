/*
 * Turns a folder of authoring JSON into a WorldSource. ReadWorldSource goes through the table
 * names, reads and parses each file and hands the result to ReadTableSource, which picks a reader
 * by table name: land and building are objects with named sections, the other tables plain arrays.
 * Problems are added to the shared Diagnostics and reading goes on, so the returned world may hold
 * half-filled records. Callers must look at the diagnostics before they rely on it.
 */
#include "Data/Authoring/SourceReader.h"

#include "Data/Authoring/JsonReader.h"
#include "Engine/FileRead.h"
#include "Loader/AssetBundleDir.h"

#include <cstdint>

namespace Kestrola::Vexo::Data::Authoring {

using Loader::AssetBundleDir;

// ReadWorldSource, BuildWorld and CheckWorld walk this order, which also fixes the order of their
// messages. A name added here needs a branch in Has, ReadTableSource, WriteTable and DumpTable
// too, since those compare against string literals.
const std::array<const char*, 12> kTableNames = {
    AssetBundleDir::TABLE_LAND_ASSET,     AssetBundleDir::TABLE_BOAT_ASSET,     AssetBundleDir::TABLE_COMMON_ASSET,
    AssetBundleDir::TABLE_CANNON_ASSET,   AssetBundleDir::TABLE_PRODUCT_ASSET,  AssetBundleDir::TABLE_INITIAL_ASSET,
    AssetBundleDir::TABLE_REGIME_ASSET,   AssetBundleDir::TABLE_BUILDING_ASSET, AssetBundleDir::TABLE_FOGEFFECT_ASSET,
    AssetBundleDir::TABLE_MODE_ASSET,     AssetBundleDir::TABLE_BUFF_ASSET,     AssetBundleDir::TABLE_DIALOGUE_ASSET,
};

bool WorldSource::Has(const std::string& t) const
{
    // Presence is what counts, not content: a boat.json holding [] gives an engaged but empty
    // vector, so Has("boat") is true. An unknown name gives false.
    return (t == "land" && land) || (t == "boat" && boat) || (t == "common" && common) || (t == "cannon" && cannon) ||
           (t == "product" && product) || (t == "initial" && initial) || (t == "regime" && regime) ||
           (t == "building" && building) || (t == "fogeffect" && fogeffect) || (t == "mode" && mode) ||
           (t == "buff" && buff) || (t == "dialogue" && dialogue);
}

namespace {

// Passed as const, yet readers can still report through it because diag is a reference. It must
// not outlive the Diagnostics it was made with.
struct Context {
    Diagnostics& diag;
    std::string file;
    bool strict;
};

// Gives the zero-based place used in messages: "routes" and 2 become "routes[2]".
std::string At(const std::string& section, size_t i) { return section + "[" + std::to_string(i) + "]"; }

template <typename T>
std::vector<T> ReadArray(const Json& j, const std::string& section, const Context& c)
{
    std::vector<T> records;
    if (!j.is_array()) {
        c.diag.Error(c.file, section, "", "expected an array of records");
        return records;
    }
    records.reserve(j.size());
    // Each record is added first and then filled in place, so one with errors still keeps its slot
    // and positions in the vector match those in the file.
    for (size_t i = 0; i < j.size(); ++i)
        ReadJsonRecord(j[i], records.emplace_back(), c.diag, c.file, At(section, i), c.strict);
    return records;
}

// One section of a compound table's object; a missing one is reported.
const Json* Section(const Json& j, const std::string& name, const Context& c)
{
    auto it = j.find(name);
    if (it == j.end()) {
        c.diag.Error(c.file, "", name, "missing");
        return nullptr;
    }
    // Points into j, so it may be used only while j is alive and unchanged.
    return &*it;
}

void ReportUnknownSections(const Json& j, std::initializer_list<const char*> known, const Context& c)
{
    // A misspelt section is reported twice over: "route" is unknown here, and Section then finds
    // "routes" missing.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (std::none_of(known.begin(), known.end(), [&](const char* k) { return it.key() == k; }))
            c.diag.Error(c.file, "", it.key(), "unknown member");
}

RouteSource ReadRoute(const Json& j, const std::string& where, const Context& c)
{
    RouteSource route;
    if (!j.is_object()) {
        c.diag.Error(c.file, where, "", "expected an object");
        return route;
    }
    // The line is read from a copy without the two members that belong to the route and not to
    // LineInfo. They are taken from the untouched j further down.
    Json line = j;
    line.erase("BackLineId");
    line.erase("OneWay");
    ReadJsonRecord(line, route.line, c.diag, c.file, where, c.strict);
    // Must follow the reading of the line, whose id is the default for the way back. With LineId 7
    // and no BackLineId the way back is 7 too; with BackLineId 8 it is 8.
    route.backLineId = route.line.LineId();
    if (auto it = j.find("BackLineId"); it != j.end()) {
        // The range is tested on 64 bits before narrowing, so 3000000000 is reported instead of
        // wrapping to another id. A number written as 8.0 is not an integer here and is reported
        // as well. After a report the default stays.
        if (it->is_number_integer() && it->get<int64_t>() >= INT32_MIN && it->get<int64_t>() <= INT32_MAX)
            route.backLineId = it->get<int32_t>();
        else
            c.diag.Error(c.file, where, "BackLineId", "expected an int");
    }
    if (auto it = j.find("OneWay"); it != j.end()) {
        // Only a JSON boolean is taken. A 1 is reported and the route stays two-way.
        if (it->is_boolean())
            route.oneWay = it->get<bool>();
        else
            c.diag.Error(c.file, where, "OneWay", "expected true or false");
    }
    return route;
}

LandSource ReadLand(const Json& j, const Context& c)
{
    LandSource land;
    if (!j.is_object()) {
        c.diag.Error(c.file, "", "", "expected an object with lands, routes and visibleLands");
        return land;
    }
    // From here on each section is handled by itself, so a missing or malformed one does not keep
    // the others from being read and checked.
    ReportUnknownSections(j, {"lands", "routes", "visibleLands"}, c);
    if (const Json* lands = Section(j, "lands", c))
        land.lands = ReadArray<Land::LandInfo>(*lands, "lands", c);
    if (const Json* routes = Section(j, "routes", c)) {
        if (!routes->is_array())
            c.diag.Error(c.file, "routes", "", "expected an array of routes");
        else
            for (size_t i = 0; i < routes->size(); ++i)
                land.routes.push_back(ReadRoute((*routes)[i], At("routes", i), c));
    }
    if (const Json* visible = Section(j, "visibleLands", c)) {
        // The reader looks integers up by member name, so the bare array is wrapped in an object
        // again under the same name.
        Json holder = {{"visibleLands", *visible}};
        JsonReader reader(holder, c.diag, c.file, "");
        reader.Ints("visibleLands", land.visibleLands);
    }
    return land;
}

std::vector<Building::BuildingGroup> ReadBuilding(const Json& j, const Context& c)
{
    if (!j.is_object()) {
        c.diag.Error(c.file, "", "", "expected an object with groups");
        return {};
    }
    ReportUnknownSections(j, {"groups"}, c);
    const Json* groups = Section(j, "groups", c);
    // A missing section still returns an empty list, which the caller stores, so the building
    // table then counts as present and the reported error is what tells the two cases apart.
    return groups ? ReadArray<Building::BuildingGroup>(*groups, "groups", c) : std::vector<Building::BuildingGroup>{};
}

} // namespace

void ReadTableSource(const std::string& t, const Json& j, const std::string& file, WorldSource& w, Diagnostics& diag,
                     bool strict)
{
    // The name alone decides which member of w is replaced; a name that matches no branch leaves w
    // as it was, without a report. For the plain arrays the name also serves as the section,
    // giving places such as "boat[3]".
    Context c{diag, file, strict};
    if (t == "land")
        w.land = ReadLand(j, c);
    else if (t == "building")
        w.building = ReadBuilding(j, c);
    else if (t == "boat")
        w.boat = ReadArray<Boat::BoatInfo>(j, t, c);
    else if (t == "common")
        w.common = ReadArray<Common::CommonInfo>(j, t, c);
    else if (t == "cannon")
        w.cannon = ReadArray<Cannnon::CannonInfo>(j, t, c);
    else if (t == "product")
        w.product = ReadArray<Product::ProductInfo>(j, t, c);
    else if (t == "initial")
        w.initial = ReadArray<Initial::InitialInfo>(j, t, c);
    else if (t == "regime")
        w.regime = ReadArray<Regime::RegimeInfo>(j, t, c);
    else if (t == "fogeffect")
        w.fogeffect = ReadArray<Land::FogInfo>(j, t, c);
    else if (t == "mode")
        w.mode = ReadArray<Mode::ModeInfo>(j, t, c);
    else if (t == "buff")
        w.buff = ReadArray<Buff::BuffInfo>(j, t, c);
    else if (t == "dialogue")
        w.dialogue = ReadArray<Dialogue::DialogueInfo>(j, t, c);
}

WorldSource ReadWorldSource(const std::filesystem::path& sourceDir, Diagnostics& diag, bool strict)
{
    WorldSource world;
    for (const char* table : kTableNames) {
        std::string file = std::string(table) + ".json";
        std::filesystem::path path = sourceDir / "tables" / file;
        Engine::FileReadError error;
        auto text = Engine::ReadWholeFile(path.string(), kMaxSourceBytes, &error);
        if (!text) {
            // A file that does not exist is no error here: its table just stays empty. BuildWorld
            // then removes the old binary, while CheckWorld reports the table as missing.
            if (!error.missing)
                diag.Error(file, "", "", "cannot be read (" + error.reason + ")");
            continue;
        }
        // The last argument turns exceptions off, so malformed text comes back as a discarded
        // value. The loop then goes on, and one run can report faults in several files.
        Json j = Json::parse(text->begin(), text->end(), nullptr, false);
        if (j.is_discarded()) {
            diag.Error(file, "", "", "is not valid JSON");
            continue;
        }
        ReadTableSource(table, j, file, world, diag, strict);
    }
    return world;
}

} // namespace Kestrola::Vexo::Data::Authoring
