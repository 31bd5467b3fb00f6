#pragma once
#include "UI/UIBase.h"

#include <memory>

namespace Kestrola::Vexo::Logic::Boat {
class SailInfo;
}
namespace Kestrola::Vexo::Toolkit {
class LineMesh;
}

namespace Kestrola::Vexo::UI::Land {

// One leg of a planned route drawn on the chart: a pooled "lineCom" whose line "n0" runs
// smooth through the route's points, over a darker line "glow" that lifts it off the sea.
class UI_Land_SailLine final : public UIBase {
public:
    explicit UI_Land_SailLine(Toolkit::ObjectPtr root);

    void RefreshLine(const Logic::Boat::SailInfo& sailInfo);

    const std::shared_ptr<Toolkit::LineMesh>& Line() const { return m_LlineMesh; }

private:
    std::shared_ptr<Toolkit::LineMesh> m_LineImg;
    std::shared_ptr<Toolkit::LineMesh> m_LlineMesh;
};

} // namespace Kestrola::Vexo::UI::Land
