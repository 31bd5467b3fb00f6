/*
 * Keeps one blood bar in step with its battle. RefreshItem takes over the battle's totals; after
 * that each OnUpdate moves the trailing bar and takes at most one hit from the battle's queue, and
 * OnShedBloodEvent lowers the local value, shows a pooled damage number and sets a new slide.
 * Numbers on show are listed in m_DicBloodUI until their completion callback or OnHide gives them
 * back to the pool. OnHide also lets go of the battle, so no more queued hits are taken until
 * RefreshItem is given one again.
 */
#include "UI/Fight/UI_Fight_Blood.h"

#include "Data/Tips/SystemTips.h"
#include "Engine/Clock.h"
#include "Engine/Log.h"
#include "Engine/Random.h"
#include "Logic/Fight/FightData.h"
#include "Toolkit/Graph.h"
#include "Toolkit/Image.h"
#include "Toolkit/TextField.h"
#include "UI/Fight/UI_Fight_ShedEffect.h"
#include "UI/Land/MapPool.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Kestrola::Vexo::UI::Fight {

namespace {

constexpr const char* m_strShedBlood = "shedBloodCom";

// Where the damage numbers go is only for the eye: a generator of its own.
Engine::Random& Scatter()
{
    static Engine::Random random(20260601);
    return random;
}

// Cuts towards zero, so 99.9 becomes 99; an infinite value or NaN counts as 0.
float Whole(float v)
{
    return std::isfinite(v) ? std::trunc(v) : 0.0f;
}

} // namespace

UI_Fight_Blood::UI_Fight_Blood(Toolkit::ObjectPtr root, bool isSelf) : m_IsSelf(isSelf)
{
    UIBase::OnCreate(std::move(root));
    if (m_RootComponent) {
        m_HighImg = m_RootComponent->GetChildAs<Toolkit::Image>("high");
        m_CurValueImg = m_RootComponent->GetChildAs<Toolkit::Image>("curValue");
        m_TextBlood = m_RootComponent->GetChildAs<Toolkit::TextField>("blood");
        m_ShedHolder = m_RootComponent->GetChildAs<Toolkit::Graph>("ShedEffect");
    }
}

// The share of the total that is left, so 150 of 200 gives 0.75. A total of 0 gives an empty bar
// instead of a division by zero.
float UI_Fight_Blood::CurFill() const
{
    return m_Max > 0 ? std::clamp(m_CurValue / m_Max, 0.0f, 1.0f) : 0.0f;
}

void UI_Fight_Blood::SetHighFill(float fill)
{
    m_HighFill = std::clamp(fill, 0.0f, 1.0f);
    if (m_HighImg)
        m_HighImg->SetScale({m_HighFill, 1});
}

void UI_Fight_Blood::ShowBlood()
{
    if (m_CurValueImg)
        m_CurValueImg->SetScale({CurFill(), 1});
    if (m_TextBlood)
        m_TextBlood->SetText(Data::Tips::SystemTips::GetTipsContent(
            "Fight_TotalBlood", std::vector<std::string>{m_BloodTipsArray[0], m_BloodTipsArray[1]}));
}

void UI_Fight_Blood::RefreshItem(const std::shared_ptr<Logic::Fight::FightData>& fight)
{
    m_CurFightData = fight;
    if (!fight)
        return;
    m_Max = Whole(fight->TotalBloodValue());
    m_CurValue = Whole(fight->BloodValue());
    m_BloodTipsArray = {fmt::format("{:.0f}", m_CurValue), fmt::format("{:.0f}", m_Max)};
    // During a slide the trailing bar is left to OnUpdate, which ends it on the value set here;
    // moving it now would cut the slide short.
    if (!m_IsEffect)
        SetHighFill(CurFill());
    ShowBlood();
}

void UI_Fight_Blood::OnUpdate()
{
    int64_t now = Engine::GetClock().NowNs();
    // The first frame after creation or after OnHide has no predecessor and counts as no time, so
    // a long pause does not finish a slide in one jump.
    float dt = m_LastNs < 0 ? 0.0f : static_cast<float>(now - m_LastNs) / 1e9f;
    m_LastNs = now;
    if (m_IsEffect) {
        m_nTime -= dt;
        if (m_nTime <= 0) {
            // The end is set from the value itself, so rounding in the frame steps leaves no gap
            // between the two bars.
            SetHighFill(CurFill());
            m_IsEffect = false;
            m_nTime = 0;
        } else {
            SetHighFill(m_HighFill + m_nSpeed * dt);
        }
    }
    if (!m_CurFightData)
        return;
    // This is the battle's own queue, not a copy: taking a hit here removes it from the battle.
    auto& queue = m_CurFightData->SheldBloodQueue();
    m_CurShedNum = static_cast<int32_t>(queue.size());
    if (queue.empty())
        return;
    int32_t value = queue.front();
    queue.pop_front();
    OnShedBloodEvent(value);
}

void UI_Fight_Blood::OnShedBloodEvent(int32_t value)
{
    // Once the bar is empty, further hits are dropped without a number.
    if (m_CurValue <= 0)
        return;
    auto pooled = Land::TakeFromPool<UI_Fight_ShedEffect>(m_strShedBlood, [this](Toolkit::ObjectPtr root, std::weak_ptr<UIPlaneInfo>) {
        auto effect = std::make_shared<UI_Fight_ShedEffect>(std::move(root));
        effect->OnInit([this](UI_Fight_ShedEffect* item) { OnRespawBloodEffect(item); });
        return effect;
    });
    if (pooled && m_RootComponent) {
        // The pooled number may have served another bar: it reports back to this one.
        pooled.controller->OnInit([this](UI_Fight_ShedEffect* item) { OnRespawBloodEffect(item); });
        pooled.controller->OnShown();
        pooled.plane->ObjPlane()->SetVisible(true);
        if (m_ShedHolder) {
            m_RootComponent->AddChildAfter(pooled.plane->ObjPlane(), *m_ShedHolder);
            pooled.plane->ObjPlane()->SetPosition(m_ShedHolder->Position());
        } else {
            m_RootComponent->AddChild(pooled.plane->ObjPlane());
        }
        // Listed before RefreshItem starts the effect: one without a transition completes inside
        // that call, and OnRespawBloodEffect must already find it here.
        m_DicBloodUI.emplace_back(pooled.controller.get(), pooled.plane);
        float x = static_cast<float>(m_PosRandom[Scatter().Below(static_cast<uint32_t>(m_PosRandom.size()))]);
        pooled.controller->RefreshItem(m_IsSelf, value, x);
    }
    m_CurValue = std::max(0.0f, m_CurValue - static_cast<float>(value));
    // A hit during a slide adds its time to what remains, and the speed is worked out again from
    // where the trailing bar stands. From full, a hit of 20 out of 100 gives 0.2 s at -1 per
    // second; halfway through, at 0.9 with 0.1 s left, a hit of 30 gives (0.5 - 0.9) / 0.3, about
    // -1.33 per second. The added time also keeps the divisor above zero.
    m_nTime += m_Duration;
    m_nSpeed = (CurFill() - m_HighFill) / m_nTime;
    m_BloodTipsArray[0] = fmt::format("{:.0f}", m_CurValue);
    ShowBlood();
    m_IsEffect = true;
}

void UI_Fight_Blood::OnRespawBloodEffect(UI_Fight_ShedEffect* item)
{
    auto it = std::find_if(m_DicBloodUI.begin(), m_DicBloodUI.end(), [&](const auto& e) { return e.first == item; });
    if (it == m_DicBloodUI.end()) {
        Engine::Log::Error("UI_Fight_Blood OnRespawBloodEffect has unknown shedEffect");
        return;
    }
    // Copied out first, because erasing the entry destroys its reference to the plane.
    auto plane = it->second;
    m_DicBloodUI.erase(it);
    Land::ReturnToPool(plane);
}

void UI_Fight_Blood::OnHide()
{
    UIBase::OnHide();
    m_IsEffect = false;
    m_nTime = 0;
    // Walks a copy, so a completion callback that erases from the list during a return cannot
    // upset the loop.
    for (const auto& [item, plane] : std::vector(m_DicBloodUI))
        Land::ReturnToPool(plane);
    m_DicBloodUI.clear();
    m_CurFightData.reset();
    m_LastNs = -1;
}

std::string UI_Fight_Blood::BloodText() const
{
    return m_TextBlood ? m_TextBlood->Text() : std::string();
}

} // namespace Kestrola::Vexo::UI::Fight
