/*
 * Holds six floats read straight from the table and a small colour type built from the last three.
 * Layout names the fields once for whichever Io it is given, and CurColor packs red, green and
 * blue with a fixed alpha of 1.
 */
#pragma once
#include "Data/RecordIo.h"

namespace Kestrola::Vexo::Data::Initial {

// A default colour is opaque black, since only alpha starts at 1. Equality compares the four
// floats exactly, with no tolerance for rounding.
struct FilterColor {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;
    friend bool operator==(const FilterColor&, const FilterColor&) = default;
};

// The colouring of the map lands a country holds.
class CustomerFilter : public TableRecord<CustomerFilter> {
public:
    // Six floats of four bytes each: 6 * 4 = 24. InitialInfo embeds this record and counts these
    // bytes in its own minimum, so a new field here changes both.
    static constexpr size_t kMinBytes = 24;

    float Bright() const { return m_Bright; }
    float Contrast() const { return m_Contrast; }
    float Saturation() const { return m_Saturation; }
    float Red() const { return m_Red; }
    float Green() const { return m_Green; }
    float Blue() const { return m_Blue; }
    // The tint, opaque.
    FilterColor CurColor() const { return {m_Red, m_Green, m_Blue, 1.0f}; }

    template <typename Self, typename Io>
    static void Layout(Self& s, Io& io)
    {
        io.Float("Bright", s.m_Bright);
        io.Float("Contrast", s.m_Contrast);
        io.Float("Saturation", s.m_Saturation);
        io.Float("Red", s.m_Red);
        io.Float("Green", s.m_Green);
        io.Float("Blue", s.m_Blue);
    }

private:
    float m_Bright = 0;
    float m_Contrast = 0;
    float m_Saturation = 0;
    float m_Red = 0;
    float m_Green = 0;
    float m_Blue = 0;
};

} // namespace Kestrola::Vexo::Data::Initial
