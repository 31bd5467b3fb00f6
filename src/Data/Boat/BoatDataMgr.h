/*
 * Gives read access to the loaded boats, one by id or all as a list, from a single keyed table
 * that Load fills and Clear empties; an unknown id gives null, so callers must check.
 */
#pragma once
#include "Data/Boat/BoatInfo.h"
#include "Data/KeyedTable.h"
#include "Data/StaticDataMgrBase.h"

namespace Kestrola::Vexo::Data::Boat {

// The boat table, by id in file order.
class BoatDataMgr : public StaticDataMgrBase {
public:
    using StaticDataMgrBase::Load;

    const BoatInfo* GetBoatInfo(int32_t id) const { return m_dicBoatInfo.Find(id); }
    std::vector<const BoatInfo*> AllBoats() const { return m_dicBoatInfo.Values(); }

protected:
    void Load(Vexo::Common::FileStreamEx& fs) override;
    void Clear() override { m_dicBoatInfo.Clear(); }

private:
    KeyedTable<int32_t, BoatInfo> m_dicBoatInfo;
};

} // namespace Kestrola::Vexo::Data::Boat
