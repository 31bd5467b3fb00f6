/*
 * Mirrors the fleet in ascending order numbers, so a boat's entry is found by binary search, and
 * lets walks go on while boats leave. Every leaving raises m_Departures; a walk that sees a new
 * value knows its place is out of date and looks it up again. Boats that leave during a walk are
 * kept in m_Gone so it can still visit them. The fleet's own list must change in step with the
 * roll, because Walk::Boat uses a roll place as an index into it.
 */
#include "Logic/Boat/FleetRoll.h"

#include "Logic/Boat/BoatData.h"

#include <algorithm>
#include <limits>

namespace Kestrola::Vexo::Logic::Boat {

using Common::BoatState;

size_t FleetRoll::PlaceOf(uint64_t order) const
{
    auto it = std::lower_bound(m_Entries.begin(), m_Entries.end(), order,
                               [](const Entry& e, uint64_t o) { return e.order < o; });
    return static_cast<size_t>(it - m_Entries.begin());
}

void FleetRoll::Count(BoatState state, int delta)
{
    // A state beyond the table is counted in the last slot; CountInState folds it the same way.
    auto& count = m_Counts[std::min(static_cast<size_t>(state), m_Counts.size() - 1)];
    count = delta > 0 ? count + 1 : count - 1;
}

void FleetRoll::Join(uint64_t order, BoatState state, int32_t workLandId)
{
    m_Entries.push_back({order, workLandId, state});
    Count(state, 1);
}

void FleetRoll::Leave(size_t place, const std::shared_ptr<BoatData>& boat)
{
    if (place >= m_Entries.size())
        return;
    // Copied, because the erase below shifts the later entries into this place.
    const Entry entry = m_Entries[place];
    m_Entries.erase(m_Entries.begin() + static_cast<std::ptrdiff_t>(place));
    Count(entry.state, -1);
    // Raised before the boat is stored: a walk begun at 4 sees departure 5 as later and visits the
    // boat, while one begun afterwards starts at 5 and passes it by.
    ++m_Departures;
    if (m_OpenWalks > 0)
        m_Gone.push_back({entry.order, m_Departures, boat});
}

void FleetRoll::SetState(uint64_t order, BoatState state)
{
    const size_t place = PlaceOf(order);
    // PlaceOf gives the first entry not below the order, so the match must be checked; a boat not
    // in the roll changes nothing.
    if (place < m_Entries.size() && m_Entries[place].order == order) {
        Count(m_Entries[place].state, -1);
        m_Entries[place].state = state;
        Count(state, 1);
    }
}

void FleetRoll::SetWorkLand(uint64_t order, int32_t landId)
{
    const size_t place = PlaceOf(order);
    if (place < m_Entries.size() && m_Entries[place].order == order)
        m_Entries[place].workLandId = landId;
}

void FleetRoll::Clear()
{
    m_Entries.clear();
    m_Counts = {};
    // An open walk notices the change and, with m_Gone emptied too, doesn't visit the cleared
    // boats.
    ++m_Departures;
    m_Gone.clear();
}

size_t FleetRoll::CountInState(BoatState state) const
{
    return m_Counts[std::min(static_cast<size_t>(state), m_Counts.size() - 1)];
}

// ---- walks ----

FleetRoll::Walk::Walk(FleetRoll& roll, const BoatList& fleet)
    : m_Roll(roll), m_Fleet(fleet), m_Bound(roll.m_Entries.empty() ? 0 : roll.m_Entries.back().order),
      m_Departed(roll.m_Departures), m_PlaceSeen(roll.m_Departures)
{
    ++m_Roll.m_OpenWalks;
}

FleetRoll::Walk::~Walk()
{
    // Walks may overlap, so the kept boats are released when the last one closes.
    if (--m_Roll.m_OpenWalks == 0)
        m_Roll.m_Gone.clear();
}

bool FleetRoll::Walk::NextAfterChanges()
{
    const auto& entries = m_Roll.m_Entries;
    if (m_PlaceSeen != m_Roll.m_Departures) {
        // Searching for the first order above m_At works whether or not that boat is still there:
        // at 5 in 3, 5, 8, losing 3 moves the place from 2 to 1, still at 8.
        m_Place = static_cast<size_t>(
            std::upper_bound(entries.begin(), entries.end(), m_At, [](uint64_t o, const Entry& e) { return o < e.order; }) -
            entries.begin());
        m_PlaceSeen = m_Roll.m_Departures;
    }
    uint64_t next = m_Place < entries.size() ? entries[m_Place].order : std::numeric_limits<uint64_t>::max();
    bool live = true;
    // Boats that left while the walk was open, not yet passed.
    for (const auto& gone : m_Roll.m_Gone)
        if (gone.departure > m_Departed && gone.order > m_At && gone.order < next) {
            next = gone.order;
            live = false;
        }
    // Stops at boats that joined later and also at the end of the roll, where next is the largest
    // value.
    if (next > m_Bound)
        return false;
    m_At = next;
    m_Live = live;
    // A departed boat has no place in the roll: if 6 left from between 5 and 8, it is visited
    // while m_Place stays on 8.
    if (live)
        ++m_Place;
    return true;
}

// Tries the place just stepped past, then a search by order, then the departed boats. The result
// points into the roll's vectors, so it must be used before a boat joins or leaves.
FleetRoll::Walk::Where FleetRoll::Walk::Find() const
{
    const auto& entries = m_Roll.m_Entries;
    const auto at = [&](size_t place) {
        return place < entries.size() && place < m_Fleet.size() && entries[place].order == m_At;
    };
    if (Stepped() && at(m_Place - 1))
        return {&entries[m_Place - 1], m_Place - 1, nullptr};
    if (const size_t place = m_Roll.PlaceOf(m_At); at(place))
        return {&entries[place], place, nullptr};
    for (const auto& gone : m_Roll.m_Gone)
        if (gone.order == m_At && gone.departure > m_Departed)
            return {nullptr, 0, &gone.boat};
    return {};
}

// A boat that has left is asked itself, as a walk over a copy of the list would ask it.
BoatState FleetRoll::Walk::Where::State() const
{
    if (gone)
        return (*gone)->CurBoatState();
    return entry ? entry->state : BoatState::None;
}

int32_t FleetRoll::Walk::Where::WorkLandId() const
{
    if (gone)
        return (*gone)->WorkLandId();
    return entry ? entry->workLandId : 0;
}

std::shared_ptr<BoatData> FleetRoll::Walk::Boat() const
{
    const Where where = Find();
    if (where.gone)
        return *where.gone;
    return where.entry ? m_Fleet[where.place] : nullptr;
}

} // namespace Kestrola::Vexo::Logic::Boat
