// The land map's shortest-route search against Boost.Graph's Dijkstra on the same graphs:
// the default world (when its compiled tables are found next to the build) and a
// synthetic world of 2,000 lands and 10,000 route lines. Every query must give routes of
// the same length both ways; the time ratios are printed at the end.
#include "Data/Authoring/SourceReader.h"
#include "Data/Authoring/TableWriter.h"
#include "Data/StaticData.h"
#include "Engine/Log.h"
#include "Engine/Random.h"
#include "Loader/ResourceFile.h"
#include "Logic/Boat/SailData.h"
#include "Logic/Land/LandLogic.h"

#include <benchmark/benchmark.h>
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/dijkstra_shortest_paths.hpp>
#include <fmt/core.h>

#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

using namespace Kestrola::Vexo;
using Data::Authoring::Json;
using Logic::Land::RouteGraph;

namespace {

using BoostGraph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                         boost::property<boost::edge_weight_t, float>>;
using Vertex = boost::graph_traits<BoostGraph>::vertex_descriptor;

struct World {
    std::string name;
    int32_t home = 0;
    RouteGraph graph;
    BoostGraph boost;
    std::vector<int32_t> landOf;        // boost vertex -> land id
    std::map<int32_t, Vertex> vertexOf; // land id -> boost vertex
    std::vector<std::pair<int32_t, int32_t>> queries;
    std::vector<float> dist;
    std::vector<Vertex> pred;
};

std::vector<std::unique_ptr<World>> g_Worlds;

// Builds both graphs from the land table now loaded. Boost knows no country homes, so the
// lines leaving a home other than the player's are left out of its graph; queries start
// only where the search may leave (the start exemption then changes nothing).
void BuildGraphs(World& w, Engine::Random& random)
{
    w.graph = Logic::Land::LandLogic::MakeRouteGraph();
    const auto& lands = Data::StaticData::LandMgr().AllLand();
    std::vector<int32_t> starts;
    for (const auto& [id, land] : lands) {
        w.vertexOf[id] = w.landOf.size();
        w.landOf.push_back(id);
        if (land->Type() != Common::LandType::RegimeLead || id == w.home)
            starts.push_back(id);
    }
    for (size_t i = 0; i < w.landOf.size(); ++i)
        boost::add_vertex(w.boost);
    for (const auto& [id, land] : lands) {
        if (land->Type() == Common::LandType::RegimeLead && id != w.home)
            continue;
        for (const auto& line : land->LineList())
            if (auto to = w.vertexOf.find(line.EndId()); to != w.vertexOf.end())
                boost::add_edge(w.vertexOf[id], to->second, static_cast<float>(std::max(line.Dictance(), 0)), w.boost);
    }
    w.dist.resize(w.landOf.size());
    w.pred.resize(w.landOf.size());
    const size_t count = std::min<size_t>(1000, starts.size() * w.landOf.size());
    for (size_t i = 0; i < count; ++i)
        w.queries.emplace_back(starts[random.Below(static_cast<uint32_t>(starts.size()))],
                               w.landOf[random.Below(static_cast<uint32_t>(w.landOf.size()))]);
}

struct Found {};

// Stops the search when the target is taken from the queue, as the game's search does.
struct StopAtTarget : boost::default_dijkstra_visitor {
    Vertex target;
    explicit StopAtTarget(Vertex t) : target(t) {}
    void examine_vertex(Vertex u, const BoostGraph&) const
    {
        if (u == target)
            throw Found{};
    }
};

// Boost's distance to the target, or none; early stops at the target.
std::optional<float> BoostRoute(World& w, int32_t from, int32_t to, bool early, std::vector<int32_t>& path)
{
    const Vertex s = w.vertexOf.at(from);
    const Vertex t = w.vertexOf.at(to);
    auto params = boost::predecessor_map(w.pred.data()).distance_map(w.dist.data());
    if (early) {
        try {
            boost::dijkstra_shortest_paths(w.boost, s, params.visitor(StopAtTarget(t)));
        } catch (const Found&) {
        }
    } else {
        boost::dijkstra_shortest_paths(w.boost, s, params);
    }
    if (w.dist[t] == std::numeric_limits<float>::max())
        return std::nullopt;
    path.clear();
    for (Vertex v = t;; v = w.pred[v]) {
        path.push_back(w.landOf[v]);
        if (v == s || w.pred[v] == v)
            break;
    }
    return w.dist[t];
}

// Every query must agree; the game's length is the route's lines as the game adds them.
size_t Validate(World& w)
{
    size_t mismatches = 0;
    std::vector<int32_t> path;
    for (const auto& [from, to] : w.queries) {
        auto game = w.graph.SearchPath(from, to, w.home);
        std::optional<int64_t> gameLength;
        if (game)
            gameLength = Logic::Boat::SailData(*game).Distance();
        auto theirs = BoostRoute(w, from, to, false, path);
        std::optional<int64_t> boostLength;
        if (theirs)
            boostLength = static_cast<int64_t>(*theirs);
        if (gameLength != boostLength) {
            ++mismatches;
            fmt::print(stderr, "!!! MISMATCH in {}: {} -> {}: game {} boost {}\n", w.name, from, to,
                       gameLength ? std::to_string(*gameLength) : "none", boostLength ? std::to_string(*boostLength) : "none");
        }
    }
    fmt::print("{}: {} lands, {} lines, {} queries, {} mismatches\n", w.name, w.graph.LandCount(), w.graph.LineCount(),
               w.queries.size(), mismatches);
    return mismatches;
}

std::optional<std::filesystem::path> DefaultWorldFolder()
{
    // The bench programs live in <build>/bench/, the compiled tables in <build>/Res_Android/.
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return std::nullopt;
    auto folder = exe.parent_path().parent_path() / "Res_Android" / "StaticData";
    if (std::filesystem::is_regular_file(folder / "land.bytes", ec))
        return folder;
    return std::nullopt;
}

// A table of the build, read whole with one read as the game reads it (empty when it
// cannot be read: the table then loads nothing).
std::vector<uint8_t> ReadTable(const std::filesystem::path& file)
{
    return Loader::ReadLocalFile(file.string()).value_or(std::vector<uint8_t>{});
}

bool LoadDefaultWorld(World& w)
{
    auto folder = DefaultWorldFolder();
    if (!folder)
        return false;
    Data::StaticData::LandMgr().LoadBytes(ReadTable(*folder / "land.bytes"));
    // The first country of the setups is the home, as the first button of the home screen.
    Data::StaticData::InitialMgr().LoadBytes(ReadTable(*folder / "initial.bytes"));
    auto setups = Data::StaticData::InitialMgr().GetInitials();
    w.home = setups.empty() ? Logic::Land::LandLogic::CurMainLandId() : setups.front()->LandId();
    return true;
}

// 2,000 lands joined by a two-way chain from random earlier lands, then one-way lines
// between random pairs up to 10,000 lines; one land in fifty is another country's home.
void LoadSyntheticWorld(World& w, Engine::Random& random)
{
    constexpr int32_t kLands = 2000;
    constexpr size_t kLines = 10000;
    Json lands = Json::array();
    const Json natives = {{"Name", "natives"}, {"OriProsperity", 0}, {"ProsperityIncrease", {0, 0}}, {"AboriginalHuman", 0},
                          {"HumanIncrease", {0, 0}}, {"Enemy", 0}, {"EnemyIncrease", 0}, {"Funds", 0},
                          {"FundsIncrease", {0, 0}}, {"BoatList", Json::array()}, {"CannonList", Json::array()},
                          {"DefaultUnlockList", Json::array()}};
    for (int32_t id = 1; id <= kLands; ++id) {
        bool foreignHome = id != 1 && random.Below(50) == 0;
        Json land = {{"LandID", id}, {"Name", fmt::format("L{}", id)}, {"Type", foreignHome ? "RegimeLead" : "NoMan"},
                     {"BelongName", "S"}, {"MarkPoint", {random.Range(0, 4000), random.Range(0, 4000)}},
                     {"SortId", id}, {"ProductList", Json::array()}, {"BuffList", Json::array()},
                     {"SettlementList", Json::array()}};
        if (!foreignHome)
            land["AboriginalInfo"] = natives;
        lands.push_back(std::move(land));
    }
    Json routes = Json::array();
    std::set<std::pair<int32_t, int32_t>> taken;
    size_t lines = 0;
    auto add = [&](int32_t from, int32_t to, bool oneWay) {
        if (from == to || taken.contains({from, to}) || (!oneWay && taken.contains({to, from})))
            return;
        taken.insert({from, to});
        if (!oneWay)
            taken.insert({to, from});
        int32_t id = static_cast<int32_t>(routes.size()) + 1;
        routes.push_back({{"LineId", id}, {"StartId", from}, {"EndId", to}, {"Dictance", random.Range(1, 201)},
                          {"MarkId", 0}, {"PathList", Json::array()}, {"OneWay", oneWay}, {"BackLineId", id + 100000}});
        lines += oneWay ? 1 : 2;
    };
    for (int32_t id = 2; id <= kLands; ++id)
        add(random.Range(1, id), id, false);
    while (lines < kLines)
        add(random.Range(1, kLands + 1), random.Range(1, kLands + 1), true);

    Data::Authoring::WorldSource source;
    Data::Authoring::Diagnostics diag;
    Json table = {{"lands", std::move(lands)}, {"routes", std::move(routes)}, {"visibleLands", {1}}};
    Data::Authoring::ReadTableSource("land", table, "synthetic", source, diag, false);
    for (const auto& d : diag.All())
        fmt::print(stderr, "{}\n", Data::Authoring::Format(d));
    Data::StaticData::LandMgr().LoadBytes(*Data::Authoring::WriteTable(source, "land"));
    w.home = 1;
}

void BM_GameRoute(benchmark::State& state, World* w)
{
    size_t found = 0;
    for (auto _ : state)
        for (const auto& [from, to] : w->queries) {
            auto path = w->graph.SearchPath(from, to, w->home);
            found += path.has_value();
            benchmark::DoNotOptimize(path);
        }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * w->queries.size()));
    benchmark::DoNotOptimize(found);
}

void BM_BoostRoute(benchmark::State& state, World* w, bool early)
{
    std::vector<int32_t> path;
    for (auto _ : state)
        for (const auto& [from, to] : w->queries) {
            auto length = BoostRoute(*w, from, to, early, path);
            benchmark::DoNotOptimize(length);
        }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * w->queries.size()));
}

// The console output, plus the time of each run kept for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const auto& run : runs)
            if (run.run_type == Run::RT_Iteration)
                times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char** argv)
{
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Error);
    Engine::Random random(20260101);
    size_t mismatches = 0;

    auto standard = std::make_unique<World>();
    standard->name = "default";
    if (LoadDefaultWorld(*standard)) {
        BuildGraphs(*standard, random);
        mismatches += Validate(*standard);
        g_Worlds.push_back(std::move(standard));
    } else {
        fmt::print("default world: no compiled tables next to the build; synthetic world only\n");
    }
    Data::StaticData::OnDestroy();

    auto synthetic = std::make_unique<World>();
    synthetic->name = "synthetic";
    LoadSyntheticWorld(*synthetic, random);
    BuildGraphs(*synthetic, random);
    mismatches += Validate(*synthetic);
    g_Worlds.push_back(std::move(synthetic));
    Data::StaticData::OnDestroy();

    for (const auto& w : g_Worlds) {
        benchmark::RegisterBenchmark(("route/game/" + w->name).c_str(), BM_GameRoute, w.get());
        benchmark::RegisterBenchmark(("route/boost-early/" + w->name).c_str(), BM_BoostRoute, w.get(), true);
        benchmark::RegisterBenchmark(("route/boost-full/" + w->name).c_str(), BM_BoostRoute, w.get(), false);
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const auto& w : g_Worlds) {
        double game = reporter.times["route/game/" + w->name];
        if (game <= 0)
            continue;
        for (const char* kind : {"boost-early", "boost-full"}) {
            double boostTime = reporter.times[std::string("route/") + kind + "/" + w->name];
            if (boostTime > 0)
                fmt::print("{}: {} / game = {:.2f} (above 1: the game's search is faster)\n", w->name, kind, boostTime / game);
        }
    }
    if (mismatches)
        fmt::print(stderr, "!!! {} ROUTE LENGTH MISMATCHES between the game and Boost.Graph\n", mismatches);
    benchmark::Shutdown();
    return 0;
}
