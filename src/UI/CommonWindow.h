#pragma once
#include "Toolkit/Graph.h"
#include "UI/UIWindows.h"

namespace Kestrola::Vexo::UI {

// "CommonWindows" of the common package, full-screen: its graph "ui" hosts what the game
// draws itself, handed over in the window's data on every show.
class UIWindows::CommonWindow final : public Toolkit::Window {
public:
    void Dispose() override;

protected:
    void OnInit() override;
    void OnShown() override;

private:
    // Puts the hosted drawable inside the graph; dropped with the window.
    class GoWrapper final : public Toolkit::IDrawable {
    public:
        void SetTarget(std::shared_ptr<Toolkit::IDrawable> target) { m_Target = std::move(target); }
        void Draw(Toolkit::IRenderer& renderer, const Toolkit::Rect& screenRect, float alpha) override
        {
            if (m_Target)
                m_Target->Draw(renderer, screenRect, alpha);
        }

    private:
        std::shared_ptr<Toolkit::IDrawable> m_Target;
    };

    std::shared_ptr<Toolkit::Graph> m_objUI;
    std::shared_ptr<GoWrapper> m_GW;
};

} // namespace Kestrola::Vexo::UI
