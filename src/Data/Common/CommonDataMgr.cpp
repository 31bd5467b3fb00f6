/*
 * Loads the tuning constants and serves them by key without a search. Records go into the keyed
 * table first, then required keys that are absent are logged, and last IndexByType points a
 * 256-slot array at the records. The value getters go through that array, so they find nothing
 * until it is filled.
 */
#include "Data/Common/CommonDataMgr.h"

#include "Data/Common/RuleConstants.h"
#include "Engine/Log.h"

namespace Kestrola::Vexo::Data::Common {

using Vexo::Common::CommonType;
using Vexo::Common::EnumName;

void CommonDataMgr::Load(Vexo::Common::FileStreamEx& fs)
{
    RecordReader io(fs, "CommonDataMgr", Arena());
    ReadTableRecords(io, m_dicCommonInfo, [this](const CommonInfo& info) {
        CommonType key = info.CurCommonType();
        if (!m_dicCommonInfo.KeepLast(key))
            Engine::Log::Error("CommonDataMgr Load has the same key , {}", EnumName(key));
    });
    LogMissingConstants();
    io.End();
    IndexByType();
}

void CommonDataMgr::IndexByType()
{
    for (const auto& [key, info] : m_dicCommonInfo)
        m_ByType[static_cast<uint8_t>(key)] = &*info;
}

void CommonDataMgr::LogMissingConstants() const
{
    // This asks the table rather than m_ByType, which is still unfilled at this point of Load.
    for (CommonType type : RequiredCommonTypes())
        if (!m_dicCommonInfo.Contains(type))
            Engine::Log::Error("CommonDataMgr Load: the table lacks the constant {}, which reads as -1", EnumName(type));
}

float CommonDataMgr::GetCommonValue(CommonType eType) const
{
    // A stored value of -1 looks the same as a missing row here; GetCommonInfo tells them apart.
    const CommonInfo* info = GetCommonInfo(eType);
    return info ? info->Value() : -1.0f;
}

const TableList<ItemInfo>* CommonDataMgr::GetCommonValueList(CommonType eType) const
{
    const CommonInfo* info = GetCommonInfo(eType);
    return info ? &info->ItemValue() : nullptr;
}

} // namespace Kestrola::Vexo::Data::Common
