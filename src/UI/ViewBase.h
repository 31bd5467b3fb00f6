#pragma once
#include "Common/Enums.h"
#include "Toolkit/Component.h"
#include "UI/ViewInfo.h"

namespace Kestrola::Vexo::Toolkit {
class Package;
}

namespace Kestrola::Vexo::UI {

// Base of every full-screen view. The view is made once by its owner; its root component
// is created on the first show (UIMgr) and kept until DestoryView.
class ViewBase {
public:
    explicit ViewBase(UI::ViewInfo viewInfo) : m_ViewInfo(std::move(viewInfo)) {}
    virtual ~ViewBase() = default;
    ViewBase(const ViewBase&) = delete;
    ViewBase& operator=(const ViewBase&) = delete;

    const UI::ViewInfo& ViewInfo() const { return m_ViewInfo; }
    const Toolkit::ComponentPtr& RootComponent() const { return m_RootComponent; }

    virtual void OnShown() {}
    virtual void OnHide() {}
    virtual void OnUpdate() {}
    virtual void OnDispose() {}
    // The concrete view binds its children here.
    virtual void OnCreate() = 0;

    // Creates the root from the package's component of the view's name and runs OnCreate.
    // The toolkit draws every object in one pass, so the display layer selects nothing here.
    void CreateView(const Toolkit::Package& package, Common::GameLayer eLayer = Common::GameLayer::Default,
                    ViewBase* parentUI = nullptr);
    // Shows or hides the root, then OnShown or OnHide.
    void VisibleView(bool visible);
    void DestoryView();

private:
    UI::ViewInfo m_ViewInfo;
    Toolkit::ComponentPtr m_RootComponent;
};

} // namespace Kestrola::Vexo::UI
