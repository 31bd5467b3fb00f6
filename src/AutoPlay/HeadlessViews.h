#pragma once
#include "Logic/IUIViews.h"

#include <array>
#include <functional>

namespace Kestrola::Vexo::AutoPlay {

// The full-screen views without a screen, installed for the lifetime of the object: a view
// is shown in the first step of its task (with a readiness check, in the first step in which
// the check says so), the loading cover and the modal layer colour are only remembered.
class HeadlessViews final : public Logic::IUIViews {
public:
    HeadlessViews();
    ~HeadlessViews() override;
    HeadlessViews(const HeadlessViews&) = delete;
    HeadlessViews& operator=(const HeadlessViews&) = delete;

    Engine::Task ShowViewSync(Logic::GameView view) override;
    void HideView(Logic::GameView view) override;
    // Without a screen there is no scene and no package to load.
    Engine::Task LoadSceneSync(std::string) override { return {}; }
    Engine::Task LoadUISync(std::string) override { return {}; }
    void ShowLoading() override { m_Loading = true; }
    void HideLoading() override { m_Loading = false; }
    void SetModalLayerColor(float r, float g, float b, float a) override { m_ModalColor = {r, g, b, a}; }

    // Asked at each step of a view's task until it says yes: a replay shows the view at the
    // frame the screens did.
    void SetReadyCheck(std::function<bool(Logic::GameView)> ready) { m_Ready = std::move(ready); }

    bool IsShown(Logic::GameView view) const { return m_Shown[static_cast<size_t>(view)]; }
    bool IsLoading() const { return m_Loading; }
    const std::array<float, 4>& ModalColor() const { return m_ModalColor; }

private:
    std::function<bool(Logic::GameView)> m_Ready;
    std::array<bool, 2> m_Shown{};
    bool m_Loading = false;
    std::array<float, 4> m_ModalColor{};
};

} // namespace Kestrola::Vexo::AutoPlay
