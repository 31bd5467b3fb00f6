/*
 * Finds the next due timer with a binary min-tree held in one array: the root is at index 1 and a
 * slot's due time at leaf m_Leaves + slot. Add, Remove and SetDue write one leaf and Update
 * carries the new minimum towards the root, while Grow and Pack rebuild the inner nodes from the
 * leaves. Holes and unused leaves hold kHole, one above kNever, so a search at kNever stops at
 * slots in use and skips the rest.
 */
#include "Logic/Time/TimerSlots.h"

#include "Logic/Time/CustomTimer.h"

#include <algorithm>

namespace Kestrola::Vexo::Logic::Time {

uint32_t TimerSlots::Add(CustomTimer* timer)
{
    if (m_Timers.size() == m_Leaves)
        Grow();
    const auto slot = End();
    m_Timers.push_back(timer);
    ++m_Count;
    timer->m_Slot = slot;
    SetDue(slot, kNever);
    return slot;
}

void TimerSlots::Remove(uint32_t slot)
{
    m_Timers[slot]->m_Slot = kNone;
    m_Timers[slot] = nullptr;
    --m_Count;
    m_Tree[m_Leaves + slot] = kHole;
    Update(slot);
}

void TimerSlots::SetDue(uint32_t slot, int64_t due)
{
    m_Tree[m_Leaves + slot] = due;
    Update(slot);
}

void TimerSlots::Update(uint32_t slot)
{
    // Up to the first range whose earliest due time stays as it was.
    for (uint32_t i = (m_Leaves + slot) / 2; i >= 1; i /= 2) {
        const int64_t earliest = std::min(m_Tree[2 * i], m_Tree[2 * i + 1]);
        if (m_Tree[i] == earliest)
            break;
        m_Tree[i] = earliest;
    }
}

uint32_t TimerSlots::FindDue(uint32_t from, int64_t time) const
{
    if (from >= End() || m_Tree[1] > time)
        return End();
    uint32_t i = m_Leaves + from;
    if (m_Tree[i] > time) {
        // Up until a right neighbour holds a due slot, then down to its first one.
        for (;;) {
            if (i == 1)
                return End();
            // Only a left child has a neighbour whose slots come after `from`; a right child just
            // climbs. With 64 leaves and `from` 2, the climb from node 66 tries 67, passes 33, and
            // at 16 tries 17, which covers slots 4 to 7.
            if (i % 2 == 0 && m_Tree[i + 1] <= time) {
                ++i;
                break;
            }
            i /= 2;
        }
        while (i < m_Leaves)
            i = m_Tree[2 * i] <= time ? 2 * i : 2 * i + 1;
    }
    return std::min(i - m_Leaves, End());
}

void TimerSlots::Grow()
{
    const uint32_t leaves = std::max<uint32_t>(64, m_Leaves * 2);
    std::vector<int64_t> tree(2 * static_cast<size_t>(leaves), kHole);
    std::copy(m_Tree.begin() + m_Leaves, m_Tree.begin() + m_Leaves + m_Timers.size(), tree.begin() + leaves);
    // Backwards from the last inner node, so both children are settled before their parent.
    for (uint32_t i = leaves - 1; i >= 1; --i)
        tree[i] = std::min(tree[2 * i], tree[2 * i + 1]);
    m_Tree = std::move(tree);
    m_Leaves = leaves;
    m_Timers.reserve(leaves);
}

void TimerSlots::Pack()
{
    uint32_t to = 0;
    for (uint32_t from = 0; from < End(); ++from) {
        if (!m_Timers[from])
            continue;
        // `to` never overtakes `from`, so copying in place overwrites no entry still to be read.
        // With timers in slots 0 and 2 and a hole in 1, the second moves to slot 1 and leaf 2 is
        // filled as a hole below.
        m_Tree[m_Leaves + to] = m_Tree[m_Leaves + from];
        m_Timers[to] = m_Timers[from];
        m_Timers[to]->m_Slot = to;
        ++to;
    }
    std::fill(m_Tree.begin() + m_Leaves + to, m_Tree.begin() + m_Leaves + End(), kHole);
    m_Timers.resize(to);
    for (uint32_t i = m_Leaves - 1; i >= 1; --i)
        m_Tree[i] = std::min(m_Tree[2 * i], m_Tree[2 * i + 1]);
}

void TimerSlots::Clear()
{
    for (CustomTimer* timer : m_Timers)
        if (timer)
            timer->m_Slot = kNone;
    m_Timers.clear();
    m_Tree.assign(m_Tree.size(), kHole);
    m_Count = 0;
}

} // namespace Kestrola::Vexo::Logic::Time
