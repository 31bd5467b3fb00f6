#pragma once
#include "Data/Building/BuildingInfo.h"
#include "Data/KeyedTable.h"
#include "Data/StaticDataMgrBase.h"

namespace Kestrola::Vexo::Data::Building {

// The building grids by type. A later group of a type replaces the earlier grid in the
// earlier place, silently.
class BuildingDataMgr : public StaticDataMgrBase {
public:
    using StaticDataMgrBase::Load;

    const KeyedTable<int32_t, BuildingGroup>& DicBuilding() const { return m_dicBuilding; }
    const BuildingGrid* GetBuildingList(int32_t type) const;

protected:
    void Load(Vexo::Common::FileStreamEx& fs) override;
    void Clear() override { m_dicBuilding.Clear(); }

private:
    KeyedTable<int32_t, BuildingGroup> m_dicBuilding;
};

} // namespace Kestrola::Vexo::Data::Building
