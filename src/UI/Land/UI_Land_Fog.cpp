/*
 * Hosts one drawn fog bank in a graph and fades it out when the fog lifts. RefreshItem builds the
 * bank and fits the holder to its bounds, Lift starts the fade, and OnHide stops one that is still
 * running.
 */
#include "UI/Land/UI_Land_Fog.h"

#include "Data/Land/FogInfo.h"
#include "GlobalRes.h"
#include "Toolkit/Graph.h"
#include "Toolkit/Tween.h"
#include "UI/Land/FogBank.h"

#include <algorithm>

namespace Kestrola::Vexo::UI::Land {

UI_Land_Fog::UI_Land_Fog(Toolkit::ObjectPtr root)
{
    UIBase::OnCreate(std::move(root));
    m_Holder = std::dynamic_pointer_cast<Toolkit::Graph>(m_ObjRoot);
    m_ObjRoot->SetTouchable(false);
}

bool UI_Land_Fog::RefreshItem(const Data::Land::FogInfo& fog, const std::vector<Toolkit::Rect>& hidden)
{
    // Only the address is kept, so the fog data must outlive its use through CurFogInfo. Both
    // fields are set even when the refresh then returns false.
    m_CurFogInfo = &fog;
    m_FogId = fog.Id();
    auto* res = GlobalRes::Instance();
    auto look = res ? res->GetFog(fog.IconName()) : std::nullopt;
    if (!look || !m_Holder)
        return false;
    // The mist covers the fog's own point and every land it hides, name plates and all.
    std::vector<FogBank::Puff> puffs{{{fog.Pos().x, fog.Pos().y}, look->reach}};
    // The longer side sets the radius, with the template's reach as the minimum: a 200 by 100 box
    // gives 200 * 0.62 + 40 = 164.
    for (const auto& box : hidden)
        puffs.push_back({box.Center(), std::max(look->reach, std::max(box.width, box.height) * 0.62f + 40)});
    m_CurGoWrapper = std::make_shared<FogBank>("package_map/fog_" + std::to_string(fog.Id()), std::move(puffs), look->mist,
                                               look->fold, static_cast<uint32_t>(fog.Id()));
    // A fade left from Lift would keep lowering the alpha that the next line restores.
    Toolkit::Tweens::Kill(*m_Holder);
    m_Holder->SetAlpha(1);
    m_Holder->SetDrawable(m_CurGoWrapper);
    m_Holder->SetPosition({m_CurGoWrapper->Bounds().x, m_CurGoWrapper->Bounds().y});
    m_Holder->SetSize({m_CurGoWrapper->Bounds().width, m_CurGoWrapper->Bounds().height});
    return true;
}

void UI_Land_Fog::Lift()
{
    // The completion callback holds the graph weakly and does nothing if it is already gone.
    std::weak_ptr<Toolkit::Graph> holder = m_Holder;
    Toolkit::Tweens::To(1, 0, LiftSeconds)
        ->SetEase(Toolkit::Ease::QuadIn)
        .SetTarget(m_Holder, Toolkit::TweenProperty::Alpha)
        .OnComplete([holder] {
            if (auto h = holder.lock())
                h->RemoveFromParent();
        });
}

void UI_Land_Fog::OnHide()
{
    UIBase::OnHide();
    if (m_Holder)
        Toolkit::Tweens::Kill(*m_Holder);
}

void UI_Land_Fog::OnDispose()
{
    if (m_Holder) {
        m_Holder->SetDrawable(nullptr);
        m_Holder->Dispose();
    }
    m_CurGoWrapper.reset();
}

} // namespace Kestrola::Vexo::UI::Land
