#include "Common/EnumTraits.h"
#include "Data/Authoring/WorldCheckContext.h"
#include "Data/Common/RuleConstants.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <span>

namespace Kestrola::Vexo::Data::Authoring {

using Vexo::Common::CommonType;

namespace {

// The yearly share-outs of a game: 912 months.
constexpr int kGameYears = 76;

struct Growth {
    double funds = 0;       // the yearly funds before the first year's growth
    int32_t topPercent = 0; // the top of the funds growth range
    double share = 1;       // the part of each year's funds one holding gets
};

// The boats a force buys by the end of a game at the top of its funds growth, with the
// cheapest purchase and no boat lost; none while it stays within the limit.
std::optional<double> BoatsPastLimit(const Growth& g, double cheapest, int32_t limit)
{
    if (!(cheapest > 0))
        return std::nullopt;
    double total = g.funds, funds = 0, boats = 0;
    for (int year = 0; year < kGameYears; ++year) {
        total *= 1.0 + g.topPercent / 100.0;
        funds += g.share * total;
        const double bought = std::floor(funds / cheapest);
        boats += bought;
        funds -= bought * cheapest;
    }
    if (boats > limit)
        return boats;
    return std::nullopt;
}

// The cheapest cannon of the ids, or none when no id names one.
std::optional<double> CheapestCannon(const CheckContext& c, std::span<const int32_t> ids)
{
    std::optional<double> best;
    if (c.world.cannon)
        for (const auto& cannon : *c.world.cannon)
            if (std::find(ids.begin(), ids.end(), cannon.Id()) != ids.end())
                best = std::min(best.value_or(std::numeric_limits<double>::max()), double(cannon.Price()));
    return best;
}

// The cheapest boat of the ids with the cannons it is bought with.
double CheapestPurchase(const CheckContext& c, std::span<const int32_t> boatIds, double cannonsPerCap, double cannonPrice)
{
    double best = 0;
    for (int32_t id : boatIds) {
        auto it = c.boatById.find(id);
        if (it == c.boatById.end())
            continue;
        const double price = it->second->Price() + std::floor(cannonsPerCap * it->second->Cap()) * cannonPrice;
        if (best <= 0 || price < best)
            best = price;
    }
    return best;
}

std::string Warning(int32_t topPercent, double boats, int32_t limit)
{
    return "funds growing up to " + std::to_string(topPercent) + " % a year buy about " +
           std::to_string(static_cast<int64_t>(std::min(boats, 1e18))) + " boats by the end of a game, past the " +
           Vexo::Common::EnumName(CommonType::ForceBoatLimit) + " of " + std::to_string(limit);
}

// The mode that raises the funds most.
double FundsFactor(const CheckContext& c, int32_t (Mode::ModeInfo::*field)() const)
{
    int32_t top = 0;
    bool any = false;
    if (c.world.mode)
        for (const auto& mode : *c.world.mode) {
            top = any ? std::max(top, (mode.*field)()) : (mode.*field)();
            any = true;
        }
    return 1.0 + top / 100.0;
}

void Regimes(CheckContext& c, int32_t limit)
{
    const double factor = FundsFactor(c, &Mode::ModeInfo::RegimeFunds);
    for (size_t i = 0; i < c.world.regime->size(); ++i) {
        const auto& r = (*c.world.regime)[i];
        std::vector<int32_t> boatIds, cannonIds;
        for (const auto& supply : r.BoatList())
            boatIds.push_back(supply.Id());
        for (const auto& supply : r.CannonList())
            cannonIds.push_back(supply.Id());
        const auto cannon = CheapestCannon(c, cannonIds);
        int64_t total = 0, heaviest = 0;
        for (const auto& group : r.LandWeightList()) {
            total += group.Weight();
            heaviest = std::max<int64_t>(heaviest, group.Weight());
        }
        if (!cannon || total <= 0)
            continue;
        const Growth g{r.Funds() * factor, r.Increase()[1], double(heaviest) / double(total)};
        const double cheapest = CheapestPurchase(c, boatIds, std::max(r.CannonParam()[0], 0) / 100.0, *cannon);
        if (auto boats = BoatsPastLimit(g, cheapest, limit))
            c.Warning("regime.json", Label("regime", i, "RegimeId", r.RegimeId()), "Increase",
                      Warning(g.topPercent, *boats, limit));
    }
}

void Natives(CheckContext& c, int32_t limit)
{
    const double factor = FundsFactor(c, &Mode::ModeInfo::AboriginalFunds);
    const auto& lands = c.world.land->lands;
    for (size_t i = 0; i < lands.size(); ++i) {
        const auto* natives = lands[i].AboriginalInfo();
        if (!natives)
            continue;
        // Natives fill a boat's whole capacity with cannons.
        const double cheapest = CheapestPurchase(c, natives->BoatList(), 1.0, CheapestCannon(c, natives->CannonList()).value_or(0));
        const Growth g{natives->Funds() * factor, natives->FundsIncrease()[1], 1.0};
        if (auto boats = BoatsPastLimit(g, cheapest, limit))
            c.Warning("land.json", Label("lands", i, "LandID", lands[i].LandID()), "AboriginalInfo.FundsIncrease",
                      Warning(g.topPercent, *boats, limit));
    }
}

} // namespace

void CheckFleetGrowth(CheckContext& c)
{
    const Common::CommonInfo* row = nullptr;
    if (c.world.common)
        for (size_t i = 0; i < c.world.common->size() && !row; ++i)
            if ((*c.world.common)[i].CurCommonType() == CommonType::ForceBoatLimit) {
                row = &(*c.world.common)[i];
                if (row->Value() < 0)
                    c.Error("common.json", Label("common", i, "Id", static_cast<int>(CommonType::ForceBoatLimit)),
                            "Value", "a force's boat limit cannot be negative");
            }
    const int32_t limit = Common::ForceBoatLimit(row);
    if (!c.world.boat)
        return;
    if (c.world.regime)
        Regimes(c, limit);
    if (c.world.land)
        Natives(c, limit);
}

} // namespace Kestrola::Vexo::Data::Authoring
