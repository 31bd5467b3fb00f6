/*
 * Turns binary tables back into the JSON that SourceReader reads. DumpTable picks a path by table
 * name: ten tables share the generic Dump, which loads a manager and lists its records, while land
 * and building are written as objects with sections. For land, the flat list of lines is folded
 * back into authored routes, undoing what ExpandRoutes does when a table is built. TableOfFile
 * tells which table a file name belongs to.
 */
#include "Data/Authoring/TableDump.h"

#include "Data/Authoring/JsonWriter.h"
#include "Data/Authoring/TableWriter.h"
#include "Data/StaticData.h"

#include <filesystem>

namespace Kestrola::Vexo::Data::Authoring {

namespace {

template <typename T>
Json Array(const std::vector<const T*>& records)
{
    // Starts as an explicit array so that a table without records becomes [] and not null, which
    // ReadArray would reject.
    Json array = Json::array();
    for (const T* r : records)
        array.push_back(JsonWriter::ToJson(*r));
    return array;
}

// Loads the bytes into a fresh manager and writes the records it lists.
template <typename Mgr, typename List>
Json Dump(std::span<const uint8_t> bytes, List (Mgr::*all)() const)
{
    // The list holds pointers, so the JSON is built from it while this local manager is still
    // alive.
    Mgr mgr;
    mgr.LoadBytes(bytes);
    return Array((mgr.*all)());
}

// The way back is folded into its route when it is exactly what building would write.
Json Routes(const Land::LandDataMgr& mgr)
{
    const auto& lines = mgr.AllLineList();
    Json routes = Json::array();
    for (size_t i = 0; i < lines.size(); ++i) {
        const Land::LineInfo& line = lines[i];
        Json j = JsonWriter::ToJson(line);
        // The reverse is computed with the next line's own id, so a differing id alone does not
        // break the pair; any other difference does. The bound is tested first because the last
        // line has no successor. Only the direct neighbour is looked at, so a way back stored
        // further on comes out as a separate one-way route.
        bool paired = i + 1 < lines.size() &&
                      lines[i + 1] == line.Reversed(lines[i + 1].LineId(), mgr.GetLandPos(line.StartId()),
                                                    mgr.GetLandPos(line.EndId()));
        if (paired) {
            if (lines[i + 1].LineId() != line.LineId())
                j["BackLineId"] = lines[i + 1].LineId();
            // Steps over the way back, which is now part of this route.
            ++i;
        } else {
            j["OneWay"] = true;
        }
        routes.push_back(std::move(j));
    }
    return routes;
}

Json DumpLand(std::span<const uint8_t> bytes, Diagnostics& diag)
{
    Land::LandDataMgr mgr;
    mgr.LoadBytes(bytes);
    Json lands = Json::array();
    const auto& all = mgr.AllLineList();
    for (const auto& [id, land] : mgr.AllLand()) {
        lands.push_back(JsonWriter::ToJson(*land));
        // Collects the lines that start at this land, as LandTable does when building. If the
        // stored list differs, a rebuild would not bring it back, hence the warning.
        std::vector<Land::LineInfo> fromList;
        for (const auto& line : all)
            if (line.StartId() == id)
                fromList.push_back(line);
        if (fromList != land->LineList())
            diag.Warning("land.bytes", "land " + std::to_string(id), "LineList",
                         "its own routes differ from the route list; the JSON form keeps the route list");
    }
    // ReadLand reports any of these three sections that is missing, so they are written even when
    // empty.
    return Json{{"lands", std::move(lands)}, {"routes", Routes(mgr)}, {"visibleLands", mgr.DefaultUnlockList()}};
}

Json DumpBuilding(std::span<const uint8_t> bytes)
{
    Building::BuildingDataMgr mgr;
    mgr.LoadBytes(bytes);
    Json groups = Json::array();
    for (const auto& [type, group] : mgr.DicBuilding())
        groups.push_back(JsonWriter::ToJson(*group));
    // Wrapped under "groups", the one section ReadBuilding accepts.
    return Json{{"groups", std::move(groups)}};
}

} // namespace

Json DumpTable(const std::string& t, std::span<const uint8_t> bytes, Diagnostics& diag)
{
    if (t == "land")
        return DumpLand(bytes, diag);
    if (t == "building")
        return DumpBuilding(bytes);
    if (t == "boat")
        return Dump(bytes, &Boat::BoatDataMgr::AllBoats);
    if (t == "common")
        return Dump(bytes, &Common::CommonDataMgr::AllCommonInfo);
    if (t == "cannon")
        return Dump(bytes, &Cannnon::CannonDataMgr::AllCannonList);
    if (t == "product")
        return Dump(bytes, &Product::ProductDataMgr::AllProducts);
    if (t == "initial")
        return Dump(bytes, &Initial::InitialDataMgr::GetInitials);
    if (t == "regime")
        return Dump(bytes, &Regime::RegimeDataMgr::GetAllRegimeList);
    if (t == "fogeffect")
        return Dump(bytes, &Land::FogDataMgr::AllFogList);
    if (t == "mode")
        return Dump(bytes, &Mode::ModeDataMgr::AllModeList);
    if (t == "buff")
        return Dump(bytes, &Buff::BuffDataMgr::AllBuffs);
    if (t == "dialogue")
        return Dump(bytes, &Dialogue::DialogueDataMgr::AllDialogueList);
    diag.Error(t, "", "", "is not one of the twelve tables");
    // Becomes a JSON null; the error in diag is what marks the failure.
    return nullptr;
}

std::string TableOfFile(const std::string& fileName)
{
    std::filesystem::path path(fileName);
    // Only the last extension counts and case matters: "out/land.bytes" gives "land", while
    // "land.bytes.bak" and "land.BYTES" give an empty string.
    if (path.extension() != ".bytes")
        return {};
    std::string stem = path.stem().string();
    for (const char* t : kTableNames)
        if (stem == t)
            return stem;
    return {};
}

} // namespace Kestrola::Vexo::Data::Authoring
