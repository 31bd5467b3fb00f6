/*
 * Tests the values inside records against what the game's rules do with them: divisors must stay
 * above zero, boats that rivals buy must cost something, weights must add up, and parameter lists
 * must have the right length and order. Each pass reads one loaded table and reports errors only,
 * going on after each. An id that names no record is passed over here instead of being reported.
 * The rules for growth ranges span two tables, so that pass tests for both itself.
 */
#include "Common/EnumTraits.h"
#include "Data/Authoring/WorldCheckContext.h"
#include "Data/Common/RuleConstants.h"
#include "Data/Regime/RegimeInfo.h"

#include <initializer_list>
#include <limits>
#include <set>

namespace Kestrola::Vexo::Data::Authoring {

using Vexo::Common::BuffType;
using Vexo::Common::CommonType;
using Vexo::Common::DialogueType;
using Vexo::Common::EnumName;
using Vexo::Common::LandType;

namespace {

// Works from both sides: the rows present must have the content their type calls for, and the
// types the rules require must be among the rows. The first loop gathers the set that the second
// one tests, so their order matters.
void Constants(CheckContext& c)
{
    std::set<CommonType> present;
    for (size_t i = 0; i < c.world.common->size(); ++i) {
        const auto& info = (*c.world.common)[i];
        present.insert(info.CurCommonType());
        if (Data::Common::IsListCommonType(info.CurCommonType()) && info.ItemValue().empty())
            c.Error("common.json", Label("common", i, "Id", static_cast<int>(info.CurCommonType())), "ItemValue",
                    EnumName(info.CurCommonType()) + " is read as a list of (buff id, value) and needs at least one");
    }
    // A lacking constant has no row to point at, so the record label is left empty.
    for (CommonType type : Data::Common::RequiredCommonTypes())
        if (!present.contains(type))
            c.Error("common.json", "", "Id", "the rules read " + EnumName(type) + " but the table lacks it");
}

void Boats(CheckContext& c)
{
    for (size_t i = 0; i < c.world.boat->size(); ++i) {
        const auto& b = (*c.world.boat)[i];
        std::string rec = Label("boat", i, "Id", b.Id());
        if (b.Speed() <= 0)
            c.Error("boat.json", rec, "Speed", "must be above 0: voyage times are divided by it");
        if (b.Cap() <= 0)
            c.Error("boat.json", rec, "Cap", "must be above 0: the cargo fill is divided by it");
        // At -100 the divisor 1 + value / 100 is 0, and below that it is negative. A value of -99
        // gives 0.01 and passes, as does 0, which gives 1.
        for (auto [field, v] : {std::pair{"SearchParam", b.SearchParam()}, std::pair{"AttackSpeed", b.AttackSpeed()}})
            if (v <= -100)
                c.Error("boat.json", rec, field, "must be above -100: durations are divided by 1 + value / 100");
    }
}

// Rivals buy while they have funds and a purchase succeeds: a free boat would never stop.
void RivalBoat(CheckContext& c, int32_t boatId, const std::string& file, const std::string& rec, const std::string& field)
{
    auto it = c.boatById.find(boatId);
    // An unknown boat id passes without a report, since there is no price to judge. The lookup
    // must be tested first, because the iterator is dereferenced next.
    if (it != c.boatById.end() && it->second->Price() <= 0)
        c.Error(file, rec, field, "boat " + std::to_string(boatId) + " is bought by rivals and must cost more than 0");
}

// Checks the type of each land first, with or without natives, and then the buying rules for those
// lands that have natives.
void Natives(CheckContext& c)
{
    const auto& lands = c.world.land->lands;
    for (size_t i = 0; i < lands.size(); ++i) {
        const auto& land = lands[i];
        std::string rec = Label("lands", i, "LandID", land.LandID());
        if (land.Type() != LandType::RegimeLead && land.Type() != LandType::NoMan && land.Type() != LandType::PowerRegime)
            c.Error("land.json", rec, "Type", "must be RegimeLead, NoMan or PowerRegime");
        const auto* natives = land.AboriginalInfo();
        if (!natives)
            continue;
        for (size_t b = 0; b < natives->BoatList().size(); ++b)
            RivalBoat(c, natives->BoatList()[b], "land.json", rec, "AboriginalInfo.BoatList[" + std::to_string(b) + "]");
        // Natives with no boats may also have no cannons; only a filled boat list makes a cannon
        // type necessary.
        if (!natives->BoatList().empty() && natives->CannonList().empty())
            c.Error("land.json", rec, "AboriginalInfo.CannonList", "natives that buy boats need a cannon type to fit");
    }
}

void Regimes(CheckContext& c)
{
    for (size_t i = 0; i < c.world.regime->size(); ++i) {
        const auto& r = (*c.world.regime)[i];
        std::string rec = Label("regime", i, "RegimeId", r.RegimeId());
        for (size_t b = 0; b < r.BoatList().size(); ++b)
            RivalBoat(c, r.BoatList()[b].Id(), "regime.json", rec, "BoatList[" + std::to_string(b) + "].Id");
        const auto& groups = r.LandWeightList();
        // The count must match exactly, so too few groups fail as well as too many. The groups
        // that are there are still checked below.
        if (groups.size() != Regime::RegimeInfo::kMaxWeightGroups)
            c.Error("regime.json", rec, "LandWeightList",
                    "a regime draws from exactly 3 land-weight groups, not " + std::to_string(groups.size()));
        // Summed in 64 bits, so large weights do not overflow: two of 2000000000 make 4000000000,
        // past the top of a 32-bit int.
        int64_t total = 0;
        for (size_t g = 0; g < groups.size(); ++g) {
            std::string field = "LandWeightList[" + std::to_string(g) + "]";
            if (groups[g].CurList().empty())
                c.Error("regime.json", rec, field + ".List", "an empty group has no land to draw");
            if (groups[g].Weight() < 0)
                c.Error("regime.json", rec, field + ".Weight", "a weight cannot be negative");
            total += groups[g].Weight();
        }
        // A list without groups already failed the count above and gets no second error here.
        // Negative weights stay in the sum, so 5, -5 and 0 give both the negative-weight error and
        // this one.
        if (!groups.empty() && total <= 0)
            c.Error("regime.json", rec, "LandWeightList", "the weights add up to 0, so nothing can be shared out");
    }
}

// The game draws both ends of a range; one reaching the int's limit is a typo or an attack
// (the draws cope, but a growth that large saturates every figure it touches).
void RangeLimits(CheckContext& c, const std::string& file, const std::string& rec,
                 std::initializer_list<std::pair<const char*, Range>> ranges)
{
    // The low end is compared only with the smallest int and the high end only with the largest;
    // one of them at its limit is enough for an error. The order of the two ends is not tested
    // here.
    for (const auto& [field, r] : ranges)
        if (r[0] == std::numeric_limits<int32_t>::min() || r[1] == std::numeric_limits<int32_t>::max())
            c.Error(file, rec, field,
                    "the range [" + std::to_string(r[0]) + ", " + std::to_string(r[1]) + "] reaches the limit of a 32-bit int");
}

// Gathers the growth ranges of natives and regimes under their field names, so one error text
// serves them all. Each table is tested here, which is why CheckRules calls this without a guard.
void Ranges(CheckContext& c)
{
    if (c.world.land) {
        const auto& lands = c.world.land->lands;
        for (size_t i = 0; i < lands.size(); ++i)
            if (const auto* n = lands[i].AboriginalInfo())
                RangeLimits(c, "land.json", Label("lands", i, "LandID", lands[i].LandID()),
                            {{"AboriginalInfo.ProsperityIncrease", n->ProsperityIncrease()},
                             {"AboriginalInfo.HumanIncrease", n->HumanIncrease()},
                             {"AboriginalInfo.FundsIncrease", n->FundsIncrease()}});
    }
    if (c.world.regime)
        for (size_t i = 0; i < c.world.regime->size(); ++i) {
            const auto& r = (*c.world.regime)[i];
            RangeLimits(c, "regime.json", Label("regime", i, "RegimeId", r.RegimeId()),
                        {{"Increase", r.Increase()}, {"CannonParam", r.CannonParam()},
                         {"HumanIncrease", r.HumanIncrease()}, {"InvestIncrease", r.InvestIncrease()}});
        }
}

// Looks at the length as written in the source. Only a negative one is an error; 0 passes.
void Routes(CheckContext& c)
{
    const auto& routes = c.world.land->routes;
    for (size_t i = 0; i < routes.size(); ++i) {
        const auto& line = routes[i].line;
        if (line.WrittenDictance() < 0)
            c.Error("land.json", Label("routes", i, "LineId", line.LineId()), "Dictance",
                    "a route length cannot be negative (" + std::to_string(line.WrittenDictance()) + ")");
    }
}

void Dialogues(CheckContext& c)
{
    for (size_t i = 0; i < c.world.dialogue->size(); ++i) {
        const auto& d = (*c.world.dialogue)[i];
        std::string rec = Label("dialogue", i, "DialogueId", d.DialogueId());
        // Tips need exactly three parameters, while other types may have none, one or two.
        const auto& p = d.Param();
        if (d.CurType() == DialogueType::Tips && p.size() != 3)
            c.Error("dialogue.json", rec, "Param", "a Tips dialogue is chosen by [year, low, high] and needs three");
        else if (d.CurType() != DialogueType::Tips && p.size() > 2)
            c.Error("dialogue.json", rec, "Param", "only Tips dialogues take three parameters; this one never matches");
        // Index of the low end: a Tips list starts with the year, so its range begins at 1, and in
        // other types it begins at 0. The Tips list [3, 10, 5] compares 10 with 5 and is reported.
        size_t range = d.CurType() == DialogueType::Tips ? 1 : 0;
        // The size test comes first so that a list of the wrong length is not read past its end.
        // Equal ends count as ordered.
        if (p.size() == range + 2 && p[range] > p[range + 1])
            c.Error("dialogue.json", rec, "Param", "the range low, high is not ordered");
    }
}

void BuffParameters(CheckContext& c)
{
    for (size_t i = 0; i < c.world.buff->size(); ++i) {
        const auto& b = (*c.world.buff)[i];
        std::string rec = Label("buff", i, "BuffId", b.BuffId());
        bool attr = b.SubType() == BuffType::BoatProperty;
        bool product = b.SubType() == BuffType::OutputIncrease || b.SubType() == BuffType::QualityIncrease;
        // The upper bound follows the subtype: boat attributes for BoatProperty, product kinds
        // otherwise. For subtypes that are neither, the condition below ignores it. Valid values
        // run from 1 to Max - 1, so 0 and Max itself both fail.
        int32_t max = attr ? static_cast<int>(Vexo::Common::BoatAttr::Max) : static_cast<int>(Vexo::Common::ProductType::Max);
        if ((attr || product) && (b.Param1() <= 0 || b.Param1() >= max))
            c.Error("buff.json", rec, "Param1",
                    std::string(attr ? "must name a boat attribute" : "must name a product kind") + " for " +
                        EnumName(b.SubType()));
    }
}

} // namespace

// Apart from Ranges, the passes dereference their table at once, so each must stay behind its
// guard.
void CheckRules(CheckContext& c)
{
    if (c.world.common)
        Constants(c);
    if (c.world.boat)
        Boats(c);
    if (c.world.land) {
        Natives(c);
        Routes(c);
    }
    if (c.world.regime)
        Regimes(c);
    if (c.world.dialogue)
        Dialogues(c);
    Ranges(c);
    if (c.world.buff)
        BuffParameters(c);
}

} // namespace Kestrola::Vexo::Data::Authoring
