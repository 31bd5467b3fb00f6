/*
 * Fills the boat table from its stream record by record, with a callback that checks each new
 * boat's id and logs a repeated one.
 */
#include "Data/Boat/BoatDataMgr.h"

#include "Engine/Log.h"

namespace Kestrola::Vexo::Data::Boat {

void BoatDataMgr::Load(Vexo::Common::FileStreamEx& fs)
{
    RecordReader io(fs, "BoatDataMgr", Arena());
    ReadTableRecords(io, m_dicBoatInfo, [this](const BoatInfo& boat) {
        int32_t id = boat.Id();
        if (!m_dicBoatInfo.KeepLast(id))
            Engine::Log::Warning("BoatDataMgr Load has the same boatId : {}", id);
    });
    io.End();
}

} // namespace Kestrola::Vexo::Data::Boat
