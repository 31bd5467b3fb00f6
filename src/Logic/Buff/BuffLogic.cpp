#include "Logic/Buff/BuffLogic.h"

#include "Data/Buff/BuffDataMgr.h"
#include "Data/Initial/InitialInfo.h"
#include "Data/StaticData.h"
#include "Logic/Buff/BuffEffects.h"

#include <algorithm>

namespace Kestrola::Vexo::Logic::Buff {

using Common::BuffType;

std::vector<BuffLogic::Entry> BuffLogic::m_DicBuff;
std::array<const BuffData*, 256> BuffLogic::s_BySmallId{};

namespace {

template <typename Entries>
auto LowerBound(Entries& entries, int32_t buffId)
{
    return std::lower_bound(entries.begin(), entries.end(), buffId,
                            [](const auto& entry, int32_t id) { return entry.first < id; });
}

} // namespace

BuffLogic& BuffLogic::Instance()
{
    static BuffLogic instance;
    return instance;
}

void BuffLogic::AddBuff(int32_t buffId, int32_t value)
{
    if (buffId == static_cast<int32_t>(BuffType::RegimeEnemyValue)) {
        BuffEffects::ReduceRegimeEnemyValue(value);
        return;
    }
    if (buffId == static_cast<int32_t>(BuffType::AboriginalEnemyValue)) {
        BuffEffects::ReduceAboriginalEnemyValue(value);
        return;
    }
    auto it = LowerBound(m_DicBuff, buffId);
    if (it == m_DicBuff.end() || it->first != buffId) {
        const auto* info = Data::StaticData::BuffMgr().FindNamedBuff(buffId, "BuffLogic AddBuff");
        if (!info)
            return;
        it = m_DicBuff.emplace(it, buffId, std::make_unique<BuffData>(*info));
        if (buffId >= 0 && static_cast<size_t>(buffId) < s_BySmallId.size())
            s_BySmallId[static_cast<size_t>(buffId)] = it->second.get();
    }
    it->second->IncreaseBuffValue(value);
}

const BuffData* BuffLogic::GetBuffData(int32_t buffId)
{
    if (buffId >= 0 && static_cast<size_t>(buffId) < s_BySmallId.size())
        return s_BySmallId[static_cast<size_t>(buffId)];
    auto it = LowerBound(m_DicBuff, buffId);
    return it == m_DicBuff.end() || it->first != buffId ? nullptr : it->second.get();
}

const BuffData* BuffLogic::GetBuffData(BuffType type, int32_t parameter)
{
    const auto* info = Data::StaticData::BuffMgr().GetBuffInfo(type, parameter);
    return info ? GetBuffData(info->BuffId()) : nullptr;
}

const BuffData* BuffLogic::GetBuffData(BuffType type, int32_t param1, int32_t param2)
{
    const auto* info = Data::StaticData::BuffMgr().GetBuffInfo(type, param1, param2);
    return info ? GetBuffData(info->BuffId()) : nullptr;
}

void BuffLogic::OnInit(const Data::Initial::InitialInfo& info)
{
    for (const auto& entry : info.BuffList())
        AddBuff(entry.BuffId(), entry.Value());
}

void BuffLogic::OnDestroy()
{
    m_DicBuff.clear();
    s_BySmallId.fill(nullptr);
}

} // namespace Kestrola::Vexo::Logic::Buff
