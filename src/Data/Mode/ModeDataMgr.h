#pragma once
#include "Data/Mode/ModeInfo.h"
#include "Data/RecordList.h"
#include "Data/StaticDataMgrBase.h"

namespace Kestrola::Vexo::Data::Mode {

// The game modes, a plain list in file order.
class ModeDataMgr : public StaticDataMgrBase {
public:
    using StaticDataMgrBase::Load;

    std::vector<const ModeInfo*> AllModeList() const { return m_ModeList.Values(); }

protected:
    void Load(Vexo::Common::FileStreamEx& fs) override;
    void Clear() override { m_ModeList.Clear(); }

private:
    RecordList<ModeInfo> m_ModeList;
};

} // namespace Kestrola::Vexo::Data::Mode
