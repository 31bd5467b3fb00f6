#pragma once
#include "Common/Enums.h"

#include <cstdint>
#include <vector>

namespace Kestrola::Vexo::Data::Buff {
class BuffInfo;
}

namespace Kestrola::Vexo::Logic::Buff {

// One buff with the sum of the values added to it. The percent rules below all work in
// single-precision floats and truncate toward zero, saturating instead of overflowing.
class BuffData {
public:
    // The row must exist: callers look it up (and skip missing ids) before.
    explicit BuffData(const Data::Buff::BuffInfo& info);

    int32_t BuffId() const { return m_BuffId; }
    int32_t BuffValue() const { return m_BuffValue; }
    Common::BuffType BuffType() const { return m_BuffType; }
    const std::vector<int32_t>& BuffValueList() const { return m_BuffValueList; }
    const Data::Buff::BuffInfo& CurBuffInfo() const { return *m_CurBuffInfo; }

    // Adds a value and applies the kind's fleet-wide effect (limit, unlocks, attributes).
    void IncreaseBuffValue(int32_t value);

    int32_t HumanIncrease(int32_t human) const;
    int32_t ProsperityIncrease(int32_t prosperity) const;
    int32_t BoatPropertyIncrease(int32_t value) const;
    uint64_t TaxationIncrease(uint64_t taxation) const;
    float BoatFireIncrease(float fire) const;
    float Building(float spend) const;
    float BuildingSpend(float spend) const;
    int32_t BuildingBoatIncrease(int32_t spendTime) const;
    int32_t BuildingBoatCoin(int32_t coin) const;
    int32_t CannonCoin(int32_t price) const;
    // Hostility gained, less the buff and plus the chosen mode's hostility bonus.
    int32_t HostilityReduce(float value) const;

private:
    float Raise() const { return static_cast<float>(m_BuffValue) / 100.0f + 1.0f; }
    float Lower() const { return 1.0f - static_cast<float>(m_BuffValue) / 100.0f; }

    int32_t m_BuffId = 0;
    int32_t m_BuffValue = 0;
    Common::BuffType m_BuffType = Common::BuffType::None;
    std::vector<int32_t> m_BuffValueList;
    const Data::Buff::BuffInfo* m_CurBuffInfo = nullptr;
};

} // namespace Kestrola::Vexo::Logic::Buff
