#pragma once
#include "Toolkit/Component.h"
#include "Toolkit/Tween.h"

namespace Kestrola::Vexo::Toolkit {

// A value between min and max shown by the width of a child "bar" (its width as made is
// the full width) and, when there is one, a child text "title" with the percentage.
class ProgressBar : public Component {
public:
    const char* TypeName() const override { return "progress"; }

    float Min() const { return m_Min; }
    float Max() const { return m_Max; }
    float Value() const { return m_Value; }
    void SetMin(float min);
    void SetMax(float max);
    void SetValue(float value);
    // The value moves there over the given seconds, linearly.
    TweenerPtr TweenValue(float to, float duration);

    std::string Describe() const override;

private:
    void Refresh();
    float m_Min = 0;
    float m_Max = 100;
    float m_Value = 0;
    float m_BarFull = -1; // taken from the bar the first time it is needed
};

} // namespace Kestrola::Vexo::Toolkit
