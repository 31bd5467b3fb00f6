// Shared by the table fuzz targets: load outside bytes through a table manager, query it,
// then dump what was kept, build it again and reload: what the writer writes must read
// back cleanly.
#pragma once
#include "Data/Authoring/SourceReader.h"
#include "Data/Authoring/TableDump.h"
#include "Data/Authoring/TableWriter.h"
#include "Engine/Log.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>

namespace FuzzTables {

namespace Authoring = Kestrola::Vexo::Data::Authoring;
namespace Engine = Kestrola::Vexo::Engine;

inline void Check(bool ok)
{
    if (!ok)
        __builtin_trap();
}

// Millions of bad files log millions of lines; keep the console quiet.
inline void QuietLog()
{
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Error);
    if (auto logger = spdlog::get("vexo"))
        logger->set_level(spdlog::level::off);
}

// A reader fault: the bytes ended inside a value, a count did not fit, or bytes were left.
inline bool LoggedFault(const Engine::LogCapture& log)
{
    return std::any_of(log.Lines().begin(), log.Lines().end(), [](const Engine::LogLine& l) {
        return l.text.find(" Load stopped at byte ") != std::string::npos ||
               l.text.find(" bytes after the table were not read") != std::string::npos ||
               l.text.find(" records do not fit in the ") != std::string::npos;
    });
}

template <typename Mgr, typename Query>
void LoadAndRebuild(const std::string& table, std::span<const uint8_t> bytes, Query query)
{
    {
        Mgr mgr;
        mgr.LoadBytes(bytes);
        query(mgr);
    }
    Authoring::Diagnostics diag;
    Authoring::Json dumped = Authoring::DumpTable(table, bytes, diag);
    Authoring::WorldSource world;
    Authoring::ReadTableSource(table, dumped, table + ".json", world, diag, false);
    if (diag.HasErrors())
        return; // a float that JSON cannot hold (NaN, infinity)
    auto rebuilt = Authoring::WriteTable(world, table);
    Check(rebuilt.has_value());
    Engine::LogCapture log;
    Mgr again;
    again.LoadBytes(*rebuilt);
    Check(!LoggedFault(log));
    query(again);
}

} // namespace FuzzTables
