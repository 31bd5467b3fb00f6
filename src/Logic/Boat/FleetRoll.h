#pragma once
#include "Common/Enums.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Kestrola::Vexo::Logic::Boat {

class BoatData;

// Beside the fleet's list and in its order, each boat's place in the fleet, state and work
// land, kept as they change: a pass over the fleet reads them here without touching every
// boat it goes by.
class FleetRoll {
public:
    using BoatList = std::vector<std::shared_ptr<BoatData>>;

    struct Entry {
        uint64_t order = 0;
        int32_t workLandId = 0;
        Common::BoatState state = Common::BoatState::None;
    };

    // A boat joins the fleet at its end: its order is above every other.
    void Join(uint64_t order, Common::BoatState state, int32_t workLandId);
    // The boat at this place of the fleet leaves it; open walks keep it.
    void Leave(size_t place, const std::shared_ptr<BoatData>& boat);
    void SetState(uint64_t order, Common::BoatState state);
    void SetWorkLand(uint64_t order, int32_t landId);
    void Clear();

    const std::vector<Entry>& Entries() const { return m_Entries; }
    static constexpr uint32_t StateBit(Common::BoatState state) { return 1u << static_cast<unsigned>(state); }
    size_t CountInState(Common::BoatState state) const;

    // The fleet as it stood when the walk began, in fleet order, each boat with its state
    // and work land as they are at each step, as a walk over a copy of the fleet's list
    // sees them: a boat that leaves before the walk reaches it is still visited (in the
    // state it left in), one that joined after the walk began is not.
    class Walk {
    public:
        Walk(FleetRoll& roll, const BoatList& fleet);
        ~Walk();
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;

        // Steps to the next boat; false past the last.
        bool Next()
        {
            // No boat has left since the last step: the next one is the roll's next entry.
            if (m_PlaceSeen != m_Roll.m_Departures || !m_Roll.m_Gone.empty())
                return NextAfterChanges();
            const auto& entries = m_Roll.m_Entries;
            if (m_Place >= entries.size() || entries[m_Place].order > m_Bound)
                return false;
            m_At = entries[m_Place++].order;
            m_Live = true;
            return true;
        }
        // Steps to the next boat in one of the states (StateBits), passing the others as
        // Next() would; false past the last. Nothing changes while it passes boats, so those
        // it reads in a row from the roll.
        bool NextIn(uint32_t states)
        {
            for (;;) {
                if (m_PlaceSeen == m_Roll.m_Departures && m_Roll.m_Gone.empty()) {
                    const auto& entries = m_Roll.m_Entries;
                    size_t place = m_Place;
                    while (place < entries.size() && entries[place].order <= m_Bound &&
                           !(states & StateBit(entries[place].state)))
                        ++place;
                    m_Place = place;
                }
                if (!Next())
                    return false;
                if (states & StateBit(State()))
                    return true;
            }
        }
        Common::BoatState State() const { return Stepped() ? Current().state : Find().State(); }
        int32_t WorkLandId() const { return Stepped() ? Current().workLandId : Find().WorkLandId(); }
        std::shared_ptr<BoatData> Boat() const;

    private:
        // The boat stepped to is still in the fleet, at the place before m_Place.
        bool Stepped() const { return m_Live && m_PlaceSeen == m_Roll.m_Departures; }
        const FleetRoll::Entry& Current() const { return m_Roll.m_Entries[m_Place - 1]; }
        // Where the boat stepped to is now: its place in the roll, or the kept one.
        struct Where {
            const FleetRoll::Entry* entry = nullptr;
            size_t place = 0;
            const std::shared_ptr<BoatData>* gone = nullptr;
            Common::BoatState State() const;
            int32_t WorkLandId() const;
        };
        Where Find() const;
        bool NextAfterChanges();

        FleetRoll& m_Roll;
        const BoatList& m_Fleet;
        uint64_t m_Bound;      // the highest order when the walk began
        uint64_t m_Departed;   // leavings counted when it began
        uint64_t m_At = 0;     // the order of the boat stepped to
        size_t m_Place = 0;    // the roll's place of the next boat to look at ...
        uint64_t m_PlaceSeen;  // ... while no boat has left since
        bool m_Live = false;   // the boat stepped to was in the fleet then
    };

private:
    struct Gone {
        uint64_t order;
        uint64_t departure; // the leavings counted with it
        std::shared_ptr<BoatData> boat;
    };
    size_t PlaceOf(uint64_t order) const;
    void Count(Common::BoatState state, int delta);

    std::vector<Entry> m_Entries;
    std::array<size_t, static_cast<size_t>(Common::BoatState::Max) + 1> m_Counts{};
    uint64_t m_Departures = 0;
    int m_OpenWalks = 0;
    std::vector<Gone> m_Gone; // kept while walks are open
};

} // namespace Kestrola::Vexo::Logic::Boat
