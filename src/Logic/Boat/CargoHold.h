#pragma once
#include "Logic/Boat/GoodsData.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Kestrola::Vexo::Logic::Boat {

// The goods aboard one boat: an entry per kind, id and unit price, in the order they came
// aboard. A trading boat loads one unit at a time and asks after each how full it is and
// how much its cannons fire: the entries' keys are kept beside them, so finding the entry
// for a unit reads no entry, and those two figures are kept as the goods come and go, each
// exactly what a walk over the entries in order gives.
class CargoHold {
public:
    using Entries = std::vector<std::shared_ptr<GoodsData>>;

    const Entries& List() const { return m_Entries; }
    // Adds the goods' count to the first entry of the same kind, id and unit price (compared
    // as numbers), or appends the goods.
    void Add(std::shared_ptr<GoodsData> goods);
    // False when the entry is not aboard. Taken by value: the caller may name an entry of
    // List() itself.
    bool Remove(std::shared_ptr<GoodsData> goods);
    // Unloads every product, the cannons staying in their order.
    void RemoveProducts();

    // The counts of the entries added up in order, each sum stopping at the count's limits.
    int32_t Count() const;
    // Each cannon entry's count times its row's fire, added up in order.
    float CannonFire() const { return m_CannonFire; }

private:
    // An entry's kind, id and unit price, compared as the entries are.
    struct Key {
        Common::GoodsType type;
        int32_t id;
        float price;
        bool Matches(const GoodsData& goods) const
        {
            return type == goods.EGoodsType() && id == goods.GoodsId() && price == goods.Price();
        }
    };

    void RecountCannonFire();

    Entries m_Entries;
    std::vector<Key> m_Keys; // of m_Entries, in the same order
    int64_t m_Sum = 0;        // of the counts, without limits
    size_t m_Negatives = 0;   // entries of a count below zero: then Count() walks the entries
    float m_CannonFire = 0;
};

} // namespace Kestrola::Vexo::Logic::Boat
