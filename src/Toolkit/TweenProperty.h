#pragma once
#include "Toolkit/Geometry.h"

#include <optional>
#include <string_view>

namespace Kestrola::Vexo::Toolkit {

class Object;

// What a tween or a transition step drives. Scalars use the x of the value; Visible is
// on when x >= 0.5; Value is a progress bar's value.
enum class TweenProperty { None, X, Y, Position, Width, Height, Size, Scale, Alpha, Visible, Value };

void ApplyProperty(Object& target, TweenProperty property, Vec2 value);
Vec2 ReadProperty(const Object& target, TweenProperty property);
std::optional<TweenProperty> ParseTweenProperty(std::string_view name);
// Whether the property takes two numbers.
bool IsPairProperty(TweenProperty property);

} // namespace Kestrola::Vexo::Toolkit
