/*
 * Merges goods into matching entries and keeps the total count and cannon fire up to date as goods
 * come and go. m_Keys and m_Entries are parallel, so an index into one serves the other and both
 * must change together. Counts of goods aboard have to change through Add and Remove, or the kept
 * figures no longer match the entries.
 */
#include "Logic/Boat/CargoHold.h"

#include "Common/SafeConvert.h"

#include <algorithm>
#include <limits>

namespace Kestrola::Vexo::Logic::Boat {

using Common::GoodsType;

void CargoHold::Add(std::shared_ptr<GoodsData> goods)
{
    const auto same = std::find_if(m_Keys.begin(), m_Keys.end(), [&goods](const Key& key) { return key.Matches(*goods); });
    GoodsData* entry = goods.get();
    int32_t before = 0;
    if (same != m_Keys.end()) {
        entry = m_Entries[static_cast<size_t>(same - m_Keys.begin())].get();
        before = entry->CurNum();
        entry->ChangeNum(goods->CurNum());
    } else {
        // The key is read before the move empties goods; entry stays valid because the vector now
        // owns the same object.
        m_Keys.push_back({goods->EGoodsType(), goods->GoodsId(), goods->Price()});
        m_Entries.push_back(std::move(goods));
    }
    // The entry's real change is added, not the incoming count, since ChangeNum stops at the
    // limit: 2,147,483,640 plus 10 raises the sum by 7.
    m_Sum += static_cast<int64_t>(entry->CurNum()) - before;
    if (before < 0)
        --m_Negatives;
    if (entry->CurNum() < 0)
        ++m_Negatives;
    if (entry->EGoodsType() == GoodsType::Cannon)
        RecountCannonFire();
}

bool CargoHold::Remove(std::shared_ptr<GoodsData> goods)
{
    const auto at = std::find(m_Entries.begin(), m_Entries.end(), goods);
    if (at == m_Entries.end())
        return false;
    // The key goes first, because erasing the entry invalidates the iterator its index comes from.
    m_Keys.erase(m_Keys.begin() + (at - m_Entries.begin()));
    m_Entries.erase(at);
    m_Sum -= goods->CurNum();
    m_Negatives -= goods->CurNum() < 0;
    if (goods->EGoodsType() == GoodsType::Cannon)
        RecountCannonFire();
    return true;
}

void CargoHold::RemoveProducts()
{
    std::erase_if(m_Entries, [](const auto& goods) { return goods->EGoodsType() == GoodsType::Product; });
    std::erase_if(m_Keys, [](const Key& key) { return key.type == GoodsType::Product; });
    // The sums are rebuilt from what stays aboard. The cannon fire needs no recount, as products
    // add nothing to it.
    m_Sum = 0;
    m_Negatives = 0;
    for (const auto& goods : m_Entries) {
        m_Sum += goods->CurNum();
        m_Negatives += goods->CurNum() < 0;
    }
}

int32_t CargoHold::Count() const
{
    // With no count below zero the sums in order only grow, so the limit is reached once.
    if (m_Negatives == 0)
        return static_cast<int32_t>(std::min<int64_t>(m_Sum, std::numeric_limits<int32_t>::max()));
    // Here the order matters: counts of 2,147,483,647, 5 and -10 stop at the limit before the 10
    // comes off, which the plain sum would miss.
    int32_t total = 0;
    for (const auto& goods : m_Entries)
        total = Common::SaturateAdd(total, goods->CurNum());
    return total;
}

void CargoHold::RecountCannonFire()
{
    // Counted afresh, because adding and subtracting floats could drift from the in-order sum.
    float fire = 0;
    for (const auto& goods : m_Entries)
        if (goods->EGoodsType() == GoodsType::Cannon && goods->CurCannonInfo())
            fire += static_cast<float>(goods->CurNum()) * static_cast<float>(goods->CurCannonInfo()->Fire());
    m_CannonFire = fire;
}

} // namespace Kestrola::Vexo::Logic::Boat
