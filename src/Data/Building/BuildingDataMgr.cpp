/*
 * Reads the building groups and hands out a type's grid by pointer into the table, or null for an
 * unknown type, so a lookup copies no rows.
 */
#include "Data/Building/BuildingDataMgr.h"

namespace Kestrola::Vexo::Data::Building {

void BuildingDataMgr::Load(Vexo::Common::FileStreamEx& fs)
{
    RecordReader io(fs, "BuildingDataMgr", Arena());
    ReadTableRecords(io, m_dicBuilding, [this](const BuildingGroup& group) { m_dicBuilding.ReplaceLast(group.Type()); });
    io.End();
}

const BuildingGrid* BuildingDataMgr::GetBuildingList(int32_t type) const
{
    const BuildingGroup* group = m_dicBuilding.Find(type);
    return group ? &group->Rows() : nullptr;
}

} // namespace Kestrola::Vexo::Data::Building
