#include "Data/Mode/ModeDataMgr.h"

namespace Kestrola::Vexo::Data::Mode {

void ModeDataMgr::Load(Vexo::Common::FileStreamEx& fs)
{
    RecordReader io(fs, "ModeDataMgr");
    ReadTableRecords<ModeInfo>(io, [this](std::unique_ptr<ModeInfo> mode) { m_ModeList.Add(std::move(mode)); });
    io.End();
}

} // namespace Kestrola::Vexo::Data::Mode
