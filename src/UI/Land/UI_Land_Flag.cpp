/*
 * Puts an emblem or settlement image on a pooled UI object. The base class looks up the icon
 * loader during construction; the regime flag adds a position, an unlocked state and a disappear
 * transition. Refreshing a regime flag leaves it hidden, so UnlockFlag has to follow before it can
 * be seen. OnHide drops the role and the unlocked state, which readies the object for its next
 * use.
 */
#include "UI/Land/UI_Land_Flag.h"

#include "Data/StaticData.h"
#include "Engine/Log.h"
#include "Logic/Player/RegimeLandData.h"
#include "Toolkit/Loader.h"
#include "Toolkit/Packages.h"
#include "Toolkit/Transition.h"
#include "UI/UIPkgNames.h"

namespace Kestrola::Vexo::UI::Land {

namespace {
// The natives' settlement flag.
constexpr const char* kNativesFlag = "t_sl_07";
} // namespace

UI_Land_Flag::UI_Land_Flag(Toolkit::ObjectPtr root, std::weak_ptr<UIPlaneInfo> plane) : m_FlagPlane(std::move(plane))
{
    // Virtual calls do not reach a derived class during construction, so the qualified name states
    // which version runs. Derived constructors can use the root component afterwards.
    UI_Land_Flag::OnCreate(std::move(root));
}

void UI_Land_Flag::OnCreate(Toolkit::ObjectPtr root)
{
    UIBase::OnCreate(std::move(root));
    if (m_RootComponent)
        m_LoaderFlag = m_RootComponent->GetChildAs<Toolkit::Loader>("icon");
}

void UI_Land_Flag::RefreshItem(const std::string& url)
{
    if (m_LoaderFlag)
        m_LoaderFlag->SetUrl(url);
}

void UI_Land_Flag::OnHide()
{
    UIBase::OnHide();
}

void UI_Land_Flag::OnDispose()
{
    UIBase::OnDispose();
    m_FlagPlane.reset();
}

UI_Land_RegimeFlag::UI_Land_RegimeFlag(Toolkit::ObjectPtr root, std::weak_ptr<UIPlaneInfo> plane)
    : UI_Land_Flag(std::move(root), std::move(plane))
{
    if (m_RootComponent)
        m_DisappearTransition = m_RootComponent->GetTransition("disappear");
}

void UI_Land_RegimeFlag::RefreshItem(const std::string& url, Toolkit::Vec2 pos)
{
    m_ObjRoot->SetAlpha(1);
    m_ObjRoot->SetScale({1, 1});
    if (m_LoaderFlag) {
        // The disappearance moves and fades the icon; a reused flag starts whole again.
        m_LoaderFlag->SetAlpha(1);
        m_LoaderFlag->SetY(-57);
    }
    UI_Land_Flag::RefreshItem(url);
    m_ObjRoot->SetPosition(pos);
    m_ObjRoot->SetVisible(false);
}

// A null role clears the stored one and leaves image, position and visibility as they were. A
// regime without initial data also keeps the old image, but its role is already stored by then.
void UI_Land_RegimeFlag::RefreshItem(const std::shared_ptr<Logic::Player::RoleData>& role, Toolkit::Vec2 parentPos)
{
    m_CurRoleData = role;
    if (!role)
        return;
    std::string item = kNativesFlag;
    if (role->CurForceType() == Common::ForceType::Regime) {
        const auto* regime = dynamic_cast<const Logic::Player::RegimeLandData*>(role.get());
        int32_t regimeId = regime ? regime->RegimeId() : 0;
        const auto* initial = Data::StaticData::InitialMgr().GetInitialById(regimeId);
        if (!initial) {
            Engine::Log::Error("RefreshRegimeFlag Initial is null, regimeId = {}", regimeId);
            return;
        }
        item = initial->SmallFlag();
    }
    // The settlement point and parentPos share one coordinate space: a settlement at (500, 300)
    // under a parent at (420, 260) puts the flag at (80, 40).
    Toolkit::Vec2 point;
    if (const auto* settlement = role->CurSettlement())
        point = {settlement->Point().x, settlement->Point().y};
    RefreshItem(Toolkit::Packages::GetItemUrl(UIPkgNames::PKG_COMMON, item), point - parentPos);
}

void UI_Land_RegimeFlag::UnlockFlag()
{
    m_IsUnlock = true;
    m_ObjRoot->SetVisible(true);
}

// Without the transition the callback runs at once, so a caller waiting for it still goes on.
void UI_Land_RegimeFlag::OnPlayDisappear(std::function<void()> complete)
{
    if (m_DisappearTransition)
        m_DisappearTransition->Play(std::move(complete));
    else if (complete)
        complete();
}

void UI_Land_RegimeFlag::OnHide()
{
    UI_Land_Flag::OnHide();
    if (m_DisappearTransition)
        m_DisappearTransition->Stop();
    m_CurRoleData.reset();
    m_IsUnlock = false;
    m_ObjRoot->SetVisible(false);
}

void UI_Land_RegimeFlag::OnDispose()
{
    // Released here as well, so disposal does not depend on OnHide having run first.
    m_CurRoleData.reset();
    UI_Land_Flag::OnDispose();
}

} // namespace Kestrola::Vexo::UI::Land
