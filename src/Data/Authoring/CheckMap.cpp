/*
 * Warns about lands that play may not get to use: those no route reaches from a starting home,
 * those nothing reveals, and settlement lands with too few free sites. The routes are expanded
 * once into a directed graph, which is walked anew for each initial record whose land exists; the
 * other two checks need no graph. Without the land table nothing runs, and c.lands must be filled
 * beforehand.
 */
#include "Data/Authoring/TableWriter.h"
#include "Data/Authoring/WorldCheckContext.h"

#include <deque>
#include <map>
#include <set>

namespace Kestrola::Vexo::Data::Authoring {

using Vexo::Common::LandType;

namespace {

// Lands a boat from home can sail to: routes end anywhere but never pass through another
// regime's home land.
void Reachable(CheckContext& c, const std::multimap<int32_t, int32_t>& next, int32_t home)
{
    // Lands are marked when queued, so each is queued at most once and a loop of routes still
    // ends.
    std::set<int32_t> seen = {home};
    std::deque<int32_t> open = {home};
    while (!open.empty()) {
        int32_t at = open.front();
        open.pop_front();
        auto land = c.lands.find(at);
        // The land was marked as seen before this test, so a foreign home counts as reached while
        // its routes are not followed. With routes 1 to 2 to 3 and land 2 a RegimeLead, a walk
        // from 1 reaches 2 but not 3.
        if (at != home && (land == c.lands.end() || land->second->Type() == LandType::RegimeLead))
            continue;
        auto [from, to] = next.equal_range(at);
        for (auto it = from; it != to; ++it)
            if (seen.insert(it->second).second)
                open.push_back(it->second);
    }
    for (size_t i = 0; i < c.world.land->lands.size(); ++i) {
        int32_t id = c.world.land->lands[i].LandID();
        if (!seen.contains(id))
            c.Warning("land.json", Label("lands", i, "LandID", id), "",
                      "no route reaches it from the home land " + std::to_string(home));
    }
}

// Home lands are exempt; without a fog table only the lands visible at the start count as shown.
void Revealed(CheckContext& c)
{
    std::set<int32_t> shown(c.world.land->visibleLands.begin(), c.world.land->visibleLands.end());
    if (c.world.fogeffect)
        for (const auto& fog : *c.world.fogeffect)
            shown.insert(fog.UnlockList().begin(), fog.UnlockList().end());
    for (size_t i = 0; i < c.world.land->lands.size(); ++i) {
        const auto& land = c.world.land->lands[i];
        if (land.Type() != LandType::RegimeLead && !shown.contains(land.LandID()))
            c.Warning("land.json", Label("lands", i, "LandID", land.LandID()), "",
                      "no fog reveals it and it is not visible at the start");
    }
}

// A settlement land needs a free site for the player and for each regime that may settle it.
void Sites(CheckContext& c)
{
    // A set for each land, so a regime that lists it in several groups counts once.
    std::map<int32_t, std::set<int32_t>> settlers;
    if (c.world.regime)
        for (const auto& r : *c.world.regime)
            for (const auto& group : r.LandWeightList())
                for (int32_t id : group.CurList())
                    settlers[id].insert(r.RegimeId());
    for (size_t i = 0; i < c.world.land->lands.size(); ++i) {
        const auto& land = c.world.land->lands[i];
        if (land.Type() != LandType::NoMan)
            continue;
        size_t free = 0;
        for (const auto& site : land.SettlementList())
            free += !site.IsSpecify();
        // A land no regime lists gets an empty set here and needs 1 site; one listed by two
        // regimes needs 3.
        size_t needed = 1 + settlers[land.LandID()].size();
        if (free < needed)
            c.Warning("land.json", Label("lands", i, "LandID", land.LandID()), "SettlementList",
                      std::to_string(free) + " free settlement sites for up to " + std::to_string(needed) + " settlers");
    }
}

} // namespace

void CheckMap(CheckContext& c)
{
    if (!c.world.land)
        return;
    std::multimap<int32_t, int32_t> next;
    for (const auto& line : ExpandRoutes(*c.world.land))
        next.emplace(line.StartId(), line.EndId());
    if (c.world.initial)
        for (const auto& init : *c.world.initial)
            if (c.lands.contains(init.LandId()))
                Reachable(c, next, init.LandId());
    Revealed(c);
    Sites(c);
}

} // namespace Kestrola::Vexo::Data::Authoring
