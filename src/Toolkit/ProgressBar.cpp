/*
 * Turns a value within a range into a bar width and a percentage text. The setters store a finite
 * number and then call Refresh, which works out both children from the fields.
 */
#include "Toolkit/ProgressBar.h"

#include "Toolkit/TextField.h"

#include <cmath>
#include <fmt/format.h>

namespace Kestrola::Vexo::Toolkit {

namespace {
float Finite(float v, float fallback) { return std::isfinite(v) ? v : fallback; }
} // namespace

void ProgressBar::SetMin(float min)
{
    m_Min = Finite(min, 0);
    Refresh();
}

void ProgressBar::SetMax(float max)
{
    m_Max = Finite(max, 100);
    Refresh();
}

void ProgressBar::SetValue(float value)
{
    m_Value = Finite(value, m_Min);
    Refresh();
}

TweenerPtr ProgressBar::TweenValue(float to, float duration)
{
    auto tween = Tweens::To(m_Value, to, duration);
    tween->SetEase(Ease::Linear).SetTarget(shared_from_this(), TweenProperty::Value);
    return tween;
}

void ProgressBar::Refresh()
{
    float range = m_Max - m_Min;
    // An empty or reversed range gives 0. With 0 to 200 and value 50 the ratio is 0.25: a 120 wide
    // bar becomes 30, the title "25%".
    float ratio = range > 0 ? std::clamp((m_Value - m_Min) / range, 0.0f, 1.0f) : 0.0f;
    if (auto bar = GetChild("bar")) {
        // Must be read before the first SetWidth, which overwrites the full width.
        if (m_BarFull < 0)
            m_BarFull = bar->Width();
        bar->SetWidth(m_BarFull * ratio);
    }
    if (auto title = GetChildAs<TextField>("title"))
        title->SetText(fmt::format("{}%", static_cast<int>(std::round(ratio * 100))));
}

std::string ProgressBar::Describe() const
{
    return fmt::format("value={}/{}", m_Value, m_Max);
}

} // namespace Kestrola::Vexo::Toolkit
