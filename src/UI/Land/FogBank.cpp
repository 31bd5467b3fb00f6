#include "UI/Land/FogBank.h"

#include "Engine/Random.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace Kestrola::Vexo::UI::Land {

using Toolkit::Rect;
using Toolkit::Vec2;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Round each puff, smaller puffs break its edge into billows.
constexpr int kBillows = 7;
constexpr float kBillowReach = 1.36f;

std::string Hex(Toolkit::Color c)
{
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return fmt::format("#{:02x}{:02x}{:02x}", byte(c.r), byte(c.g), byte(c.b));
}

} // namespace

FogBank::FogBank(std::string key, std::vector<Puff> puffs, Toolkit::Color mist, Toolkit::Color fold, uint32_t seed)
{
    float l = 1e9f, t = 1e9f, r = -1e9f, b = -1e9f;
    for (const auto& p : puffs) {
        l = std::min(l, p.centre.x - p.radius * kBillowReach);
        t = std::min(t, p.centre.y - p.radius * kBillowReach);
        r = std::max(r, p.centre.x + p.radius * kBillowReach);
        b = std::max(b, p.centre.y + p.radius * kBillowReach);
    }
    m_Bounds = puffs.empty() ? Rect{} : Rect{std::floor(l), std::floor(t), std::ceil(r - l), std::ceil(b - t)};
    // The mist is opaque to most of each puff's radius: what lies under the heart is hidden.
    std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0:.0f}" height="{1:.0f}" viewBox="{2:.0f} {3:.0f} {0:.0f} {1:.0f}">)"
        R"(<defs><radialGradient id="m" cx="50%" cy="50%" r="50%"><stop offset="0" stop-color="{4}"/>)"
        R"(<stop offset="0.8" stop-color="{4}"/><stop offset="0.92" stop-color="{4}" stop-opacity="0.6"/>)"
        R"(<stop offset="1" stop-color="{4}" stop-opacity="0"/></radialGradient></defs>)",
        m_Bounds.width, m_Bounds.height, m_Bounds.x, m_Bounds.y, Hex(mist));
    Engine::Random random(seed);
    std::string billows, folds;
    for (const auto& p : puffs) {
        svg += fmt::format(R"~(<circle cx="{:.0f}" cy="{:.0f}" r="{:.0f}" fill="url(#m)"/>)~", p.centre.x, p.centre.y, p.radius);
        float turn = random.Range(0.0f, 2 * kPi);
        for (int i = 0; i < kBillows; ++i) {
            float angle = turn + 2 * kPi * static_cast<float>(i) / kBillows;
            float d = p.radius * random.Range(0.62f, 0.8f), radius = p.radius * random.Range(0.42f, 0.55f);
            billows += fmt::format(R"~(<circle cx="{:.0f}" cy="{:.0f}" r="{:.0f}" fill="url(#m)"/>)~",
                                   p.centre.x + std::cos(angle) * d, p.centre.y + std::sin(angle) * d, radius);
        }
        // Folds in the mist: a few soft arcs.
        for (int i = 0; i < 3; ++i) {
            float angle = random.Range(0.0f, 2 * kPi), d = p.radius * random.Range(0.1f, 0.45f);
            Vec2 c = p.centre + Vec2{std::cos(angle), std::sin(angle)} * d;
            float w = p.radius * random.Range(0.25f, 0.45f);
            folds += fmt::format(R"(<path d="M{:.0f} {:.0f} q{:.0f} {:.0f} {:.0f} 0 t{:.0f} 0"/>)", c.x - w, c.y, w / 2,
                                 -w * 0.22f, w, w);
        }
    }
    svg += billows +
           fmt::format(R"(<g fill="none" stroke="{}" stroke-opacity="0.22" stroke-width="7" stroke-linecap="round">)",
                       Hex(fold)) +
           folds + "</g></svg>";
    auto picture = std::make_shared<Toolkit::ImageDef>();
    picture->key = std::move(key);
    picture->name = picture->key;
    picture->file = picture->key + ".svg";
    picture->bytes = std::make_shared<const std::vector<uint8_t>>(svg.begin(), svg.end());
    picture->size = {m_Bounds.width, m_Bounds.height};
    m_Picture = std::move(picture);
}

void FogBank::Draw(Toolkit::IRenderer& renderer, const Rect& screenRect, float alpha)
{
    Toolkit::ImageStyle style;
    style.tint = Toolkit::Color::White().WithAlpha(alpha);
    style.pixelsPerUnit = m_Bounds.width > 0 ? screenRect.width / m_Bounds.width : 1;
    renderer.DrawImage(*m_Picture, screenRect, style);
}

} // namespace Kestrola::Vexo::UI::Land
