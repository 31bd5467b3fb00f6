/*
 * Serves the loaded cannons by id or as a full list from one keyed table. The list is not
 * filtered, so callers that want only open or player cannons must test those flags themselves.
 */
#pragma once
#include "Data/Cannnon/CannonInfo.h"
#include "Data/KeyedTable.h"
#include "Data/StaticDataMgrBase.h"

namespace Kestrola::Vexo::Data::Cannnon {

// The cannon table, by id in file order.
class CannonDataMgr : public StaticDataMgrBase {
public:
    using StaticDataMgrBase::Load;

    const CannonInfo* GetCannonInfo(int32_t id) const { return m_dicCannonInfo.Find(id); }
    std::vector<const CannonInfo*> AllCannonList() const { return m_dicCannonInfo.Values(); }

protected:
    void Load(Vexo::Common::FileStreamEx& fs) override;
    void Clear() override { m_dicCannonInfo.Clear(); }

private:
    KeyedTable<int32_t, CannonInfo> m_dicCannonInfo;
};

} // namespace Kestrola::Vexo::Data::Cannnon
