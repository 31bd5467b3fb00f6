/*
 * Loads UI packages and creates, shows, hides and destroys the full-screen views. m_ViewUIDict
 * holds the views that have been created, and m_CurShowingViewList the keys of those shown, so
 * hiding a view keeps it ready for the next show. The loading methods are coroutines that spread
 * their work through StepEachFrame; a view is created only once its package is there. The views
 * are held as plain pointers and must outlive their entries.
 */
#include "UI/UIMgr.h"

#include "Common/EnumTraits.h"
#include "Data/UILanguageContents.h"
#include "Engine/Log.h"
#include "Loader/UIPackageLoader.h"
#include "Logic/IUIViews.h"
#include "Logic/LocalizationLogic.h"
#include "Logic/StepEachFrame.h"
#include "Toolkit/Packages.h"
#include "Toolkit/Stage.h"
#include "UI/GameViews.h"
#include "UI/UIPackages.h"
#include "UI/UIPkgNames.h"
#include "UI/UIWindows.h"
#include "UI/ViewBase.h"

#include <algorithm>

namespace Kestrola::Vexo::UI {

using Loader::UIPackageLoader;
using Logic::StepEachFrame;

void UIMgr::Prepare()
{
    UIWindows::Prepare();
    Logic::SetUIViews(&GameViews::Instance());
    // Before the loading cover shows, so it is laid out (and drawn) once at the scale the
    // screens keep.
    if (Toolkit::Stage* stage = Toolkit::Stage::Current()) {
        stage->SetBringWindowToFrontOnClick(false);
        stage->SetDesignResolution(DesignSize, Toolkit::ScreenMatch::WidthOrHeight);
    }
}

Engine::Task UIMgr::InitUISync(std::string)
{
    co_await StepEachFrame(UIPackageLoader::Instance().LoadUISync(UIPkgNames::PKG_COMMON));
    UIPackages::Register(UIPkgNames::PKG_COMMON);
    // Follows the registration of the common package, with the branch named after the current
    // language's enum value.
    Toolkit::Packages::SetBranch(Common::EnumName(Logic::LocalizationLogic::CurLanguageType()));
}

// pkgName is taken by value because the coroutine may go on after the caller's string is gone. A
// package already present ends it at once.
Engine::Task UIMgr::LoadUISync(std::string pkgName)
{
    if (Toolkit::Packages::Get(pkgName))
        co_return;
    co_await StepEachFrame(UIPackageLoader::Instance().LoadUISync(pkgName));
    UIPackages::Register(pkgName);
}

// ui is held by reference across the waits, so it must live until the task ends. Showing a view
// that exists skips its creation but still fits it to the screen and calls OnShown again.
Engine::Task UIMgr::ShowUISync(ViewBase& ui)
{
    const ViewInfo info = ui.ViewInfo();
    co_await StepEachFrame(LoadUISync(info.PkgName()));
    Toolkit::PackagePtr package = Toolkit::Packages::Get(info.PkgName());
    if (!package) {
        Engine::Log::Error("UIMgr ShowUISync UIPackage is null, pkgName = {}", info.PkgName());
        co_return;
    }
    if (!GetView(info)) {
        ui.CreateView(*package, Common::GameLayer::Default);
        // Without a root component the view is not recorded, so a later call tries to create it
        // again.
        if (!ui.RootComponent())
            co_return;
        if (Toolkit::Stage* stage = Toolkit::Stage::Current())
            stage->Root().AddChild(ui.RootComponent());
        m_ViewUIDict.emplace_back(info, &ui);
    }
    // Taken from the dictionary, so when another object was recorded under the same ViewInfo, that
    // one is shown and not ui.
    ViewBase* view = GetView(info);
    if (view->RootComponent()) {
        view->RootComponent()->MakeFullScreen();
        view->RootComponent()->SetVisible(true);
        view->OnShown();
    }
    // Keeps each view in the list once, however often it is shown.
    if (!IsShowing(info))
        m_CurShowingViewList.push_back(info);
}

void UIMgr::HideUI(const ViewInfo& viewInfo)
{
    ViewBase* view = GetView(viewInfo);
    // A view that is not showing is left alone, so OnHide is not called a second time for it.
    if (!view || !IsShowing(viewInfo))
        return;
    if (view->RootComponent()) {
        view->RootComponent()->SetVisible(false);
        view->OnHide();
    }
    std::erase(m_CurShowingViewList, viewInfo);
}

void UIMgr::UnloadUI(ViewBase& ui)
{
    const ViewInfo info = ui.ViewInfo();
    if (ViewBase* view = GetView(info)) {
        if (view->RootComponent())
            view->RootComponent()->SetVisible(false);
        view->DestoryView();
        std::erase_if(m_ViewUIDict, [&](const auto& entry) { return entry.first == info; });
        UIWindows::DestroyWindow(info.PkgName());
    }
    // Outside the block above, so a package loaded without its view ever being created is unloaded
    // too.
    UIPackages::Unload(info.PkgName());
}

// Changes visibility alone: the list stays as it is and neither OnShown nor OnHide runs, so a call
// with true brings back what a call with false hid.
void UIMgr::VisableAllShgowingUI(bool visible)
{
    for (const ViewInfo& info : m_CurShowingViewList)
        if (ViewBase* view = GetView(info); view && view->RootComponent())
            view->RootComponent()->SetVisible(visible);
}

void UIMgr::OnUpdate()
{
    // A view's update may show or hide views: walk a copy.
    auto views = m_ViewUIDict;
    for (const auto& [info, view] : views)
        if (view->RootComponent() && view->RootComponent()->Visible())
            view->OnUpdate();
}

void UIMgr::DestoryAll()
{
    if (!m_ViewUIDict.empty()) {
        // The dictionary is emptied first, so code that runs during the teardown finds no view
        // through GetView.
        auto views = std::exchange(m_ViewUIDict, {});
        for (const auto& [info, view] : views) {
            view->DestoryView();
            UIPackages::Unload(info.PkgName());
            UIWindows::DestroyWindow(info.PkgName());
        }
    }
    // InitUISync loads the common package without a view, so its window is destroyed by name here.
    UIWindows::DestroyWindow(UIPkgNames::PKG_COMMON);
    Data::UILanguageContents::ReleaseContents();
}

// Gives null for a view not created yet or already unloaded; a hidden one is still found.
ViewBase* UIMgr::GetView(const ViewInfo& viewInfo)
{
    auto it = std::find_if(m_ViewUIDict.begin(), m_ViewUIDict.end(),
                           [&](const auto& entry) { return entry.first == viewInfo; });
    return it == m_ViewUIDict.end() ? nullptr : it->second;
}

bool UIMgr::IsShowing(const ViewInfo& viewInfo)
{
    return std::find(m_CurShowingViewList.begin(), m_CurShowingViewList.end(), viewInfo) != m_CurShowingViewList.end();
}

} // namespace Kestrola::Vexo::UI
