#include "Data/Initial/InitialDataMgr.h"

#include "Engine/Log.h"

namespace Kestrola::Vexo::Data::Initial {

void InitialDataMgr::Load(Vexo::Common::FileStreamEx& fs)
{
    RecordReader io(fs, "InitialDataMgr");
    ReadTableRecords<InitialInfo>(io, [this](std::unique_ptr<InitialInfo> info) {
        int32_t id = info->LandId();
        if (!m_dicInitialInfo.Add(id, std::move(info)))
            Engine::Log::Error("InitialDataMgr load has the same landId ,{}", id);
    });
    io.End();
}

} // namespace Kestrola::Vexo::Data::Initial
