/*
 * Gives the player's side its advert rewards: extra blood directly, attributes and speed as
 * temporary buffs. AddTempBuffList keeps one shared BuffData per id in m_TempBuffList; the boats
 * are handed it when it is created, and later rewards of that id only raise its value.
 */
#include "Common/SafeConvert.h"
#include "Data/StaticData.h"
#include "Engine/Log.h"
#include "Logic/Buff/BuffData.h"
#include "Logic/Fight/FightLandData.h"

#include <algorithm>

// Advert rewards during a battle: temporary buffs and blood for the player's side.

namespace Kestrola::Vexo::Logic::Fight {

using Common::AdType;
using Common::CommonType;

namespace {

// The advert's list of (buff id, value) pairs; none for the kinds without one.
const Data::TableList<Data::Common::ItemInfo>* AdItems(AdType eType)
{
    const auto& common = Data::StaticData::CommonMgr();
    switch (eType) {
    case AdType::AddAttribute: return common.GetCommonValueList(CommonType::AdAddAttribute);
    case AdType::AddSpeed: return common.GetCommonValueList(CommonType::AdAddSpeedValue);
    default: return nullptr;
    }
}

constexpr int32_t kDurableParam = static_cast<int32_t>(Common::BoatAttr::Durable);

} // namespace

void FightLandData::OnAdRewardSucEvent(AdType eType)
{
    switch (eType) {
    case AdType::AddAttribute:
        // The buffs go in before UpdateBlood, which works out the total from the boats' Durable
        // and so has to see the raised values. The blood is refreshed even when there is no list.
        if (const auto* items = AdItems(eType))
            AddTempBuffList(*items);
        m_SelfFightData->UpdateBlood();
        break;
    case AdType::AddBlood: {
        const float blood = Data::StaticData::CommonMgr().GetCommonValue(CommonType::AdAddBloodValue);
        // Whole points only: a table value of 150.75 adds 150.
        m_SelfFightData->UpdateBlood(static_cast<float>(Common::SaturateCast<int32_t>(blood)));
        break;
    }
    case AdType::AddSpeed:
        if (const auto* items = AdItems(eType))
            AddTempBuffList(*items);
        break;
    default: break;
    }
}

int32_t FightLandData::AdRewardBuffValue(AdType eType) const
{
    const auto* items = AdItems(eType);
    if (!items || items->empty() || !m_TempBuffList)
        return 0;
    // The first item stands for the whole advert. If it grants 10 and was given twice, the result
    // is 20; before the first reward it is 0.
    const int32_t buffId = items->front().Id();
    for (const auto& buff : *m_TempBuffList)
        if (buff->BuffId() == buffId)
            return buff->BuffValue();
    return 0;
}

void FightLandData::AddTempBuffList(std::span<const Data::Common::ItemInfo> list)
{
    for (const auto& item : list)
        AddTempBuffList(item);
}

void FightLandData::AddTempBuffList(const Data::Common::ItemInfo& itemInfo)
{
    // Created on the first reward. Calling emplace on a list already there would throw away the
    // buffs in it.
    if (!m_TempBuffList)
        m_TempBuffList.emplace();
    auto it = std::find_if(m_TempBuffList->begin(), m_TempBuffList->end(),
                           [&](const auto& held) { return held->BuffId() == itemInfo.Id(); });
    std::shared_ptr<Buff::BuffData> buff = it != m_TempBuffList->end() ? *it : nullptr;
    if (!buff) {
        const auto* row = Data::StaticData::BuffMgr().FindNamedBuff(itemInfo.Id(), "FightLandData AddTempBuffList");
        if (!row)
            return;
        buff = std::make_shared<Buff::BuffData>(*row);
        m_TempBuffList->push_back(buff);
        // Happens once per id, while the buff's value is still 0; the raise follows below.
        m_SelfFightData->RefreshTempBuff(buff);
    }
    // Also runs BuffEffects::Apply, so a temporary BoatProperty buff sets off the same fleet
    // recompute as a lasting one.
    buff->IncreaseBuffValue(itemInfo.Value());
    // Must follow the raise, so that the boats' current blood is adjusted by a buff that already
    // holds the new value.
    if (buff->CurBuffInfo().Param1() == kDurableParam)
        m_SelfFightData->CurBloodAddTempBuff(*buff);
}

} // namespace Kestrola::Vexo::Logic::Fight
