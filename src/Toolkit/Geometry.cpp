/*
 * Applies saturation, then contrast, then brightness to a colour, clamping once at the end and
 * leaving alpha alone.
 */
#include "Toolkit/Geometry.h"

namespace Kestrola::Vexo::Toolkit {

Color ColorFilter::Apply(Color c) const
{
    auto clamp01 = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
    float gray = c.r * 0.299f + c.g * 0.587f + c.b * 0.114f;
    float sat = 1 + saturation;
    float con = 1 + contrast;
    auto channel = [&](float v) {
        // A saturation of −1 makes sat 0, so each channel becomes gray.
        v = gray + (v - gray) * sat;
        v = (v - 0.5f) * con + 0.5f;
        return clamp01(v + brightness);
    };
    return {channel(c.r), channel(c.g), channel(c.b), c.a};
}

} // namespace Kestrola::Vexo::Toolkit
