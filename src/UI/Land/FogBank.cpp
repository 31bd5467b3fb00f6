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
// The ink edge's width outside the bank, the hatching's spacing and how far it keeps off
// the edge, in page units.
constexpr float kInk = 3;
constexpr float kHatchStep = 11;
constexpr float kHatchInset = 14;
// How far beyond its tile a part may lie and still be drawn into it: a pixel at a quarter of
// the page's scale.
constexpr float kTileMargin = 4;

// A part of the drawing and the box of the page it reaches.
struct Part {
    Rect box;
    std::string svg;
};

std::string Hex(Toolkit::Color c)
{
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return fmt::format("#{:02x}{:02x}{:02x}", byte(c.r), byte(c.g), byte(c.b));
}

} // namespace

FogBank::FogBank(std::string key, std::vector<Puff> puffs, Toolkit::Color mist, Toolkit::Color fold, uint32_t seed)
{
    // The bank's shape: each puff, its edge broken into billows.
    Engine::Random random(seed);
    std::vector<Puff> circles;
    for (const auto& p : puffs) {
        circles.push_back(p);
        float turn = random.Range(0.0f, 2 * kPi);
        for (int i = 0; i < kBillows; ++i) {
            float angle = turn + 2 * kPi * static_cast<float>(i) / kBillows;
            float d = p.radius * random.Range(0.62f, 0.8f), radius = p.radius * random.Range(0.42f, 0.55f);
            circles.push_back({p.centre + Vec2{std::cos(angle), std::sin(angle)} * d, radius});
        }
    }
    float l = 1e9f, t = 1e9f, r = -1e9f, b = -1e9f;
    for (const auto& p : puffs) {
        float reach = p.radius * kBillowReach + kInk;
        l = std::min(l, p.centre.x - reach);
        t = std::min(t, p.centre.y - reach);
        r = std::max(r, p.centre.x + reach);
        b = std::max(b, p.centre.y + reach);
    }
    m_Bounds = puffs.empty() ? Rect{} : Rect{std::floor(l), std::floor(t), std::ceil(r - l), std::ceil(b - t)};
    // Drawn as the old charts draw cloud: a solid bank with a scalloped ink edge, engraved
    // hatching in its lower parts and curls under its billows' tops. Every circle inked a
    // little wider, then every circle filled over the ink: only the outline of the whole
    // stays inked. Each part is noted with the box it reaches, so a tile carries only what
    // shows in it.
    const std::string ink = Hex(fold * Toolkit::Color{0.55f, 0.55f, 0.6f, 1});
    std::vector<Part> inked, filled, hatching, curls;
    auto around = [](Vec2 c, float r) { return Rect{c.x - r, c.y - r, 2 * r, 2 * r}; };
    // Each disc two half circles of one path, all turning the same way: a group's discs
    // are one shape, its overlaps filled once.
    auto disc = [](Vec2 c, float r) {
        return fmt::format("M{:.1f} {:.1f}a{:.1f} {:.1f} 0 1 0 {:.1f} 0a{:.1f} {:.1f} 0 1 0 {:.1f} 0Z", c.x - r, c.y, r, r,
                           2 * r, r, r, -2 * r);
    };
    for (const auto& c : circles) {
        inked.push_back({around(c.centre, c.radius + kInk), disc(c.centre, c.radius + kInk)});
        filled.push_back({around(c.centre, c.radius), disc(c.centre, c.radius)});
    }
    // Hatching: level strokes across the bank, kept off its edge, in the lower half of each
    // puff, the lower the denser, as an engraver shades the underside of a cloud.
    for (float y = m_Bounds.y + kHatchStep; y < m_Bounds.Bottom(); y += kHatchStep) {
        std::vector<std::pair<float, float>> spans;
        for (const auto& c : circles) {
            float dy = y - c.centre.y, inner = c.radius - kHatchInset;
            // Only below the middle of the circle, and more of it the lower the line.
            if (dy < c.radius * 0.3f || inner <= 0 || std::abs(dy) >= inner)
                continue;
            float half = std::sqrt(inner * inner - dy * dy) * std::min(1.0f, (dy / c.radius - 0.3f) * 2.5f);
            if (half > 4)
                spans.emplace_back(c.centre.x - half, c.centre.x + half);
        }
        std::sort(spans.begin(), spans.end());
        for (size_t k = 0; k < spans.size();) {
            float from = spans[k].first, to = spans[k].second;
            for (++k; k < spans.size() && spans[k].first <= to; ++k)
                to = std::max(to, spans[k].second);
            hatching.push_back({{from - 1, y - 1, to - from + 2, 2}, fmt::format("M{:.0f} {:.0f}H{:.0f}", from, y, to)});
        }
    }
    // A curl under the top of each billow of the upper half.
    for (const auto& c : circles) {
        float a0 = kPi * 1.12f, a1 = kPi * 1.62f, k = c.radius * 0.72f;
        bool upper = std::any_of(puffs.begin(), puffs.end(), [&](const Puff& p) {
            return c.centre.y < p.centre.y - p.radius * 0.2f && (c.centre - p.centre).Length() < p.radius * 1.2f;
        });
        if (!upper)
            continue;
        curls.push_back({around(c.centre, k + 2),
                         fmt::format("M{:.0f} {:.0f}A{:.0f} {:.0f} 0 0 1 {:.0f} {:.0f}", c.centre.x + std::cos(a0) * k,
                                     c.centre.y + std::sin(a0) * k, k, k, c.centre.x + std::cos(a1) * k,
                                     c.centre.y + std::sin(a1) * k)});
    }
    m_Columns = static_cast<int>(std::ceil(m_Bounds.width / TileSide));
    for (float y = m_Bounds.y; y < m_Bounds.Bottom(); y += TileSide)
        for (float x = m_Bounds.x; x < m_Bounds.Right(); x += TileSide) {
            const Rect box{x, y, std::min(TileSide, m_Bounds.Right() - x), std::min(TileSide, m_Bounds.Bottom() - y)};
            // What reaches into the tile, or to within a pixel of it at the smallest zoom.
            const Rect reach{box.x - kTileMargin, box.y - kTileMargin, box.width + 2 * kTileMargin, box.height + 2 * kTileMargin};
            auto add = [&](std::string& to, const std::vector<Part>& parts) {
                for (const auto& part : parts)
                    if (!part.box.Intersect(reach).Empty())
                        to += part.svg;
            };
            std::string tile = fmt::format(
                R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0:.0f}" height="{1:.0f}" viewBox="{2:.0f} {3:.0f} {0:.0f} {1:.0f}">)",
                box.width, box.height, box.x, box.y);
            tile += fmt::format(R"(<path fill="{}" d=")", ink);
            add(tile, inked);
            tile += fmt::format(R"("/><path fill="{}" d=")", Hex(mist));
            add(tile, filled);
            tile += fmt::format(R"("/><path fill="none" stroke="{}" stroke-opacity="0.26" stroke-width="2" d=")", ink);
            add(tile, hatching);
            tile += fmt::format(R"("/><path fill="none" stroke="{}" stroke-opacity="0.55" stroke-width="3" stroke-linecap="round" d=")", ink);
            add(tile, curls);
            tile += R"("/></svg>)";
            auto picture = std::make_shared<Toolkit::ImageDef>();
            picture->name = fmt::format("{}_{:.0f}_{:.0f}", key, (x - m_Bounds.x) / TileSide, (y - m_Bounds.y) / TileSide);
            picture->key = picture->name;
            picture->file = picture->key + ".svg";
            picture->bytes = std::make_shared<const std::vector<uint8_t>>(tile.begin(), tile.end());
            picture->size = {box.width, box.height};
            m_Tiles.push_back({box, std::move(picture)});
        }
}

void FogBank::Draw(Toolkit::IRenderer& renderer, const Rect& screenRect, float alpha)
{
    if (m_Tiles.empty() || !(m_Bounds.width > 0 && m_Bounds.height > 0))
        return;
    Toolkit::ImageStyle style;
    style.tint = Toolkit::Color::White().WithAlpha(alpha);
    style.pixelsPerUnit = screenRect.width / m_Bounds.width;
    const float sx = style.pixelsPerUnit, sy = screenRect.height / m_Bounds.height;
    // Whole pixels from the bank's corner on, each tile's side from the scale alone: the
    // tiles meet without a gap or an overlap (the mist is see-through as it lifts), and a
    // bank moving by parts of a pixel keeps its tiles' sizes and so their pixels.
    float top = std::round(screenRect.y);
    for (size_t row = 0; row * m_Columns < m_Tiles.size(); ++row) {
        const float height = std::round(m_Tiles[row * m_Columns].box.height * sy);
        float left = std::round(screenRect.x);
        for (size_t column = 0; column < static_cast<size_t>(m_Columns); ++column) {
            const Tile& tile = m_Tiles[row * m_Columns + column];
            const float width = std::round(tile.box.width * sx);
            if (width > 0 && height > 0)
                renderer.DrawImage(*tile.image, {left, top, width, height}, style);
            left += width;
        }
        top += height;
    }
}

} // namespace Kestrola::Vexo::UI::Land
