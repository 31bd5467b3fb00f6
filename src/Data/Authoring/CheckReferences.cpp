/*
 * Checks that ids written in one table name an existing record of another and, where it matters, a
 * record of the right kind. Each loaded table gets a pass that builds a label for the record and a
 * path for the field, then looks the id up in the context's sets and maps, which must be filled
 * before this runs. Shapes that several tables repeat, such as starting boats, buff grants and
 * home lands, go through shared helpers. A broken id is reported and the pass goes on, so it does
 * not hide later ones.
 */
#include "Data/Authoring/WorldCheckContext.h"

namespace Kestrola::Vexo::Data::Authoring {

using Vexo::Common::BuffType;
using Vexo::Common::LandType;

namespace {

// Calls nest to build deeper paths: Index(Index("LandWeightList", 0) + ".List", 4) gives
// "LandWeightList[0].List[4]".
std::string Index(const std::string& list, size_t i) { return list + "[" + std::to_string(i) + "]"; }

// Serves both natives and regimes; the caller passes the path of its list as field, and the
// entry's index is added here.
void StartingBoats(CheckContext& c, std::span<const Land::DefaultUnlockInfo> boats, const std::string& file,
                   const std::string& record, const std::string& field)
{
    for (size_t i = 0; i < boats.size(); ++i) {
        const auto& b = boats[i];
        c.Need(c.boats.contains(b.BoatId()), "boat", b.BoatId(), file, record, Index(field, i) + ".BoatId");
        // A boat with cannon number 0 and cannon id 0 carries none and needs no cannon record. If
        // either is non-zero the id is looked up, so 5 cannons of id 0 are checked against id 0.
        if (b.CannonNum() != 0 || b.CannonId() != 0)
            c.Need(c.cannons.contains(b.CannonId()), "cannon", b.CannonId(), file, record, Index(field, i) + ".CannonId");
    }
}

// A (buff id, value) grant: the buff must exist, and an unlock names a boat or cannon.
void Grant(CheckContext& c, int32_t buffId, int32_t value, const std::string& file, const std::string& record,
           const std::string& field)
{
    auto it = c.buffs.find(buffId);
    // Without the buff its subtype is unknown, so there is no telling whether the value is an id;
    // only the missing buff is reported.
    if (it == c.buffs.end()) {
        c.Need(false, "buff", buffId, file, record, field);
        return;
    }
    // The value is an id only for the two unlock subtypes. For other subtypes it is a plain amount
    // as far as this check goes, and is not looked up.
    if (it->second->SubType() == BuffType::UnlockBoat)
        c.Need(c.boats.contains(value), "boat", value, file, record, field + " value");
    if (it->second->SubType() == BuffType::UnlockCannon)
        c.Need(c.cannons.contains(value), "cannon", value, file, record, field + " value");
}

// Covers the three lists of the land source: the lands with their natives, the routes, and the
// lands visible at the start.
void Lands(CheckContext& c)
{
    const auto& src = *c.world.land;
    for (size_t i = 0; i < src.lands.size(); ++i) {
        const auto& land = src.lands[i];
        std::string rec = Label("lands", i, "LandID", land.LandID());
        for (size_t p = 0; p < land.ProductList().size(); ++p) {
            int32_t id = land.ProductList()[p].ProductId();
            c.Need(c.products.contains(id), "product", id, "land.json", rec, Index("ProductList", p) + ".ProductId");
        }
        for (size_t b = 0; b < land.BuffList().size(); ++b)
            Grant(c, land.BuffList()[b].BuffId(), land.BuffList()[b].Value(), "land.json", rec,
                  Index("BuffList", b) + ".BuffId");
        // A null pointer means the land has no natives, so their lists are passed over.
        if (const auto* natives = land.AboriginalInfo()) {
            for (size_t b = 0; b < natives->BoatList().size(); ++b)
                c.Need(c.boats.contains(natives->BoatList()[b]), "boat", natives->BoatList()[b], "land.json", rec,
                       Index("AboriginalInfo.BoatList", b));
            for (size_t x = 0; x < natives->CannonList().size(); ++x)
                c.Need(c.cannons.contains(natives->CannonList()[x]), "cannon", natives->CannonList()[x], "land.json",
                       rec, Index("AboriginalInfo.CannonList", x));
            StartingBoats(c, natives->DefaultUnlockList(), "land.json", rec, "AboriginalInfo.DefaultUnlockList");
        }
    }
    // The two ends are tested apart, so a route with both ends wrong gives two reports.
    for (size_t i = 0; i < src.routes.size(); ++i) {
        const auto& line = src.routes[i].line;
        std::string rec = Label("routes", i, "LineId", line.LineId());
        c.Need(c.lands.contains(line.StartId()), "land", line.StartId(), "land.json", rec, "StartId");
        c.Need(c.lands.contains(line.EndId()), "land", line.EndId(), "land.json", rec, "EndId");
    }
    // These entries are bare ids without a record to label, so the record stays empty and the
    // index in the field path locates them.
    for (size_t i = 0; i < src.visibleLands.size(); ++i)
        c.Need(c.lands.contains(src.visibleLands[i]), "land", src.visibleLands[i], "land.json", "",
               Index("visibleLands", i));
}

void Fogs(CheckContext& c)
{
    for (size_t i = 0; i < c.world.fogeffect->size(); ++i) {
        const auto& fog = (*c.world.fogeffect)[i];
        // A fixed fog is skipped whole: neither its target nor its unlock list has to name
        // existing lands.
        if (fog.IsFixed())
            continue;
        std::string rec = Label("fogeffect", i, "Id", fog.Id());
        c.Need(c.lands.contains(fog.TargetLandId()), "land", fog.TargetLandId(), "fogeffect.json", rec, "TargetLandId");
        for (size_t u = 0; u < fog.UnlockList().size(); ++u)
            c.Need(c.lands.contains(fog.UnlockList()[u]), "land", fog.UnlockList()[u], "fogeffect.json", rec,
                   Index("UnlockList", u));
    }
}

// A country's home and a rival's id must both be a regime's home land.
void HomeLand(CheckContext& c, int32_t id, const std::string& file, const std::string& rec, const std::string& field)
{
    // Two different faults get two different messages: an id with no land is a missing reference,
    // while an existing land of another type is named as no home land. The type can only be read
    // once the lookup has succeeded.
    auto it = c.lands.find(id);
    if (it == c.lands.end())
        c.Need(false, "land", id, file, rec, field);
    else if (it->second->Type() != LandType::RegimeLead)
        c.Error(file, rec, field, "land " + std::to_string(id) + " is no regime's home land (type RegimeLead)");
}

// The LandId of an initial record is its key and also a reference, so it goes through HomeLand
// like the ids of the regimes.
void Initials(CheckContext& c)
{
    for (size_t i = 0; i < c.world.initial->size(); ++i) {
        const auto& init = (*c.world.initial)[i];
        std::string rec = Label("initial", i, "LandId", init.LandId());
        HomeLand(c, init.LandId(), "initial.json", rec, "LandId");
        for (size_t b = 0; b < init.BoatList().size(); ++b)
            c.Need(c.boats.contains(init.BoatList()[b]), "boat", init.BoatList()[b], "initial.json", rec,
                   Index("BoatList", b));
        for (size_t b = 0; b < init.BuffList().size(); ++b)
            Grant(c, init.BuffList()[b].BuffId(), init.BuffList()[b].Value(), "initial.json", rec,
                  Index("BuffList", b) + ".BuffId");
    }
}

// A RegimeId plays two parts: it must be the id of a home land, and it should match an initial
// record.
void Regimes(CheckContext& c)
{
    for (size_t i = 0; i < c.world.regime->size(); ++i) {
        const auto& r = (*c.world.regime)[i];
        std::string rec = Label("regime", i, "RegimeId", r.RegimeId());
        HomeLand(c, r.RegimeId(), "regime.json", rec, "RegimeId");
        // Asked only when the initial table is loaded; otherwise its absence could draw this
        // warning for each regime.
        if (c.world.initial && !c.initials.contains(r.RegimeId()))
            c.Warning("regime.json", rec, "RegimeId", "no initial record has this id, so its lands get no colour");
        for (size_t b = 0; b < r.BoatList().size(); ++b)
            c.Need(c.boats.contains(r.BoatList()[b].Id()), "boat", r.BoatList()[b].Id(), "regime.json", rec,
                   Index("BoatList", b) + ".Id");
        for (size_t x = 0; x < r.CannonList().size(); ++x)
            c.Need(c.cannons.contains(r.CannonList()[x].Id()), "cannon", r.CannonList()[x].Id(), "regime.json", rec,
                   Index("CannonList", x) + ".Id");
        for (size_t g = 0; g < r.LandWeightList().size(); ++g)
            for (size_t l = 0; l < r.LandWeightList()[g].CurList().size(); ++l) {
                int32_t id = r.LandWeightList()[g].CurList()[l];
                // Lands in the weight groups are those a regime may settle, so besides existing
                // they must be of type NoMan. A missing land is reported as such and its type is
                // not looked at.
                auto it = c.lands.find(id);
                std::string field = Index(Index("LandWeightList", g) + ".List", l);
                if (it == c.lands.end())
                    c.Need(false, "land", id, "regime.json", rec, field);
                else if (it->second->Type() != LandType::NoMan)
                    c.Error("regime.json", rec, field, "land " + std::to_string(id) + " cannot be settled (type NoMan)");
            }
        StartingBoats(c, r.DefaultUnlockList(), "regime.json", rec, "DefaultUnlockList");
    }
}

void Buildings(CheckContext& c)
{
    for (size_t g = 0; g < c.world.building->size(); ++g) {
        const auto& rows = (*c.world.building)[g].Rows();
        for (size_t r = 0; r < rows.size(); ++r)
            for (size_t i = 0; i < rows[r].size(); ++i) {
                const auto& b = rows[r][i];
                // The label is put together by hand because a building is found by group, row and
                // position, where Label takes a single index.
                std::string rec = "groups[" + std::to_string(g) + "].Rows[" + std::to_string(r) + "][" +
                                  std::to_string(i) + "] (Id " + std::to_string(b.Id()) + ")";
                // Runs one test over both fields. A value of 0 refers to no building and is left
                // alone; anything else must be a known building id.
                for (auto [field, front] : {std::pair{"TopFront", b.TopFront()}, std::pair{"LeftFront", b.LeftFront()}})
                    if (front != 0)
                        c.Need(c.buildings.contains(front), "building", front, "building.json", rec, field);
                for (size_t e = 0; e < b.EffectList().size(); ++e)
                    Grant(c, b.EffectList()[e].Id(), b.EffectList()[e].Value(), "building.json", rec,
                          Index("EffectList", e) + ".Id");
            }
    }
}

void CommonLists(CheckContext& c)
{
    for (size_t i = 0; i < c.world.common->size(); ++i) {
        const auto& info = (*c.world.common)[i];
        std::string rec = Label("common", i, "Id", static_cast<int>(info.CurCommonType()));
        // Of the common rows only these two have their ItemValue read here as (buff id, value)
        // grants; the rest are skipped, so their values are not taken for buff ids.
        if (info.CurCommonType() != Vexo::Common::CommonType::AdAddAttribute &&
            info.CurCommonType() != Vexo::Common::CommonType::AdAddSpeedValue)
            continue;
        for (size_t e = 0; e < info.ItemValue().size(); ++e)
            Grant(c, info.ItemValue()[e].Id(), info.ItemValue()[e].Value(), "common.json", rec,
                  Index("ItemValue", e) + ".Id");
    }
}

} // namespace

// The passes dereference their own table without testing it, so each call must stay behind its
// guard.
void CheckReferences(CheckContext& c)
{
    if (c.world.land)
        Lands(c);
    if (c.world.fogeffect)
        Fogs(c);
    if (c.world.initial)
        Initials(c);
    if (c.world.regime)
        Regimes(c);
    if (c.world.building)
        Buildings(c);
    if (c.world.common)
        CommonLists(c);
}

} // namespace Kestrola::Vexo::Data::Authoring
