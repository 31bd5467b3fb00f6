#include "Logic/Buff/BuffLogic.h"

#include "Data/Buff/BuffDataMgr.h"
#include "Data/Initial/InitialInfo.h"
#include "Data/StaticData.h"
#include "Logic/Buff/BuffEffects.h"

namespace Kestrola::Vexo::Logic::Buff {

using Common::BuffType;

std::map<int32_t, std::unique_ptr<BuffData>> BuffLogic::m_DicBuff;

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
    auto it = m_DicBuff.find(buffId);
    if (it == m_DicBuff.end()) {
        const auto* info = Data::StaticData::BuffMgr().FindNamedBuff(buffId, "BuffLogic AddBuff");
        if (!info)
            return;
        it = m_DicBuff.emplace(buffId, std::make_unique<BuffData>(*info)).first;
    }
    it->second->IncreaseBuffValue(value);
}

const BuffData* BuffLogic::GetBuffData(int32_t buffId)
{
    auto it = m_DicBuff.find(buffId);
    return it == m_DicBuff.end() ? nullptr : it->second.get();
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

void BuffLogic::OnDestroy() { m_DicBuff.clear(); }

} // namespace Kestrola::Vexo::Logic::Buff
