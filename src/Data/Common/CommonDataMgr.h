#pragma once
#include "Data/Common/CommonInfo.h"
#include "Data/KeyedTable.h"
#include "Data/StaticDataMgrBase.h"

#include <array>
#include <cstdint>

namespace Kestrola::Vexo::Data::Common {

// The tuning constants, by key. Keys above CommonType::Max (98 to 104) are kept like any.
class CommonDataMgr : public StaticDataMgrBase {
public:
    using StaticDataMgrBase::Load;

    const CommonInfo* GetCommonInfo(Vexo::Common::CommonType eType) const { return m_ByType[static_cast<uint8_t>(eType)]; }
    // The constant's number, or -1 when the table lacks it.
    float GetCommonValue(Vexo::Common::CommonType eType) const;
    // The constant's list of pairs, or none when the table lacks it.
    const TableList<ItemInfo>* GetCommonValueList(Vexo::Common::CommonType eType) const;
    std::vector<const CommonInfo*> AllCommonInfo() const { return m_dicCommonInfo.Values(); }

protected:
    void Load(Vexo::Common::FileStreamEx& fs) override;
    void Clear() override
    {
        m_dicCommonInfo.Clear();
        m_ByType.fill(nullptr);
    }

private:
    void LogMissingConstants() const;
    void IndexByType();

    KeyedTable<Vexo::Common::CommonType, CommonInfo> m_dicCommonInfo;
    // The same records by their one-byte key: the rules read constants all the time.
    std::array<const CommonInfo*, 256> m_ByType{};
};

} // namespace Kestrola::Vexo::Data::Common
