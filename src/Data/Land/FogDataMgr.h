#pragma once
#include "Data/Land/FogInfo.h"
#include "Data/RecordList.h"
#include "Data/StaticDataMgrBase.h"

namespace Kestrola::Vexo::Data::Land {

// The fog table: a plain list in file order.
class FogDataMgr : public StaticDataMgrBase {
public:
    using StaticDataMgrBase::Load;

    std::vector<const FogInfo*> AllFogList() const { return m_FogList.Values(); }
    // The earliest fog whose unlock list holds the land, or none.
    const FogInfo* GetFogInfoByLandId(int32_t landId) const;

protected:
    void Load(Vexo::Common::FileStreamEx& fs) override;
    void Clear() override { m_FogList.Clear(); }

private:
    RecordList<FogInfo> m_FogList;
};

} // namespace Kestrola::Vexo::Data::Land
