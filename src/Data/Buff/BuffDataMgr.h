#pragma once
#include "Data/Buff/BuffInfo.h"
#include "Data/KeyedTable.h"
#include "Data/StaticDataMgrBase.h"

#include <string_view>

namespace Kestrola::Vexo::Data::Buff {

// The buff table, by buff id in file order.
class BuffDataMgr : public StaticDataMgrBase {
public:
    using StaticDataMgrBase::Load;

    const BuffInfo* GetBuffInfo(int32_t id) const { return m_dicBuffInfo.Find(id); }
    // The first buff in file order of that kind and first parameter.
    const BuffInfo* GetBuffInfo(Vexo::Common::BuffType type, int32_t parameter) const;
    const BuffInfo* GetBuffInfo(Vexo::Common::BuffType type, int32_t param1, int32_t param2) const;
    // For ids that come from other tables: a missing buff is logged, naming who asked, so
    // the caller can skip it.
    const BuffInfo* FindNamedBuff(int32_t id, std::string_view user) const;
    std::vector<const BuffInfo*> AllBuffs() const { return m_dicBuffInfo.Values(); }

protected:
    void Load(Vexo::Common::FileStreamEx& fs) override;
    void Clear() override { m_dicBuffInfo.Clear(); }

private:
    KeyedTable<int32_t, BuffInfo> m_dicBuffInfo;
};

} // namespace Kestrola::Vexo::Data::Buff
