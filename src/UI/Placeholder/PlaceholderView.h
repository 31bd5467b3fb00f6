#pragma once
#include "UI/ViewBase.h"

namespace Kestrola::Vexo::UI::Placeholder {

// Stands in for a full-screen view whose screen is not written yet: it shows the
// package's component as it is and binds nothing.
class PlaceholderView final : public ViewBase {
public:
    using ViewBase::ViewBase;
    void OnCreate() override {}
};

} // namespace Kestrola::Vexo::UI::Placeholder
