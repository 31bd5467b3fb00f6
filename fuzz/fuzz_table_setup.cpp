// The common, initial, regime and mode tables from outside bytes. Input: [selector] [bytes].
#include "Data/Common/CommonDataMgr.h"
#include "Data/Initial/InitialDataMgr.h"
#include "Data/Mode/ModeDataMgr.h"
#include "Data/Regime/RegimeDataMgr.h"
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
    std::span<const uint8_t> bytes(data + 1, size - 1);
    // The remainder picks the table: 4 gives common, 5 initial and 6 regime, while 7 leaves 3 and
    // falls to mode.
    switch (data[0] % 4) {
    case 0:
        FuzzTables::LoadAndRebuild<Common::CommonDataMgr>("common", bytes, [](const Common::CommonDataMgr& mgr) {
            for (const auto* info : mgr.AllCommonInfo()) {
                // Both checks compare addresses: the type must lead back to the listed row itself,
                // and the value list must be the one held in that row. Two listed rows of one type
                // would therefore fail.
                FuzzTables::Check(mgr.GetCommonInfo(info->CurCommonType()) == info);
                FuzzTables::Check(mgr.GetCommonValueList(info->CurCommonType()) == &info->ItemValue());
            }
        });
        break;
    case 1:
        FuzzTables::LoadAndRebuild<Initial::InitialDataMgr>("initial", bytes, [](const Initial::InitialDataMgr& mgr) {
            for (const auto* info : mgr.GetInitials()) {
                // Here the land id is the key that must find the same row again.
                FuzzTables::Check(mgr.GetInitialById(info->LandId()) == info);
                // The descriptions and the buffs must be equally long, so that an index into one
                // is valid in the other.
                FuzzTables::Check(info->DescribeArray().size() == info->BuffList().size());
            }
        });
        break;
    case 2:
        FuzzTables::LoadAndRebuild<Regime::RegimeDataMgr>("regime", bytes, [](const Regime::RegimeDataMgr& mgr) {
            for (const auto* info : mgr.GetAllRegimeList())
                FuzzTables::Check(mgr.GetRegimeById(info->RegimeId()) == info);
        });
        break;
    default:
        // Nothing is checked for modes beyond what the loader itself does; the list is only
        // fetched and dropped.
        FuzzTables::LoadAndRebuild<Mode::ModeDataMgr>("mode", bytes, [](const Mode::ModeDataMgr& mgr) { mgr.AllModeList(); });
    }
    return 0;
}
