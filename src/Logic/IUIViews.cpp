/*
 * Holds the pointer through which the logic reaches the screens. It starts at an implementation
 * that does nothing, so callers of UIViews need no null check.
 */
#include "Logic/IUIViews.h"

#include "Engine/Log.h"

namespace Kestrola::Vexo::Logic {

namespace {

class NoViews final : public IUIViews {
public:
    Engine::Task ShowViewSync(GameView) override
    {
        Engine::Log::Debug("UIViews: no views to show");
        return {};
    }
    void HideView(GameView) override {}
    Engine::Task LoadSceneSync(std::string) override { return {}; }
    Engine::Task LoadUISync(std::string) override { return {}; }
    void ShowLoading() override {}
    void HideLoading() override {}
    void SetModalLayerColor(float, float, float, float) override {}
};

NoViews s_NoViews;
IUIViews* s_Views = &s_NoViews;

} // namespace

IUIViews& UIViews() { return *s_Views; }

// Null puts the do-nothing views back. The pointer is not owned, so installed views must outlive
// their use here.
void SetUIViews(IUIViews* views) { s_Views = views ? views : &s_NoViews; }

} // namespace Kestrola::Vexo::Logic
