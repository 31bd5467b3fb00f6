/*
 * Finds records that share a key with an earlier record and reports each repeat at its own
 * position, naming the place of the first holder. One helper walks a table with a map from key to
 * first index; its callers differ in how the key is read and in whether a repeat is an error or a
 * warning. Routes and buildings have loops of their own, because a route is keyed by a directed
 * pair of lands and building ids must differ across all groups and rows. An absent table is
 * skipped.
 */
#include "Data/Authoring/WorldCheckContext.h"

#include <map>

namespace Kestrola::Vexo::Data::Authoring {

namespace {

// Turns an absent table into a null pointer, which Unique takes as nothing to check. The pointer
// leads into the optional itself, so it must not outlive the world.
template <typename T>
const std::vector<T>* Ptr(const std::optional<std::vector<T>>& table)
{
    return table ? &*table : nullptr;
}

// Every key after its first record is lost to the game.
template <typename T, typename KeyOf>
void Unique(CheckContext& c, const std::vector<T>* records, const std::string& file,
            const std::string& section, const char* keyName, KeyOf keyOf, bool error = true)
{
    if (!records)
        return;
    std::map<int64_t, size_t> first;
    for (size_t i = 0; i < records->size(); ++i) {
        int64_t key = keyOf((*records)[i]);
        // emplace leaves an existing entry alone, so it->second stays the first index: with ids 5,
        // 7, 5, 5, records 2 and 3 are both reported against record 0.
        auto [it, fresh] = first.emplace(key, i);
        if (fresh)
            continue;
        std::string text = "the " + std::string(keyName) + " of " + section + "[" + std::to_string(it->second) +
                           "] again; the game keeps only the first";
        if (error)
            c.Error(file, Label(section, i, keyName, key), keyName, text);
        else
            c.Warning(file, Label(section, i, keyName, key), keyName, text);
    }
}

} // namespace

void CheckKeys(CheckContext& c)
{
    const WorldSource& w = c.world;
    if (w.land) {
        Unique(c, &w.land->lands, "land.json", "lands", "LandID", [](const auto& r) { return r.LandID(); });
        std::map<std::pair<int32_t, int32_t>, size_t> pairs;
        for (size_t i = 0; i < w.land->routes.size(); ++i) {
            const auto& route = w.land->routes[i];
            // A route without oneWay claims both directions: a two-way route from 1 to 2 takes (1,
            // 2) and (2, 1), so a later one-way route from 2 to 1 is a repeat.
            std::vector<std::pair<int32_t, int32_t>> ways = {{route.line.StartId(), route.line.EndId()}};
            if (!route.oneWay)
                ways.emplace_back(route.line.EndId(), route.line.StartId());
            for (const auto& way : ways) {
                auto [it, fresh] = pairs.emplace(way, i);
                if (!fresh)
                    c.Error("land.json", Label("routes", i, "LineId", route.line.LineId()), "StartId",
                            "a route from " + std::to_string(way.first) + " to " + std::to_string(way.second) +
                                " is already given by routes[" + std::to_string(it->second) + "]");
            }
        }
    }
    Unique(c, Ptr(w.boat), "boat.json", "boat", "Id", [](const auto& r) { return r.Id(); });
    Unique(c, Ptr(w.common), "common.json", "common", "Id", [](const auto& r) { return static_cast<int>(r.CurCommonType()); });
    Unique(c, Ptr(w.cannon), "cannon.json", "cannon", "Id", [](const auto& r) { return r.Id(); });
    Unique(c, Ptr(w.product), "product.json", "product", "ProductId", [](const auto& r) { return r.ProductId(); });
    Unique(c, Ptr(w.initial), "initial.json", "initial", "LandId", [](const auto& r) { return r.LandId(); });
    Unique(c, Ptr(w.regime), "regime.json", "regime", "RegimeId", [](const auto& r) { return r.RegimeId(); });
    Unique(c, Ptr(w.buff), "buff.json", "buff", "BuffId", [](const auto& r) { return r.BuffId(); });
    Unique(c, Ptr(w.building), "building.json", "groups", "Type", [](const auto& r) { return r.Type(); });
    Unique(c, Ptr(w.fogeffect), "fogeffect.json", "fogeffect", "Id", [](const auto& r) { return r.Id(); }, false);
    Unique(c, Ptr(w.mode), "mode.json", "mode", "ModeId", [](const auto& r) { return r.ModeId(); }, false);
    if (w.building) {
        // Holds the written place instead of an index, since a building is found by three indices.
        std::map<int32_t, std::string> first;
        for (size_t g = 0; g < w.building->size(); ++g) {
            const auto& rows = (*w.building)[g].Rows();
            for (size_t r = 0; r < rows.size(); ++r)
                for (size_t i = 0; i < rows[r].size(); ++i) {
                    std::string where = "groups[" + std::to_string(g) + "].Rows[" + std::to_string(r) + "][" +
                                        std::to_string(i) + "] (Id " + std::to_string(rows[r][i].Id()) + ")";
                    auto [it, fresh] = first.emplace(rows[r][i].Id(), where);
                    if (!fresh)
                        c.Error("building.json", where, "Id", "the id of " + it->second + " again");
                }
        }
    }
}

} // namespace Kestrola::Vexo::Data::Authoring
