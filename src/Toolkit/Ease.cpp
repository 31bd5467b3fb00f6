/*
 * Maps linear progress to eased progress by a closed formula per curve, and looks curves up by
 * name. The two functions share no state.
 */
#include "Toolkit/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace Kestrola::Vexo::Toolkit {

float EaseValue(Ease ease, float t)
{
    // Progress outside the range holds at the curve's start or end.
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::QuadIn:
        return t * t;
    case Ease::QuadOut:
        return t * (2 - t);
    case Ease::QuadInOut:
        // The halves meet at 0.5: 2 · 0.25 and −1 + 3 · 0.5 both give 0.5.
        return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::CubicIn:
        return t * t * t;
    case Ease::CubicOut: {
        float u = t - 1;
        return u * u * u + 1;
    }
    case Ease::CubicInOut:
        return t < 0.5f ? 4 * t * t * t : (t - 1) * (2 * t - 2) * (2 * t - 2) + 1;
    case Ease::SineInOut:
        return -(std::cos(std::numbers::pi_v<float> * t) - 1) / 2;
    case Ease::BackOut: {
        // The result overshoots 1 before settling: t = 0.5 gives about 1.088, so callers can't
        // assume a value within [0, 1].
        const float s = 1.70158f;
        float u = t - 1;
        return u * u * ((s + 1) * u + s) + 1;
    }
    }
    return t;
}

std::optional<Ease> ParseEase(std::string_view name)
{
    static constexpr std::array<std::pair<std::string_view, Ease>, 9> names{{
        {"linear", Ease::Linear},
        {"quadIn", Ease::QuadIn},
        {"quadOut", Ease::QuadOut},
        {"quadInOut", Ease::QuadInOut},
        {"cubicIn", Ease::CubicIn},
        {"cubicOut", Ease::CubicOut},
        {"cubicInOut", Ease::CubicInOut},
        {"sineInOut", Ease::SineInOut},
        {"backOut", Ease::BackOut},
    }};
    // The match is exact and case-sensitive; an unknown name yields nullopt rather than a default
    // curve.
    for (const auto& [n, e] : names)
        if (n == name)
            return e;
    return std::nullopt;
}

} // namespace Kestrola::Vexo::Toolkit
