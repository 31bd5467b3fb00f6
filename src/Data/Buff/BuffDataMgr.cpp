/*
 * Loads the buff table and answers searches by kind and parameters as well as by id. After the
 * records are read, IndexKinds builds two sorted arrays of small rows that point at the table's
 * buffs, and the two GetBuffInfo overloads here binary-search them. The arrays must be rebuilt
 * whenever the table changes.
 */
#include "Data/Buff/BuffDataMgr.h"

#include "Engine/Log.h"

#include <algorithm>
#include <tuple>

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
    IndexKinds();
}

namespace {

auto Param1Key(BuffType type, int32_t param1) { return std::tuple(type, param1); }
auto ParamsKey(BuffType type, int32_t param1, int32_t param2) { return std::tuple(type, param1, param2); }

} // namespace

void BuffDataMgr::IndexKinds()
{
    m_ByParam1.clear();
    // Walking the table in file order gives the stable sorts below their starting order.
    for (const auto& [id, buff] : m_dicBuffInfo)
        m_ByParam1.push_back({buff->SubType(), buff->Param1(), buff->Param2(), buff});
    m_ByParams = m_ByParam1;
    // With rows of one kind whose parameters are (1, 5) then (1, 2) in the file, this order keeps
    // (1, 5) first, while the second sort puts (1, 2) first. That is why one array can't serve
    // both searches.
    std::stable_sort(m_ByParam1.begin(), m_ByParam1.end(), [](const KindRow& a, const KindRow& b) {
        return Param1Key(a.type, a.param1) < Param1Key(b.type, b.param1);
    });
    std::stable_sort(m_ByParams.begin(), m_ByParams.end(), [](const KindRow& a, const KindRow& b) {
        return ParamsKey(a.type, a.param1, a.param2) < ParamsKey(b.type, b.param1, b.param2);
    });
}

const BuffInfo* BuffDataMgr::GetBuffInfo(BuffType type, int32_t parameter) const
{
    const auto key = Param1Key(type, parameter);
    auto it = std::lower_bound(m_ByParam1.begin(), m_ByParam1.end(), key,
                               [](const KindRow& row, const auto& k) { return Param1Key(row.type, row.param1) < k; });
    // lower_bound gives the first row not less than the key, which may be a larger key or the end,
    // so equality is tested before the row is used.
    return it != m_ByParam1.end() && Param1Key(it->type, it->param1) == key ? it->info : nullptr;
}

const BuffInfo* BuffDataMgr::GetBuffInfo(BuffType type, int32_t param1, int32_t param2) const
{
    const auto key = ParamsKey(type, param1, param2);
    auto it = std::lower_bound(m_ByParams.begin(), m_ByParams.end(), key, [](const KindRow& row, const auto& k) {
        return ParamsKey(row.type, row.param1, row.param2) < k;
    });
    return it != m_ByParams.end() && ParamsKey(it->type, it->param1, it->param2) == key ? it->info : nullptr;
}

const BuffInfo* BuffDataMgr::FindNamedBuff(int32_t id, std::string_view user) const
{
    const BuffInfo* buff = GetBuffInfo(id);
    if (!buff)
        Engine::Log::Error("BuffDataMgr has no buff {}, named by {}; it is skipped", id, user);
    return buff;
}

} // namespace Kestrola::Vexo::Data::Buff
