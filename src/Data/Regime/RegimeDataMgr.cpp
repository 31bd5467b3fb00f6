/*
 * Reads the regime table into a keyed table and lists pointers to its records in file order.
 */
#include "Data/Regime/RegimeDataMgr.h"

#include "Engine/Log.h"

namespace Kestrola::Vexo::Data::Regime {

void RegimeDataMgr::Load(Vexo::Common::FileStreamEx& fs)
{
    RecordReader io(fs, "RegimeDataMgr", Arena());
    ReadTableRecords(io, m_dicRegimeInfo, [this](const RegimeInfo& info) {
        int32_t id = info.RegimeId();
        // A record KeepLast turns down gets a warning and no pointer in the list.
        if (m_dicRegimeInfo.KeepLast(id))
            m_RegimeList.push_back(&info);
        else
            Engine::Log::Warning("RegimeDataMgr Load has the same regimeId, {}", id);
    });
    io.End();
}

void RegimeDataMgr::Clear()
{
    m_RegimeList.clear();
    m_dicRegimeInfo.Clear();
}

} // namespace Kestrola::Vexo::Data::Regime
