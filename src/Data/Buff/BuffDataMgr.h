#pragma once
#include "Data/Buff/BuffInfo.h"
#include "Data/KeyedTable.h"
#include "Data/StaticDataMgrBase.h"

#include <string_view>
#include <vector>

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
    void Clear() override
    {
        m_dicBuffInfo.Clear();
        IndexKinds();
    }

private:
    // A row's kind and parameters; the rules ask by them at every unit a boat loads.
    struct KindRow {
        Vexo::Common::BuffType type;
        int32_t param1;
        int32_t param2;
        const BuffInfo* info;
    };
    // The rows sorted by kind and first parameter, and by kind and both parameters, file
    // order kept among equals, so the first match of a search is the first in file order.
    void IndexKinds();

    KeyedTable<int32_t, BuffInfo> m_dicBuffInfo;
    std::vector<KindRow> m_ByParam1;
    std::vector<KindRow> m_ByParams;
};

} // namespace Kestrola::Vexo::Data::Buff
