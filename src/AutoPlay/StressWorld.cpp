/*
 * Builds a large world in memory out of the default tables and puts it in place of the loaded one.
 * Each table is read from its bytes into JSON, the land, regime and initial tables are grown
 * there, and all are then read into one WorldSource and written back to bytes for the table
 * managers. Lands grow first because the regimes draw their holdings from the ids that step
 * returns, and both steps share one seeded generator. The old world is unloaded after the last
 * check that can fail, so an error return leaves it in place.
 */
#include "AutoPlay/StressWorld.h"

#include "AutoPlay/WorldLoader.h"
#include "Data/Authoring/SourceReader.h"
#include "Data/Authoring/TableDump.h"
#include "Data/Authoring/TableWriter.h"
#include "Data/StaticData.h"
#include "Data/Tips/SystemTips.h"
#include "Engine/Random.h"
#include "Loader/AssetBundleDir.h"
#include "Loader/TextLoader.h"
#include "Loader/TxtAssetPack.h"

#include <algorithm>
#include <map>

namespace Kestrola::Vexo::AutoPlay {

namespace {

namespace Authoring = Data::Authoring;
using Authoring::Json;

// Fresh keys, far above the default world's.
constexpr int32_t kLandIdBase = 100000;
constexpr int32_t kRegimeIdBase = 50000;
constexpr int32_t kLineIdBase = 500000;
constexpr int32_t kHoldingsPerGroup = 3;
// Every fourth copy gets a second route, so that the sea has rings, not only branches.
constexpr int32_t kRingEvery = 4;
// Most of the coin a country's 32-bit starting figure can hold.
constexpr int32_t kStartingCoin = 2'000'000'000;

// Replaces the upper end of a two-number integer range and leaves any other JSON as it is. The
// lower end wins over a smaller top, so the range stays ordered: with top 25, [5, 10] becomes [5,
// 25] and [30, 40] becomes [30, 30].
void TopGrowth(Json& range, int32_t top)
{
    if (range.is_array() && range.size() == 2 && range[0].is_number_integer())
        range[1] = std::max(range[0].get<int32_t>(), top);
}

void TopNativesGrowth(Json& land, const StressWorldShape& shape)
{
    if (!land.contains("AboriginalInfo"))
        return;
    Json& natives = land["AboriginalInfo"];
    TopGrowth(natives["ProsperityIncrease"], shape.growthPercent);
    TopGrowth(natives["HumanIncrease"], shape.growthPercent);
    if (shape.fundsGrowthPercent > 0)
        TopGrowth(natives["FundsIncrease"], shape.fundsGrowthPercent);
}

// Each route takes two line ids, its own and the one back, hence the step of two: index 3 gives
// 500006 and 500007.
Json Route(int32_t index, int32_t from, int32_t to, int32_t length)
{
    return {{"LineId", kLineIdBase + 2 * index},     {"StartId", from}, {"EndId", to}, {"Dictance", length},
            {"MarkId", 0},                           {"PathList", {{0, 0}, {100, 0}}},
            {"BackLineId", kLineIdBase + 2 * index + 1}};
}

// The default lands and their copies, each copy joined to an earlier land and known from
// the start. Returns the ids of every land that is not a country's home, in order.
std::vector<int32_t> GrowLands(Json& land, const StressWorldShape& shape, Engine::Random& random)
{
    std::vector<int32_t> open;
    std::vector<Json> templates;
    for (auto& record : land["lands"]) {
        // Done before the record is saved as a template, so the copies carry the changed growth
        // too.
        TopNativesGrowth(record, shape);
        if (record["Type"] != "RegimeLead") {
            open.push_back(record["LandID"].get<int32_t>());
            templates.push_back(record);
        }
    }
    if (templates.empty())
        return open;
    // Home lands count here although they are not copied, since shape.lands is the total. A shape
    // smaller than the default world adds nothing and removes nothing.
    const auto originals = static_cast<int32_t>(land["lands"].size());
    int32_t routes = 0;
    for (int32_t k = 0; originals + k < shape.lands; ++k) {
        // Templates are taken in turn, starting over after the last one.
        Json copy = templates[static_cast<size_t>(k) % templates.size()];
        const int32_t id = kLandIdBase + k;
        copy["LandID"] = id;
        copy["SortId"] = copy["SortId"].get<int32_t>() + kLandIdBase + k;
        land["lands"].push_back(copy);
        // Draws among the lands open so far. The new id joins the list at the end of the loop
        // body, so a route can't lead from a land to itself, and each copy hangs on a land that is
        // already there.
        const auto pick = [&] { return open[random.Below(static_cast<uint32_t>(open.size()))]; };
        land["routes"].push_back(Route(routes++, pick(), id, random.Range(200, 700)));
        // True for k = 3, 7, 11 and so on. The second draw is independent and may hit the same
        // earlier land again.
        if (k % kRingEvery == kRingEvery - 1)
            land["routes"].push_back(Route(routes++, pick(), id, random.Range(200, 700)));
        land["visibleLands"].push_back(id);
        open.push_back(id);
    }
    return open;
}

// Changes the growth of the existing regimes first, so that their copies inherit it, then adds
// copies until shape.regimes is reached. With no regimes or no lands to draw from, it stops after
// the growth.
void GrowRegimes(Json& regimes, const StressWorldShape& shape, const std::vector<int32_t>& lands,
                 Engine::Random& random)
{
    for (auto& regime : regimes) {
        TopGrowth(regime["HumanIncrease"], shape.growthPercent);
        if (shape.fundsGrowthPercent > 0) {
            TopGrowth(regime["Increase"], shape.fundsGrowthPercent);
            TopGrowth(regime["InvestIncrease"], shape.fundsGrowthPercent);
        }
    }
    if (regimes.empty() || lands.empty())
        return;
    // Fixed before the loop because the array grows in it; the copies are thus made from the
    // default regimes in turn.
    const auto originals = static_cast<int32_t>(regimes.size());
    for (int32_t k = 0; originals + k < shape.regimes; ++k) {
        Json copy = regimes[static_cast<size_t>(k % originals)];
        copy["RegimeId"] = kRegimeIdBase + k;
        for (auto& group : copy["LandWeightList"]) {
            // The copied holdings are dropped for fresh draws. Draws are independent, so a land
            // can come up twice in a group or in several regimes.
            group["List"] = Json::array();
            for (int32_t i = 0; i < kHoldingsPerGroup; ++i)
                group["List"].push_back(lands[random.Below(static_cast<uint32_t>(lands.size()))]);
        }
        regimes.push_back(std::move(copy));
    }
}

void GrowFirstCountry(Json& countries, const StressWorldShape& shape)
{
    if (countries.empty())
        return;
    Json& country = countries[0];
    // The boat id must be read before the list is emptied below; a country without boats falls
    // back to id 1.
    const int32_t boatId = country["BoatList"].empty() ? 1 : country["BoatList"][0].get<int32_t>();
    country["Coin"] = kStartingCoin;
    country["BoatList"] = Json::array();
    for (int32_t i = 0; i < shape.startingBoats; ++i)
        country["BoatList"].push_back(boatId);
    // Twice the fleet leaves room to get more boats: 5000 at the start gives a limit of 10000.
    country["BoatLimit"] = shape.startingBoats * 2;
}

} // namespace

std::string LoadStressWorld(const std::string& resDir, const StressWorldShape& shape)
{
    std::string root = resDir;
    if (!root.empty() && !root.ends_with('/'))
        root += '/';
    const std::string tables = root + Loader::AssetBundleDir::BUNDLE_PATH_STATIC_DATA;
    Authoring::Diagnostics diag;
    std::map<std::string, Json> source;
    for (const char* table : Authoring::kTableNames) {
        auto bytes = Loader::ReadLocalFile(tables + table + ".bytes");
        if (!bytes)
            return "no table " + tables + table + ".bytes";
        source[table] = Authoring::DumpTable(table, *bytes, diag);
    }
    Engine::Random random(shape.seed);
    const auto lands = GrowLands(source["land"], shape, random);
    GrowRegimes(source["regime"], shape, lands, random);
    GrowFirstCountry(source["initial"], shape);

    Authoring::WorldSource world;
    for (const auto& [table, json] : source)
        Authoring::ReadTableSource(table, json, table + ".json", world, diag, false);
    // Covers both the dumping and the reading, as they report into the same diagnostics; the first
    // error is returned.
    for (const auto& d : diag.All())
        if (d.severity == Authoring::Severity::Error)
            return Authoring::Format(d);
    UnloadWorld();
    for (const auto& table : Data::StaticData::Tables())
        if (auto bytes = Authoring::WriteTable(world, table.fileName))
            table.mgr.LoadBytes(*bytes);
    // The texts are not grown: they come from the same folder as the default tables, and the
    // loader must be pointed there before the tips load.
    Loader::TextLoader::Instance().InitTextLoader(tables);
    Data::Tips::SystemTips::LoadTips();
    return {};
}

} // namespace Kestrola::Vexo::AutoPlay
