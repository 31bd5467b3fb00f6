#pragma once
#include "Data/Initial/InitialInfo.h"
#include "Data/KeyedTable.h"
#include "Data/StaticDataMgrBase.h"

namespace Kestrola::Vexo::Data::Initial {

// The starting setups, by home land id in file order (the order of the country buttons).
class InitialDataMgr : public StaticDataMgrBase {
public:
    using StaticDataMgrBase::Load;

    const InitialInfo* GetInitialById(int32_t id) const { return m_dicInitialInfo.Find(id); }
    std::vector<const InitialInfo*> GetInitials() const { return m_dicInitialInfo.Values(); }

protected:
    void Load(Vexo::Common::FileStreamEx& fs) override;
    void Clear() override { m_dicInitialInfo.Clear(); }

private:
    KeyedTable<int32_t, InitialInfo> m_dicInitialInfo;
};

} // namespace Kestrola::Vexo::Data::Initial
