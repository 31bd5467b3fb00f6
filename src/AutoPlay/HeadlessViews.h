#pragma once
#include "Logic/IUIViews.h"

#include <array>

namespace Kestrola::Vexo::AutoPlay {

// The full-screen views without a screen, installed for the lifetime of the object: a view
// is shown in the first step of its task, the loading cover and the modal layer colour are
// only remembered.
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

    bool IsShown(Logic::GameView view) const { return m_Shown[static_cast<size_t>(view)]; }
    bool IsLoading() const { return m_Loading; }
    const std::array<float, 4>& ModalColor() const { return m_ModalColor; }

private:
    std::array<bool, 2> m_Shown{};
    bool m_Loading = false;
    std::array<float, 4> m_ModalColor{};
};

} // namespace Kestrola::Vexo::AutoPlay
