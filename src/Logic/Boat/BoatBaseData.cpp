/*
 * Builds a boat type's attributes in two passes: FilterAttributeMap adds the keys with their table
 * values, then UpdateBoatProperty overwrites them with the values raised by research. The order is
 * fixed, because an update only reaches keys already present. Both passes are virtual, so a
 * derived boat can add its own share.
 */
#include "Logic/Boat/BoatBaseData.h"

#include "Common/SafeConvert.h"
#include "Data/StaticData.h"
#include "Logic/Buff/BuffLogic.h"

namespace Kestrola::Vexo::Logic::Boat {

using Common::BoatAttr;
using Common::CommonType;

namespace {

// The attributes that have a table column. Fire and Fight are left out because they are
// calculated.
constexpr BoatAttr kTableAttrs[] = {BoatAttr::Speed,   BoatAttr::Cap,     BoatAttr::SearchParam,
                                    BoatAttr::HumanCap, BoatAttr::Search, BoatAttr::Durable,
                                    BoatAttr::AttackSpeed, BoatAttr::Back};

} // namespace

BoatBaseData::BoatBaseData(int32_t boatId) : BoatBaseData(boatId, DeferInit{}) { Init(); }

// Keeps a pointer to the row, not a copy, so the row must outlive the boat.
BoatBaseData::BoatBaseData(const Data::Boat::BoatInfo& info) : m_BoatId(info.Id()), m_CurBoatInfo(&info) { Init(); }

BoatBaseData::BoatBaseData(int32_t boatId, DeferInit)
    : m_BoatId(boatId), m_CurBoatInfo(Data::StaticData::BoatMgr().GetBoatInfo(boatId))
{
}

void BoatBaseData::Init()
{
    m_IsOpen = m_CurBoatInfo && m_CurBoatInfo->IsOpen();
    FilterAttributeMap();
    UpdateBoatProperty();
}

int32_t BoatBaseData::BaseValue(BoatAttr attr) const
{
    if (!m_CurBoatInfo)
        return 0;
    const auto& row = *m_CurBoatInfo;
    switch (attr) {
    case BoatAttr::Speed: return row.Speed();
    case BoatAttr::Cap: return row.Cap();
    case BoatAttr::SearchParam: return row.SearchParam();
    case BoatAttr::HumanCap: return row.HumanCap();
    case BoatAttr::Search: return row.Search();
    case BoatAttr::Durable: return row.Durable();
    case BoatAttr::AttackSpeed: return row.AttackSpeed();
    case BoatAttr::Back: return row.Back();
    default: return 0;
    }
}

// Without a research buff for the attribute the value comes back unchanged; a raised value is held
// within the int32 range.
int32_t BoatBaseData::BoatPropertyBuff(BoatAttr boatAttr, int32_t value)
{
    auto buff = Buff::BuffLogic::GetBuffData(Common::BuffType::BoatProperty, static_cast<int32_t>(boatAttr));
    return buff ? Common::SaturateCast<int32_t>(Common::RaiseByPercent(buff->BuffValue(), value)) : value;
}

void BoatBaseData::FilterAttributeMap()
{
    for (BoatAttr attr : kTableAttrs)
        m_BoatAttributeMap.Add(attr, BaseValue(attr));
    m_BoatAttributeMap.Add(BoatAttr::Fire, 0);
    // GetTotalFight is virtual, so a derived boat's own total lands here.
    m_BoatAttributeMap.Add(BoatAttr::Fight, Common::SaturateCast<int32_t>(GetTotalFight()));
}

// Sums weight times value, leaving out a term whose weight is -1. Weights 0.5, -1 and 2 with
// Durable 200, AttackSpeed 30 and Back 10 give 100 + 20 = 120.
float BoatBaseData::GetTotalFight() const
{
    if (!m_CurBoatInfo)
        return 0;
    // Only the table's values count here, so the catalogue shows the type's own strength.
    const auto& common = Data::StaticData::CommonMgr();
    float total = 0;
    auto addTerm = [&common, &total](CommonType key, int32_t value) {
        float weight = common.GetCommonValue(key);
        if (weight != -1)
            total += weight * static_cast<float>(value);
    };
    addTerm(CommonType::FightDurationParam, m_CurBoatInfo->Durable());
    addTerm(CommonType::FightSpeedParam, m_CurBoatInfo->AttackSpeed());
    addTerm(CommonType::FightBackParam, m_CurBoatInfo->Back());
    return total;
}

void BoatBaseData::UpdateBoatProperty()
{
    // Always from the table value, so a research buff never compounds on itself.
    for (BoatAttr attr : kTableAttrs)
        UpdateProperty(attr, BoatPropertyBuff(attr, BaseValue(attr)));
}

} // namespace Kestrola::Vexo::Logic::Boat
