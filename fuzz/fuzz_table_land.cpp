// The land and fog tables from outside bytes. Input: [table selector] [table bytes].
#include "Data/Land/FogDataMgr.h"
#include "Data/Land/LandDataMgr.h"
#include "FuzzTables.h"

using namespace Kestrola::Vexo::Data::Land;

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
    // An even selector byte loads the land table and an odd one the fog table, so 4 is land and 7
    // is fog.
    if (data[0] % 2 == 0) {
        FuzzTables::LoadAndRebuild<LandDataMgr>("land", bytes, [](const LandDataMgr& mgr) {
            for (const auto& [id, land] : mgr.AllLand()) {
                // The position's result is dropped, as are those of the graph, the lines and the
                // type list below; these calls are made only to run their code on the loaded rows.
                mgr.GetLandPos(id);
                land->AboriginalSettlementInfo();
                // The guard is needed because element 0 of an empty list must not be read. Only a
                // land's first product is looked up.
                if (!land->ProductList().empty())
                    FuzzTables::Check(mgr.GetProduct(id, land->ProductList()[0].ProductId()) != nullptr);
            }
            mgr.GetGraphMap();
            mgr.GetLineMap();
            mgr.GetLandListByType(Kestrola::Vexo::Common::LandType::NoMan);
        });
    } else {
        FuzzTables::LoadAndRebuild<FogDataMgr>("fogeffect", bytes, [](const FogDataMgr& mgr) {
            for (const FogInfo* fog : mgr.AllFogList())
                for (int32_t id : fog->UnlockList())
                    FuzzTables::Check(mgr.GetFogInfoByLandId(id) != nullptr);
        });
    }
    return 0;
}
