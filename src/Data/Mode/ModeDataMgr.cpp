/*
 * Fills the mode list from the stream; records with a repeated id all stay.
 */
#include "Data/Mode/ModeDataMgr.h"

namespace Kestrola::Vexo::Data::Mode {

void ModeDataMgr::Load(Vexo::Common::FileStreamEx& fs)
{
    RecordReader io(fs, "ModeDataMgr", Arena());
    ReadTableRecords(io, m_ModeList);
    io.End();
}

} // namespace Kestrola::Vexo::Data::Mode
