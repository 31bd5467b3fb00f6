/*
 * Loads the starting setups into a table keyed by land id, where the first record of an id wins
 * and later ones are logged and dropped.
 */
#include "Data/Initial/InitialDataMgr.h"

#include "Engine/Log.h"

namespace Kestrola::Vexo::Data::Initial {

void InitialDataMgr::Load(Vexo::Common::FileStreamEx& fs)
{
    RecordReader io(fs, "InitialDataMgr", Arena());
    ReadTableRecords(io, m_dicInitialInfo, [this](const InitialInfo& info) {
        // The id is copied first because KeepLast drops a duplicate record, after which info must
        // not be used.
        int32_t id = info.LandId();
        if (!m_dicInitialInfo.KeepLast(id))
            Engine::Log::Error("InitialDataMgr load has the same landId ,{}", id);
    });
    io.End();
}

} // namespace Kestrola::Vexo::Data::Initial
