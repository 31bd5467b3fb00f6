#pragma once
#include "Data/Land/FogInfo.h"
#include "Data/StaticDataMgrBase.h"

#include <memory>

namespace Kestrola::Vexo::Data::Land {

// The fog table: a plain list in file order.
class FogDataMgr : public StaticDataMgrBase {
public:
    using StaticDataMgrBase::Load;

    std::vector<const FogInfo*> AllFogList() const;
    // The earliest fog whose unlock list holds the land, or none.
    const FogInfo* GetFogInfoByLandId(int32_t landId) const;

    void Destroy() override { m_FogList.clear(); }

protected:
    void Load(Vexo::Common::FileStreamEx& fs) override;

private:
    std::vector<std::unique_ptr<FogInfo>> m_FogList;
};

} // namespace Kestrola::Vexo::Data::Land
