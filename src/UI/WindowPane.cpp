/*
 * Creates a window's content pane, centres it and, for the grown variant, scales the window to the
 * room the stage leaves.
 */
#include "UI/WindowPane.h"

#include "Engine/Log.h"
#include "Toolkit/Packages.h"
#include "Toolkit/Stage.h"
#include "UI/UIMgr.h"

#include <algorithm>

namespace Kestrola::Vexo::UI {

Toolkit::ComponentPtr SetCentredPane(Toolkit::Window& window, const std::string& package, const std::string& component)
{
    auto pane = std::dynamic_pointer_cast<Toolkit::Component>(Toolkit::Packages::CreateObject(package, component));
    if (!pane) {
        Engine::Log::Error("Window content pane missing: {}/{}", package, component);
        return nullptr;
    }
    window.SetContentPane(pane);
    window.Center();
    return pane;
}

float SpareHeightScale(const Toolkit::Window& window, float widthShare)
{
    const Toolkit::Stage* stage = Toolkit::Stage::Current();
    if (!stage || window.Width() <= 0 || window.Height() <= 0)
        return 1;
    const Toolkit::Vec2 room = stage->Size();
    // The tightest ratio wins. On a 1280 by 960 stage, a 600 by 400 window with a share of 0.96
    // gets 2.4 and 2.048 from the last two; were the design height 720, the first, 1.33, would
    // decide.
    float scale = std::min({room.y / UIMgr::DesignSize.y, room.y / window.Height(), room.x * widthShare / window.Width()});
    return std::max(1.0f, scale);
}

Toolkit::ComponentPtr SetGrownCentredPane(Toolkit::Window& window, const std::string& package, const std::string& component)
{
    auto pane = SetCentredPane(window, package, component);
    if (!pane)
        return pane;
    const float scale = SpareHeightScale(window, 0.96f);
    window.SetScale({scale, scale});
    // The first centring used the unscaled size.
    window.Center();
    return pane;
}

} // namespace Kestrola::Vexo::UI
