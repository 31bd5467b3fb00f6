#pragma once
#include "Common/Enums.h"

#include <array>
#include <cstdint>

namespace Kestrola::Vexo::Logic::Boat {

// A boat's effective attributes by BoatAttr, Speed (1) to Fight (10). A key counts once it
// has been added; reads of an absent key give 0 and Set never adds one.
class BoatAttributeMap {
public:
    // The attribute of a table parameter, or None outside Speed to Fight.
    static constexpr Common::BoatAttr FromInt(int32_t value)
    {
        return (value >= 1 && value <= kLast) ? static_cast<Common::BoatAttr>(value) : Common::BoatAttr::None;
    }

    bool Contains(Common::BoatAttr attr) const
    {
        int i = Slot(attr);
        return i >= 0 && m_Present[static_cast<size_t>(i)];
    }
    int32_t Get(Common::BoatAttr attr) const
    {
        return Contains(attr) ? m_Values[static_cast<size_t>(Slot(attr))] : 0;
    }
    void Add(Common::BoatAttr attr, int32_t value)
    {
        int i = Slot(attr);
        if (i < 0)
            return;
        m_Present[static_cast<size_t>(i)] = true;
        m_Values[static_cast<size_t>(i)] = value;
    }
    void Set(Common::BoatAttr attr, int32_t value)
    {
        if (Contains(attr))
            m_Values[static_cast<size_t>(Slot(attr))] = value;
    }

private:
    static constexpr int32_t kLast = static_cast<int32_t>(Common::BoatAttr::Fight);
    static constexpr int Slot(Common::BoatAttr attr)
    {
        auto v = static_cast<int>(attr);
        return (v >= 1 && v <= kLast) ? v - 1 : -1;
    }

    std::array<int32_t, kLast> m_Values{};
    std::array<bool, kLast> m_Present{};
};

} // namespace Kestrola::Vexo::Logic::Boat
