#pragma once
#include "Engine/Task.h"
#include "Toolkit/Geometry.h"
#include "UI/ViewInfo.h"

#include <string>
#include <utility>
#include <vector>

namespace Kestrola::Vexo::UI {

class ViewBase;

// Keeps the views that have been created, loads their packages on demand, shows and hides
// them, updates the visible ones every frame and tears everything down. Views are owned by
// whoever made them; the manager only refers to them.
class UIMgr {
public:
    // The screens are laid out for this size, scaled to fit the window.
    static constexpr Toolkit::Vec2 DesignSize{2208, 1242};
    // Once, when the game's main component is created: the windows and the game flow's views.
    static void Prepare();
    // The common package and the toolkit's settings. The packages are found by the UI
    // package loader, so the folder name changes nothing.
    static Engine::Task InitUISync(std::string bundlePath);
    // Makes sure a package is loaded and registered with the toolkit.
    static Engine::Task LoadUISync(std::string pkgName);
    // Loads the view's package, creates the view once and shows it.
    static Engine::Task ShowUISync(ViewBase& ui);
    static void HideUI(const ViewInfo& viewInfo);
    static void UnloadUI(ViewBase& ui);
    // Shows or hides every showing view's root without OnShown / OnHide.
    static void VisableAllShgowingUI(bool visible);
    static void OnUpdate();
    static void DestoryAll();

    static ViewBase* GetView(const ViewInfo& viewInfo);
    static const std::vector<ViewInfo>& CurShowingViewList() { return m_CurShowingViewList; }

private:
    static bool IsShowing(const ViewInfo& viewInfo);

    // In the order the views were created.
    static inline std::vector<std::pair<ViewInfo, ViewBase*>> m_ViewUIDict;
    static inline std::vector<ViewInfo> m_CurShowingViewList;
};

} // namespace Kestrola::Vexo::UI
