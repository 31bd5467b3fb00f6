// Loading the twelve tables of a synthetic world 100 times the default one, against one
// plain read of the same bytes; prints the ratios at the end. The synthetic world is the default world's records
// repeated under fresh keys, written with the game's own writers; the common table stays
// as it is, its keys being the fixed set of constants.
#include "Data/Authoring/SourceReader.h"
#include "Data/Authoring/TableWriter.h"
#include "Data/StaticData.h"
#include "Engine/Log.h"
#include "Loader/TextLoader.h"
#include "Loader/ResourceFile.h"

#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

using namespace Kestrola::Vexo;
namespace Authoring = Data::Authoring;
namespace fs = std::filesystem;

namespace {

constexpr int kCopies = 100;
constexpr int kKeyStep = 100000;

// The member that keys each plain table's records.
const std::map<std::string, std::string> kKeys = {
    {"boat", "Id"},         {"cannon", "Id"},  {"product", "ProductId"}, {"initial", "LandId"},
    {"regime", "RegimeId"}, {"fogeffect", "Id"}, {"mode", "ModeId"},   {"buff", "BuffId"},
    {"dialogue", "DialogueId"},
};

Authoring::Json ReadJson(const fs::path& path)
{
    auto text = Engine::ReadWholeFile(path.string(), Authoring::kMaxSourceBytes);
    return text ? Authoring::Json::parse(text->begin(), text->end(), nullptr, false) : Authoring::Json(nullptr);
}

void Shift(Authoring::Json& j, const char* member, int by)
{
    if (j.contains(member) && j[member].is_number_integer())
        j[member] = j[member].get<int64_t>() + by;
}

// The table repeated kCopies times, each copy under keys of its own.
Authoring::Json Repeated(const std::string& table, const Authoring::Json& source)
{
    if (table == "land") {
        Authoring::Json out = {{"lands", Authoring::Json::array()}, {"routes", Authoring::Json::array()},
                               {"visibleLands", source["visibleLands"]}};
        for (int k = 0; k < kCopies; ++k) {
            for (auto land : source["lands"]) {
                Shift(land, "LandID", k * kKeyStep);
                out["lands"].push_back(land);
            }
            for (auto route : source["routes"]) {
                Shift(route, "StartId", k * kKeyStep);
                Shift(route, "EndId", k * kKeyStep);
                out["routes"].push_back(route);
            }
        }
        return out;
    }
    if (table == "building") {
        Authoring::Json out = {{"groups", Authoring::Json::array()}};
        for (int k = 0; k < kCopies; ++k)
            for (auto group : source["groups"]) {
                Shift(group, "Type", k * kKeyStep);
                out["groups"].push_back(group);
            }
        return out;
    }
    if (table == "common")
        return source;
    Authoring::Json out = Authoring::Json::array();
    for (int k = 0; k < kCopies; ++k)
        for (auto record : source) {
            if (auto key = kKeys.find(table); key != kKeys.end())
                Shift(record, key->second.c_str(), k * kKeyStep);
            out.push_back(record);
        }
    return out;
}

struct SyntheticWorld {
    fs::path folder;
    std::map<std::string, std::vector<uint8_t>> bytes;
    size_t total = 0;

    SyntheticWorld()
    {
        Engine::Log::SetMinimumLevel(Engine::LogLevel::Error); // makes the game's logger
        if (auto logger = spdlog::get("vexo"))
            logger->set_level(spdlog::level::off);
        fs::path data = fs::path(__FILE__).parent_path().parent_path() / "data" / "tables";
        folder = fs::temp_directory_path() / "vexo_bench_tables";
        fs::create_directories(folder);
        Authoring::Diagnostics diag;
        Authoring::WorldSource world;
        for (const char* table : Authoring::kTableNames) {
            Authoring::Json source = ReadJson(data / (std::string(table) + ".json"));
            if (source.is_discarded() || source.is_null())
                continue;
            Authoring::ReadTableSource(table, Repeated(table, source), table, world, diag, false);
            if (auto written = Authoring::WriteTable(world, table)) {
                bytes[table] = *written;
                total += written->size();
                std::ofstream(folder / (std::string(table) + ".bytes"), std::ios::binary)
                    .write(reinterpret_cast<const char*>(written->data()), static_cast<std::streamsize>(written->size()));
            }
        }
    }
};

SyntheticWorld& World()
{
    static SyntheticWorld world;
    return world;
}

void SetBytes(benchmark::State& state)
{
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(World().total));
    state.counters["table_bytes"] = static_cast<double>(World().total);
}

} // namespace

// Baseline: each of the twelve files read with one plain read into a buffer made before
// the timing (open, fstat, read, close: nothing else).
static void BM_PlainReadOfTheFiles(benchmark::State& state)
{
    auto& world = World();
    std::vector<std::pair<std::string, std::vector<uint8_t>>> buffers;
    for (const auto& [table, bytes] : world.bytes)
        buffers.emplace_back((world.folder / (table + ".bytes")).string(), std::vector<uint8_t>(bytes.size()));
    for (auto _ : state)
        for (auto& [path, buffer] : buffers) {
            int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
            struct stat st {};
            ::fstat(fd, &st);
            benchmark::DoNotOptimize(::read(fd, buffer.data(), buffer.size()));
            ::close(fd);
            benchmark::ClobberMemory();
        }
    SetBytes(state);
}
BENCHMARK(BM_PlainReadOfTheFiles)->Unit(benchmark::kMillisecond);

// The game's bounded reader on the same files (it makes its buffers as it reads).
static void BM_ReadFilesThroughTheReader(benchmark::State& state)
{
    auto& world = World();
    for (auto _ : state)
        for (const auto& [table, bytes] : world.bytes)
            benchmark::DoNotOptimize(Loader::ReadLocalFile((world.folder / (table + ".bytes")).string()));
    SetBytes(state);
}
BENCHMARK(BM_ReadFilesThroughTheReader)->Unit(benchmark::kMillisecond);

// Baseline: the same bytes copied in memory.
static void BM_CopyBytesInMemory(benchmark::State& state)
{
    auto& world = World();
    for (auto _ : state)
        for (const auto& [table, bytes] : world.bytes) {
            std::vector<uint8_t> copy(bytes);
            benchmark::DoNotOptimize(copy.data());
        }
    SetBytes(state);
}
BENCHMARK(BM_CopyBytesInMemory)->Unit(benchmark::kMillisecond);

// Parsing only: every table loaded from bytes already in memory through its manager; the
// teardown between two loads is not timed.
static void BM_ParseTables(benchmark::State& state)
{
    auto& world = World();
    for (auto _ : state) {
        for (const auto& table : Data::StaticData::Tables())
            table.mgr.LoadBytes(world.bytes[table.fileName]);
        state.PauseTiming();
        Data::StaticData::OnDestroy();
        state.ResumeTiming();
    }
    SetBytes(state);
}
BENCHMARK(BM_ParseTables)->Unit(benchmark::kMillisecond);

// Each table on its own, in load order, its teardown not timed.
static void BM_ParseOneTable(benchmark::State& state)
{
    auto& world = World();
    auto table = Data::StaticData::Tables()[static_cast<size_t>(state.range(0))];
    const auto& bytes = world.bytes[table.fileName];
    for (auto _ : state) {
        table.mgr.LoadBytes(bytes);
        state.PauseTiming();
        table.mgr.Destroy();
        state.ResumeTiming();
    }
    state.SetLabel(table.fileName);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_ParseOneTable)->DenseRange(0, 11)->Unit(benchmark::kMicrosecond);

// What start-up does: the twelve files through the text loader and the managers. The
// teardown is timed apart, below.
static void BM_LoadStaticData(benchmark::State& state)
{
    auto& world = World();
    Loader::TextLoader::Instance().InitTextLoader(world.folder.string() + "/");
    for (auto _ : state) {
        Data::StaticData::LoadStaticData();
        state.PauseTiming();
        Data::StaticData::OnDestroy();
        state.ResumeTiming();
    }
    SetBytes(state);
}
BENCHMARK(BM_LoadStaticData)->Unit(benchmark::kMillisecond);

// The teardown of the loaded tables alone.
static void BM_TearDownStaticData(benchmark::State& state)
{
    auto& world = World();
    Loader::TextLoader::Instance().InitTextLoader(world.folder.string() + "/");
    for (auto _ : state) {
        state.PauseTiming();
        Data::StaticData::LoadStaticData();
        state.ResumeTiming();
        Data::StaticData::OnDestroy();
    }
    SetBytes(state);
}
BENCHMARK(BM_TearDownStaticData)->Unit(benchmark::kMillisecond);

namespace {

// The console report, keeping each benchmark's real time per iteration for the ratios: the
// median of the repetitions when there are several, else the one run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.iterations <= 0)
                continue;
            const std::string name = run.run_name.str();
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (median)
                m_Medians.insert(name);
            if (median || (run.run_type == Run::RT_Iteration && !m_Medians.contains(name)))
                m_Times[name] = run.real_accumulated_time / static_cast<double>(run.iterations);
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void PrintRatio(const char* what, const std::string& name, const std::string& base) const
    {
        auto a = m_Times.find(name), b = m_Times.find(base);
        if (a == m_Times.end() || b == m_Times.end() || b->second <= 0)
            return;
        std::printf("%s: %.3f ms against %.3f ms, %.1fx%s\n", what, a->second * 1e3, b->second * 1e3, a->second / b->second,
                    m_Medians.contains(name) && m_Medians.contains(base) ? " (medians)" : "");
    }

private:
    std::map<std::string, double> m_Times;
    std::set<std::string> m_Medians;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n%.2f MB of tables in the 100x world\n", static_cast<double>(World().total) / 1e6);
    reporter.PrintRatio("table load / one plain read", "BM_LoadStaticData", "BM_PlainReadOfTheFiles");
    reporter.PrintRatio("reader / one plain read", "BM_ReadFilesThroughTheReader", "BM_PlainReadOfTheFiles");
    reporter.PrintRatio("parse / one plain read", "BM_ParseTables", "BM_PlainReadOfTheFiles");
    reporter.PrintRatio("teardown / one plain read", "BM_TearDownStaticData", "BM_PlainReadOfTheFiles");
    benchmark::Shutdown();
    return 0;
}
