/*
 * Loads the fog patches in file order and finds the one that reveals a given land.
 */
#include "Data/Land/FogDataMgr.h"

#include <algorithm>

namespace Kestrola::Vexo::Data::Land {

void FogDataMgr::Load(Vexo::Common::FileStreamEx& fs)
{
    RecordReader io(fs, "FogDataMgr", Arena());
    ReadTableRecords(io, m_FogList);
    io.End();
}

// Searches each unlock list in turn. A fixed fog has no unlock list in the file, so its list stays
// empty and it is never returned.
const FogInfo* FogDataMgr::GetFogInfoByLandId(int32_t landId) const
{
    for (const auto& fog : m_FogList) {
        const auto& list = fog->UnlockList();
        if (std::find(list.begin(), list.end(), landId) != list.end())
            return fog;
    }
    return nullptr;
}

} // namespace Kestrola::Vexo::Data::Land
