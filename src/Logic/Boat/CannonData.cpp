/*
 * Works out the price on every call, so a buff that starts or ends takes effect without any stored
 * price to update.
 */
#include "Logic/Boat/CannonData.h"

#include "Common/Enums.h"
#include "Logic/Buff/BuffLogic.h"

namespace Kestrola::Vexo::Logic::Boat {

int32_t CannonData::Price() const
{
    const int32_t price = m_CurCannonInfo->Price();
    if (const auto* buff = Buff::BuffLogic::GetBuffData(static_cast<int32_t>(Common::BuffType::CannonCoin)))
        return buff->CannonCoin(price);
    return price;
}

} // namespace Kestrola::Vexo::Logic::Boat
