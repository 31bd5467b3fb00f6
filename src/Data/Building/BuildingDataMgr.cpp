#include "Data/Building/BuildingDataMgr.h"

namespace Kestrola::Vexo::Data::Building {

void BuildingDataMgr::Load(Vexo::Common::FileStreamEx& fs)
{
    RecordReader io(fs, "BuildingDataMgr");
    ReadTableRecords<BuildingGroup>(io, [this](std::unique_ptr<BuildingGroup> group) {
        int32_t type = group->Type();
        m_dicBuilding.Replace(type, std::move(group));
    });
    io.End();
}

const BuildingGrid* BuildingDataMgr::GetBuildingList(int32_t type) const
{
    const BuildingGroup* group = m_dicBuilding.Find(type);
    return group ? &group->Rows() : nullptr;
}

} // namespace Kestrola::Vexo::Data::Building
