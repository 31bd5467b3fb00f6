#pragma once
#include "Toolkit/Geometry.h"
#include "UI/UIBase.h"

#include <functional>
#include <memory>
#include <string>

namespace Kestrola::Vexo::Toolkit {
class Loader;
class Transition;
} // namespace Kestrola::Vexo::Toolkit
namespace Kestrola::Vexo::Logic::Player {
class RoleData;
}
namespace Kestrola::Vexo::UI {
class UIPlaneInfo;
}

namespace Kestrola::Vexo::UI::Land {

// The player's national emblem on the home land: a pooled "NationFlagCom" whose loader
// "icon" shows an image of the common package.
class UI_Land_Flag : public UIBase {
public:
    UI_Land_Flag(Toolkit::ObjectPtr root, std::weak_ptr<UIPlaneInfo> plane);

    void OnCreate(Toolkit::ObjectPtr root) override;
    void RefreshItem(const std::string& url);
    void OnHide() override;
    // Disposes the object and forgets the plane.
    void OnDispose() override;

    std::shared_ptr<UIPlaneInfo> FlagPlane() const { return m_FlagPlane.lock(); }
    const std::shared_ptr<Toolkit::Loader>& Icon() const { return m_LoaderFlag; }

protected:
    std::shared_ptr<Toolkit::Loader> m_LoaderFlag;
    std::weak_ptr<UIPlaneInfo> m_FlagPlane;
};

// One side's settlement flag on a land: a pooled "FlagCom", hidden until the land can be
// built on or is worked, that disappears with its transition when its side loses there.
class UI_Land_RegimeFlag final : public UI_Land_Flag {
public:
    UI_Land_RegimeFlag(Toolkit::ObjectPtr root, std::weak_ptr<UIPlaneInfo> plane);

    // Shown at pos (in the land's component), hidden, full size.
    void RefreshItem(const std::string& url, Toolkit::Vec2 pos);
    // A foreign force's flag at its settlement (in page coordinates, less parentPos).
    void RefreshItem(const std::shared_ptr<Logic::Player::RoleData>& role, Toolkit::Vec2 parentPos);
    void UnlockFlag();
    void OnPlayDisappear(std::function<void()> complete);
    void OnHide() override;
    void OnDispose() override;

    const std::shared_ptr<Logic::Player::RoleData>& CurRoleData() const { return m_CurRoleData; }
    bool IsUnlock() const { return m_IsUnlock; }

private:
    std::shared_ptr<Logic::Player::RoleData> m_CurRoleData;
    bool m_IsUnlock = false;
    std::shared_ptr<Toolkit::Transition> m_DisappearTransition;
};

} // namespace Kestrola::Vexo::UI::Land
