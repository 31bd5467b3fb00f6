/*
 * Answers lookups by id from a keyed table and serves the whole set as pointers into it.
 */
#pragma once
#include "Data/KeyedTable.h"
#include "Data/Regime/RegimeInfo.h"
#include "Data/StaticDataMgrBase.h"

namespace Kestrola::Vexo::Data::Regime {

// The rival regimes, by id in file order.
class RegimeDataMgr : public StaticDataMgrBase {
public:
    using StaticDataMgrBase::Load;

    const RegimeInfo* GetRegimeById(int32_t regimeId) const { return m_dicRegimeInfo.Find(regimeId); }
    const std::vector<const RegimeInfo*>& GetAllRegimeList() const { return m_RegimeList; }

protected:
    // Declaring this overload hides the base's file-name Load, hence the using-declaration above.
    void Load(Vexo::Common::FileStreamEx& fs) override;
    void Clear() override;

private:
    KeyedTable<int32_t, RegimeInfo> m_dicRegimeInfo;
    // Borrowed: the records belong to m_dicRegimeInfo.
    std::vector<const RegimeInfo*> m_RegimeList;
};

} // namespace Kestrola::Vexo::Data::Regime
