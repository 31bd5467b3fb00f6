// Reading a large table-like buffer value by value with FileStreamEx, against a plain
// memcpy of the same bytes. Both report bytes per second; the ratio is what it costs to
// decode instead of copy.
#include "Common/FileStreamEx.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

using Kestrola::Vexo::Common::FileStreamEx;

namespace {

constexpr int kRecords = 200'000;
constexpr int kListItems = 4;

// One record like a land or boat row: ids, a byte enumeration, flags, floats, a name,
// and a short list of (id, value) items.
std::vector<uint8_t> MakeTable()
{
    FileStreamEx fs;
    fs.Open();
    fs.WriteInt(kRecords);
    for (int i = 0; i < kRecords; ++i) {
        fs.WriteInt(i);
        fs.WriteByte(static_cast<uint8_t>(i % 4));
        fs.WriteBool(i % 3 == 0);
        fs.WriteFloat(static_cast<float>(i) * 0.5f);
        fs.WriteFloat(1.25f);
        fs.WriteString(i % 2 ? "Land_" + std::to_string(i) : "新大陆" + std::to_string(i));
        fs.WriteInt(kListItems);
        for (int k = 0; k < kListItems; ++k) {
            fs.WriteInt(k);
            fs.WriteFloat(static_cast<float>(k));
        }
    }
    return {fs.GetStream().begin(), fs.GetStream().end()};
}

const std::vector<uint8_t>& Table()
{
    static const std::vector<uint8_t> table = MakeTable();
    return table;
}

void BM_FileStreamExRead(benchmark::State& state)
{
    const auto& table = Table();
    for (auto _ : state) {
        FileStreamEx fs;
        fs.Open(table);
        int count = fs.ReadInt();
        int64_t sum = 0;
        for (int i = 0; i < count; ++i) {
            sum += fs.ReadInt();
            sum += fs.ReadByte();
            sum += fs.ReadBool();
            sum += static_cast<int64_t>(fs.ReadFloat() + fs.ReadFloat());
            sum += static_cast<int64_t>(fs.ReadString()->size());
            int items = fs.ReadInt();
            for (int k = 0; k < items && fs.CanHold(1, 8); ++k) {
                sum += fs.ReadInt();
                sum += static_cast<int64_t>(fs.ReadFloat());
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(table.size()));
    state.counters["table_MB"] = static_cast<double>(table.size()) / 1e6;
}
BENCHMARK(BM_FileStreamExRead)->Unit(benchmark::kMillisecond);

void BM_Memcpy(benchmark::State& state)
{
    const auto& table = Table();
    std::vector<uint8_t> copy(table.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), table.data(), table.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(table.size()));
}
BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
