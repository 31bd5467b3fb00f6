#include "Data/Buff/BuffDataMgr.h"

#include "Engine/Log.h"

namespace Kestrola::Vexo::Data::Buff {

using Vexo::Common::BuffType;

void BuffDataMgr::Load(Vexo::Common::FileStreamEx& fs)
{
    RecordReader io(fs, "BuffDataMgr", Arena());
    ReadTableRecords(io, m_dicBuffInfo, [this](const BuffInfo& buff) {
        int32_t id = buff.BuffId();
        if (!m_dicBuffInfo.KeepLast(id))
            Engine::Log::Warning("BuffDataMgr Load has the same buffId : {}", id);
    });
    io.End();
}

const BuffInfo* BuffDataMgr::GetBuffInfo(BuffType type, int32_t parameter) const
{
    for (const auto& [id, buff] : m_dicBuffInfo)
        if (buff->SubType() == type && buff->Param1() == parameter)
            return buff;
    return nullptr;
}

const BuffInfo* BuffDataMgr::GetBuffInfo(BuffType type, int32_t param1, int32_t param2) const
{
    for (const auto& [id, buff] : m_dicBuffInfo)
        if (buff->SubType() == type && buff->Param1() == param1 && buff->Param2() == param2)
            return buff;
    return nullptr;
}

const BuffInfo* BuffDataMgr::FindNamedBuff(int32_t id, std::string_view user) const
{
    const BuffInfo* buff = GetBuffInfo(id);
    if (!buff)
        Engine::Log::Error("BuffDataMgr has no buff {}, named by {}; it is skipped", id, user);
    return buff;
}

} // namespace Kestrola::Vexo::Data::Buff
