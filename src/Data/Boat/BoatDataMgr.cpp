#include "Data/Boat/BoatDataMgr.h"

#include "Engine/Log.h"

namespace Kestrola::Vexo::Data::Boat {

void BoatDataMgr::Load(Vexo::Common::FileStreamEx& fs)
{
    RecordReader io(fs, "BoatDataMgr");
    ReadTableRecords<BoatInfo>(io, [this](std::unique_ptr<BoatInfo> boat) {
        int32_t id = boat->Id();
        if (!m_dicBoatInfo.Add(id, std::move(boat)))
            Engine::Log::Warning("BoatDataMgr Load has the same boatId : {}", id);
    });
    io.End();
}

} // namespace Kestrola::Vexo::Data::Boat
