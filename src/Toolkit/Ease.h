#pragma once
#include <optional>
#include <string_view>

namespace Kestrola::Vexo::Toolkit {

enum class Ease { Linear, QuadIn, QuadOut, QuadInOut, CubicIn, CubicOut, CubicInOut, SineInOut, BackOut };

// Eased progress for t in [0, 1].
float EaseValue(Ease ease, float t);
std::optional<Ease> ParseEase(std::string_view name);

} // namespace Kestrola::Vexo::Toolkit
