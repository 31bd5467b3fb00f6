/*
 * Connects the TweenProperty values to the object setters and getters, so that tweens and
 * transitions can treat a property as a Vec2. ApplyProperty writes a value, ReadProperty returns
 * one in the same layout, and ParseTweenProperty maps text to a property. A new property needs a
 * case in both switches, a row in the name table and, if it uses both numbers, a place in
 * IsPairProperty.
 */
#include "Toolkit/TweenProperty.h"

#include "Toolkit/ProgressBar.h"

#include <array>
#include <utility>

namespace Kestrola::Vexo::Toolkit {

void ApplyProperty(Object& target, TweenProperty property, Vec2 v)
{
    switch (property) {
    // Writes nothing; a tween with this property still reports its value to its update handler.
    case TweenProperty::None:
        break;
    case TweenProperty::X:
        target.SetX(v.x);
        break;
    case TweenProperty::Y:
        // Takes x, not y: single numbers travel in x, as Tweens::To builds them.
        target.SetY(v.x);
        break;
    case TweenProperty::Position:
        target.SetPosition(v);
        break;
    case TweenProperty::Width:
        target.SetWidth(v.x);
        break;
    case TweenProperty::Height:
        target.SetHeight(v.x);
        break;
    case TweenProperty::Size:
        target.SetSize(v);
        break;
    case TweenProperty::Scale:
        target.SetScale(v);
        break;
    case TweenProperty::Alpha:
        target.SetAlpha(v.x);
        break;
    case TweenProperty::Visible:
        // The threshold switches visibility partway: from 0 to 1 with a linear ease, the object
        // appears at half time.
        target.SetVisible(v.x >= 0.5f);
        break;
    case TweenProperty::Value:
        // Other kinds of object ignore this property, and reading it from them gives zero.
        if (auto* bar = dynamic_cast<ProgressBar*>(&target))
            bar->SetValue(v.x);
        break;
    }
}

Vec2 ReadProperty(const Object& target, TweenProperty property)
{
    switch (property) {
    case TweenProperty::None:
        return {};
    case TweenProperty::X:
        return {target.X(), 0};
    case TweenProperty::Y:
        return {target.Y(), 0};
    case TweenProperty::Position:
        return target.Position();
    case TweenProperty::Width:
        return {target.Width(), 0};
    case TweenProperty::Height:
        return {target.Height(), 0};
    case TweenProperty::Size:
        return target.Size();
    case TweenProperty::Scale:
        return target.Scale();
    case TweenProperty::Alpha:
        return {target.Alpha(), 0};
    case TweenProperty::Visible:
        // 1 and 0 lie on either side of the 0.5 threshold, so a value read here restores the same
        // state when applied.
        return {target.Visible() ? 1.0f : 0.0f, 0};
    case TweenProperty::Value:
        if (const auto* bar = dynamic_cast<const ProgressBar*>(&target))
            return {bar->Value(), 0};
        return {};
    }
    // Reached only if property holds none of the listed enumerators.
    return {};
}

std::optional<TweenProperty> ParseTweenProperty(std::string_view name)
{
    // Names match exactly, including case. None has no entry, so "none" yields nullopt like an
    // unknown word. The array size must follow the number of rows.
    static constexpr std::array<std::pair<std::string_view, TweenProperty>, 10> names{{
        {"x", TweenProperty::X},
        {"y", TweenProperty::Y},
        {"position", TweenProperty::Position},
        {"width", TweenProperty::Width},
        {"height", TweenProperty::Height},
        {"size", TweenProperty::Size},
        {"scale", TweenProperty::Scale},
        {"alpha", TweenProperty::Alpha},
        {"visible", TweenProperty::Visible},
        {"value", TweenProperty::Value},
    }};
    for (const auto& [n, p] : names)
        if (n == name)
            return p;
    return std::nullopt;
}

bool IsPairProperty(TweenProperty property)
{
    return property == TweenProperty::Position || property == TweenProperty::Size || property == TweenProperty::Scale;
}

} // namespace Kestrola::Vexo::Toolkit
