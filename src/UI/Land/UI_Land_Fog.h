#pragma once
#include "Toolkit/Geometry.h"
#include "UI/UIBase.h"

#include <memory>
#include <vector>

namespace Kestrola::Vexo::Data::Land {
class FogInfo;
}
namespace Kestrola::Vexo::Toolkit {
class Graph;
}

namespace Kestrola::Vexo::UI::Land {

class FogBank;

// One fog bank over the chart: a graph hosting the bank drawn from the fog's template
// (GlobalRes.GetFog of its icon name), spread over the lands the fog hides. It lets taps
// through to the lands below, which answer with the fog's tip.
class UI_Land_Fog final : public UIBase {
public:
    // root: the holder graph.
    explicit UI_Land_Fog(Toolkit::ObjectPtr root);

    // hidden: the boxes in the page of the lands the fog hides. False (nothing hosted)
    // when the scene has no template of the fog's name.
    bool RefreshItem(const Data::Land::FogInfo& fog, const std::vector<Toolkit::Rect>& hidden);
    // Fades away, then leaves the page.
    void Lift();
    void OnHide() override;
    void OnDispose() override;

    const Data::Land::FogInfo* CurFogInfo() const { return m_CurFogInfo; }
    int32_t FogId() const { return m_FogId; }
    const std::shared_ptr<Toolkit::Graph>& Holder() const { return m_Holder; }
    const std::shared_ptr<FogBank>& Bank() const { return m_CurGoWrapper; }

    static constexpr float LiftSeconds = 0.9f;

private:
    std::shared_ptr<Toolkit::Graph> m_Holder;
    std::shared_ptr<FogBank> m_CurGoWrapper;
    const Data::Land::FogInfo* m_CurFogInfo = nullptr;
    int32_t m_FogId = 0;
};

} // namespace Kestrola::Vexo::UI::Land
