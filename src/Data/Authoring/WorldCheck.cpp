/*
 * Runs the checks on a world that has been read. CheckWorld reports absent tables, builds a
 * CheckContext that indexes records by id, and passes it to each group of checks in turn. The
 * checks run even when tables are missing, so each must cope with an empty optional and with
 * indexes that hold nothing.
 */
#include "Data/Authoring/WorldCheck.h"

#include "Data/Authoring/WorldCheckContext.h"

namespace Kestrola::Vexo::Data::Authoring {

// The maps point into w's own vectors, so w must outlive the context and stay unchanged while it
// is in use. Where an id occurs twice, emplace keeps the first record, the same choice MarkOf
// makes for lands.
CheckContext::CheckContext(const WorldSource& w, Diagnostics& d) : world(w), diag(d)
{
    if (w.land)
        for (const auto& l : w.land->lands)
            lands.emplace(l.LandID(), &l);
    if (w.boat)
        for (const auto& b : *w.boat) {
            boats.insert(b.Id());
            boatById.emplace(b.Id(), &b);
        }
    if (w.cannon)
        for (const auto& x : *w.cannon)
            cannons.insert(x.Id());
    if (w.product)
        for (const auto& p : *w.product)
            products.insert(p.ProductId());
    if (w.buff)
        for (const auto& b : *w.buff)
            buffs.emplace(b.BuffId(), &b);
    if (w.initial)
        for (const auto& i : *w.initial)
            initials.insert(i.LandId());
    // Ids from all groups and rows go into one set, so a lookup does not depend on the group.
    if (w.building)
        for (const auto& g : *w.building)
            for (const auto& row : g.Rows())
                for (const auto& b : row)
                    buildings.insert(b.Id());
}

void CheckContext::Need(bool present, const char* table, int32_t id, const std::string& file, const std::string& record,
                        const std::string& field)
{
    // The caller does the lookup and passes its result. A missing cannon 12 reads "names cannon
    // 12, which the cannon table lacks".
    if (!present)
        Error(file, record, field, "names " + std::string(table) + " " + std::to_string(id) + ", which the " + table +
                                       " table lacks");
}

std::string Label(const std::string& section, size_t index, const char* key, int64_t id)
{
    // Gives both place and id, as ids may repeat: "boat", 3, "Id" and 7 become "boat[3] (Id 7)".
    return section + "[" + std::to_string(index) + "] (" + key + " " + std::to_string(id) + ")";
}

void CheckWorld(const WorldSource& world, Diagnostics& diag)
{
    for (const char* table : kTableNames)
        if (!world.Has(table))
            diag.Error(std::string(table) + ".json", "", "", "the table is missing");
    CheckContext c(world, diag);
    CheckKeys(c);
    CheckReferences(c);
    CheckRules(c);
    CheckMap(c);
    CheckFleetGrowth(c);
}

} // namespace Kestrola::Vexo::Data::Authoring
