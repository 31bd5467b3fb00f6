#pragma once
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace Kestrola::Vexo::Logic::Time {

class CustomTimer;

// The timers in use, in the order they were handed out: each holds a slot, and a timer
// given back leaves a hole until the slots are packed. Each slot keeps a due time, and a
// tree of the earliest due time over every range of slots finds the next due timer from
// any slot without looking at the timers that are not due.
class TimerSlots {
public:
    static constexpr int64_t kNever = std::numeric_limits<int64_t>::max() - 1; // in use, not due
    static constexpr uint32_t kNone = std::numeric_limits<uint32_t>::max();

    // Appends the timer; returns its slot.
    uint32_t Add(CustomTimer* timer);
    // Leaves a hole where the timer was.
    void Remove(uint32_t slot);
    void SetDue(uint32_t slot, int64_t due);
    // The first slot from `from` on whose due time is at most `time`, or End().
    uint32_t FindDue(uint32_t from, int64_t time) const;
    // The first slot in use from `from` on, or End().
    uint32_t FindUsed(uint32_t from) const { return FindDue(from, kNever); }

    CustomTimer* At(uint32_t slot) const { return m_Timers[slot]; }
    uint32_t End() const { return static_cast<uint32_t>(m_Timers.size()); }
    size_t Count() const { return m_Count; }
    // Enough holes to be worth packing.
    bool WantsPacking() const { return End() - m_Count > m_Count && End() - m_Count >= kMinPack; }
    // Closes the holes, keeping the order, and tells each timer its new slot.
    void Pack();
    void Clear();

private:
    static constexpr int64_t kHole = std::numeric_limits<int64_t>::max();
    static constexpr uint32_t kMinPack = 256;

    void Grow();
    void Update(uint32_t slot);

    std::vector<CustomTimer*> m_Timers; // by slot; nullptr in a hole
    std::vector<int64_t> m_Tree;        // m_Leaves leaves from index m_Leaves; node i = min of 2i, 2i + 1
    uint32_t m_Leaves = 0;
    size_t m_Count = 0;
};

} // namespace Kestrola::Vexo::Logic::Time
