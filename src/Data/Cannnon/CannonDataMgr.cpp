/*
 * Fills the cannon table from its stream; the callback runs for each record read and logs an error
 * when its id was already taken.
 */
#include "Data/Cannnon/CannonDataMgr.h"

#include "Engine/Log.h"

namespace Kestrola::Vexo::Data::Cannnon {

void CannonDataMgr::Load(Vexo::Common::FileStreamEx& fs)
{
    RecordReader io(fs, "CannonDataMgr", Arena());
    ReadTableRecords(io, m_dicCannonInfo, [this](const CannonInfo& cannon) {
        int32_t id = cannon.Id();
        if (!m_dicCannonInfo.KeepLast(id))
            Engine::Log::Error("CannonDataMgr load has the same cannonId , {}", id);
    });
    io.End();
}

} // namespace Kestrola::Vexo::Data::Cannnon
