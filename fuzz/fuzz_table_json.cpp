// The data tool's authoring JSON: any text is read and checked, and when it reads cleanly
// it is built; the built table must load without a fault. Input: [table selector] [JSON text].
#include "Data/Authoring/WorldCheck.h"
#include "Data/StaticData.h"
#include "FuzzTables.h"

using namespace Kestrola::Vexo::Data;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzTables::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    std::string table = Authoring::kTableNames[data[0] % Authoring::kTableNames.size()];
    auto j = Authoring::Json::parse(data + 1, data + size, nullptr, false);
    if (j.is_discarded())
        return 0;
    Authoring::Diagnostics diag;
    Authoring::WorldSource world;
    Authoring::ReadTableSource(table, j, table + ".json", world, diag, false);
    bool readCleanly = !diag.HasErrors();
    Authoring::CheckWorld(world, diag);
    if (!readCleanly)
        return 0;
    auto bytes = Authoring::WriteTable(world, table);
    FuzzTables::Check(bytes.has_value());
    Kestrola::Vexo::Engine::LogCapture log;
    for (const auto& t : StaticData::Tables())
        if (table == t.fileName)
            t.mgr.LoadBytes(*bytes);
    FuzzTables::Check(!FuzzTables::LoggedFault(log));
    StaticData::OnDestroy();
    return 0;
}
