/*
 * Paints the sea behind the map once, at construction, as a grid of SVG tiles held in memory. The
 * constructor smooths the lanes, places the roses and writes both to strings, and only then calls
 * TileSvg for each grid square, because TileSvg reads them all. TileSvg stacks its layers from the
 * bottom up: water, wave marks, rhumb lines, lanes, roses, border. Shapes are written in page
 * coordinates and the tile's view box picks its part, so neighbouring tiles agree where they meet.
 */
#include "UI/Land/SeaChart.h"

#include "Toolkit/Spline.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <numbers>

namespace Kestrola::Vexo::UI::Land {

using Toolkit::Rect;
using Toolkit::Vec2;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kRoseRadius = 150;
// Has to divide TileSize (512 / 128 = 4), so that all tiles count the same cells and the wave
// marks match at the cuts.
constexpr float kWaveCell = 128;
constexpr float kFrameOuter = 30;
constexpr float kFrameInner = 52;
constexpr float kTick = 100;
// Each tile reaches a little into the next, so no seam shows where they meet on screen.
constexpr float kOverlap = 3;

// Mixes a cell's column and row into a repeatable number. The unsigned products wrap, which keeps
// the negative cells left of and above the page well defined.
uint32_t Hash(int32_t a, int32_t b)
{
    uint32_t h = static_cast<uint32_t>(a) * 73856093u ^ static_cast<uint32_t>(b) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    return h ^ (h >> 15);
}

bool Overlaps(const Rect& a, const Rect& b)
{
    return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

// The part of the segment a→b inside the box (Liang–Barsky); false when none.
bool Clip(Vec2& a, Vec2& b, const Rect& box)
{
    // t0 and t1 bound the kept part as fractions of the segment. A negative p means it enters at
    // that side and raises t0, a positive p means it leaves and lowers t1. From x = -5 to 15 in a
    // box from 0 to 10, p is -20 and 20, q is -5 and 15, so t runs from 0.25 to 0.75.
    float t0 = 0, t1 = 1;
    Vec2 d = b - a;
    const float p[4] = {-d.x, d.x, -d.y, d.y};
    const float q[4] = {a.x - box.x, box.Right() - a.x, a.y - box.y, box.Bottom() - a.y};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this side: dividing by p is impossible, and a negative q puts the whole
        // segment outside.
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        float t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    if (t0 > t1)
        return false;
    // Both ends are measured from the old a, so a is replaced last.
    Vec2 start = a + d * t0;
    b = a + d * t1;
    a = start;
    return true;
}

std::string Rose(Vec2 c)
{
    std::string s = fmt::format(
        R"(<circle cx="{0:.1f}" cy="{1:.1f}" r="{2:.1f}" fill="#24586b" fill-opacity="0.6" stroke="#e9e2c8" stroke-opacity="0.7" stroke-width="2.5"/>)"
        R"(<circle cx="{0:.1f}" cy="{1:.1f}" r="{3:.1f}" fill="none" stroke="#e9e2c8" stroke-opacity="0.55" stroke-width="1.5"/>)",
        c.x, c.y, kRoseRadius * 0.72f, kRoseRadius * 0.62f);
    // Sixteen points, the four cardinal ones longest, each half light and half dark.
    for (int i = 15; i >= 0; --i) {
        // y grows downwards, so taking off a quarter turn makes i = 0 point north. Counting down
        // draws north last, over its neighbours.
        float angle = static_cast<float>(i) * kPi / 8 - kPi / 2;
        float length = kRoseRadius * (i % 4 == 0 ? 1.0f : i % 2 == 0 ? 0.7f : 0.48f);
        float half = kPi / (i % 4 == 0 ? 14.0f : 18.0f);
        Vec2 tip = c + Vec2{std::cos(angle), std::sin(angle)} * length;
        // The base corners lie 24 units from the centre, about 26 degrees to either side of a
        // cardinal tip and 20 for the others.
        Vec2 l = c + Vec2{std::cos(angle - half * 2), std::sin(angle - half * 2)} * (kRoseRadius * 0.16f);
        Vec2 r = c + Vec2{std::cos(angle + half * 2), std::sin(angle + half * 2)} * (kRoseRadius * 0.16f);
        s += fmt::format(R"(<path d="M{:.1f} {:.1f} L{:.1f} {:.1f} L{:.1f} {:.1f} Z" fill="#f3ecd6"/>)", c.x, c.y, l.x, l.y,
                         tip.x, tip.y);
        s += fmt::format(R"(<path d="M{:.1f} {:.1f} L{:.1f} {:.1f} L{:.1f} {:.1f} Z" fill="#9c7b48"/>)", c.x, c.y, tip.x,
                         tip.y, r.x, r.y);
        s += fmt::format(R"(<path d="M{:.1f} {:.1f} L{:.1f} {:.1f} L{:.1f} {:.1f} Z" fill="none" stroke="#3a2a14" stroke-width="1.2" stroke-linejoin="round"/>)",
                         l.x, l.y, tip.x, tip.y, r.x, r.y);
    }
    // North marked with a red point.
    Vec2 n = c + Vec2{0, -kRoseRadius * 1.12f};
    s += fmt::format(R"(<path d="M{:.1f} {:.1f} L{:.1f} {:.1f} L{:.1f} {:.1f} Z" fill="#b8402e" stroke="#3a2a14" stroke-width="1.2"/>)",
                     n.x, n.y - 16, n.x - 10, n.y + 6, n.x + 10, n.y + 6);
    return s + fmt::format(R"(<circle cx="{:.1f}" cy="{:.1f}" r="7" fill="#e0b84e" stroke="#3a2a14" stroke-width="1.5"/>)", c.x, c.y);
}

} // namespace

SeaChart::SeaChart(Vec2 pageSize, std::vector<std::vector<Vec2>> lanes, const std::vector<Vec2>& marks)
    : m_PageSize(pageSize), m_Lanes(std::move(lanes))
{
    // A smoothed curve can swing out past its given points, so this comes before the boxes are
    // measured.
    for (auto& lane : m_Lanes)
        lane = Toolkit::CatmullRom(lane, 6);
    // A rose in each half of the page, where the sea is widest.
    for (int half = 0; half < 2; ++half) {
        // Tries a 100-unit grid and keeps the point whose nearest mark is farthest away; of equals
        // the first wins. On a page 4000 wide the left half is tried from x = 300 to 1600. A page
        // at most 1200 wide or 800 high has no grid points, and the rose stays in the middle of
        // its half.
        float best = -1;
        Vec2 at{pageSize.x * (half + 0.5f) / 2, pageSize.y / 2};
        for (float x = pageSize.x * half / 2 + 300; x < pageSize.x * (half + 1) / 2 - 300; x += 100)
            for (float y = 400; y < pageSize.y - 400; y += 100) {
                float nearest = 1e9f;
                for (Vec2 m : marks)
                    nearest = std::min(nearest, (m - Vec2{x, y}).Length());
                if (nearest > best) {
                    best = nearest;
                    at = {x, y};
                }
            }
        m_Roses.push_back(at);
    }
    // Each lane and rose written once: every tile they cross carries them whole.
    for (const auto& lane : m_Lanes) {
        // A single point makes no line. Skipping it means m_LaneSvgs can't be matched to m_Lanes
        // by index.
        if (lane.size() < 2)
            continue;
        float l = 1e9f, t = 1e9f, r = -1e9f, b = -1e9f;
        for (Vec2 p : lane) {
            l = std::min(l, p.x);
            t = std::min(t, p.y);
            r = std::max(r, p.x);
            b = std::max(b, p.y);
        }
        std::string d;
        for (size_t i = 0; i < lane.size(); ++i)
            fmt::format_to(std::back_inserter(d), "{}{:.1f} {:.1f}", i == 0 ? "M" : " L", lane[i].x, lane[i].y);
        m_LaneSvgs.push_back(
            {{l - 8, t - 8, r - l + 16, b - t + 16},
             fmt::format(R"(<path d="{}" fill="none" stroke="#f1e7c9" stroke-opacity="0.62" stroke-width="3.4" stroke-dasharray="15 11" stroke-linecap="round"/>)",
                         d)});
    }
    for (Vec2 rose : m_Roses)
        m_RoseSvgs.push_back(Rose(rose));
    // Tiles may reach past the page: a width of 1300 takes columns at 0, 512 and 1024. The tile at
    // (1024, 512) is named sea_2_1.
    for (float y = 0; y < pageSize.y; y += TileSize)
        for (float x = 0; x < pageSize.x; x += TileSize) {
            auto image = std::make_shared<Toolkit::ImageDef>();
            image->name = fmt::format("sea_{:.0f}_{:.0f}", x / TileSize, y / TileSize);
            image->key = "package_map/" + image->name;
            image->file = image->name + ".svg";
            std::string svg = TileSvg({x, y});
            image->bytes = std::make_shared<const std::vector<uint8_t>>(svg.begin(), svg.end());
            image->size = {TileSize + kOverlap, TileSize + kOverlap};
            m_Tiles.push_back({{x, y, TileSize + kOverlap, TileSize + kOverlap}, image});
        }
}

std::string SeaChart::TileSvg(Vec2 origin) const
{
    const Rect tile{origin.x, origin.y, TileSize + kOverlap, TileSize + kOverlap};
    // The gradient spans page coordinates, not the tile, so its colours run on across the cuts.
    // The last literal has its own delimiter because url(#sea) followed by a quote would end a
    // plain raw string.
    std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0:.0f}" height="{0:.0f}" viewBox="{1:.0f} {2:.0f} {0:.0f} {0:.0f}">)"
        R"(<defs><linearGradient id="sea" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="{3:.0f}" y2="{4:.0f}">)"
        R"(<stop offset="0" stop-color="#336d80"/><stop offset="0.5" stop-color="#2b6276"/><stop offset="1" stop-color="#24556a"/>)"
        R"~(</linearGradient></defs><rect x="{1:.0f}" y="{2:.0f}" width="{0:.0f}" height="{0:.0f}" fill="url(#sea)"/>)~",
        TileSize + kOverlap, origin.x, origin.y, m_PageSize.x * 0.4f, m_PageSize.y);
    // Wave marks, one in some cells, the same wherever the tiles are cut.
    svg += R"(<g fill="none" stroke="#78aebb" stroke-opacity="0.5" stroke-width="2" stroke-linecap="round">)";
    // Starts one cell early: a mark can begin 89 units into its cell and is 48 long, so it may
    // reach 9 units into the next and would otherwise be cut at the tile's left edge.
    for (float y = origin.y - kWaveCell; y < tile.Bottom(); y += kWaveCell)
        for (float x = origin.x - kWaveCell; x < tile.Right(); x += kWaveCell) {
            uint32_t h = Hash(static_cast<int32_t>(x / kWaveCell), static_cast<int32_t>(y / kWaveCell));
            // Keeps 38 of the 100 remainders; higher bits of the same hash then shift the mark by
            // 0 to 89 units in x and y.
            if (h % 100 >= 38)
                continue;
            float wx = x + static_cast<float>((h >> 8) % 90), wy = y + 20 + static_cast<float>((h >> 16) % 90);
            fmt::format_to(std::back_inserter(svg), R"(<path d="M{:.0f} {:.0f} q8 -8 16 0 t16 0 t16 0"/>)", wx, wy);
        }
    svg += "</g>";
    // Rhumb lines: the 32 winds from each rose across the page, the eight chief ones bolder.
    const float reach = m_PageSize.Length();
    // Four units wider on each side, so the cut ends of the lines fall out of sight.
    const Rect clip{tile.x - 4, tile.y - 4, tile.width + 8, tile.height + 8};
    for (Vec2 rose : m_Roses)
        for (int i = 0; i < 32; ++i) {
            float angle = static_cast<float>(i) * kPi / 16;
            // The page's diagonal reaches past the edge in any direction from a rose on the page.
            // Clip changes both ends, hence fresh ones for each wind.
            Vec2 a = rose, b = rose + Vec2{std::cos(angle), std::sin(angle)} * reach;
            if (!Clip(a, b, clip))
                continue;
            bool chief = i % 4 == 0;
            fmt::format_to(std::back_inserter(svg), R"(<line x1="{:.1f}" y1="{:.1f}" x2="{:.1f}" y2="{:.1f}" stroke="#e9e2c8" stroke-opacity="{}" stroke-width="{}"/>)",
                               a.x, a.y, b.x, b.y, chief ? "0.32" : "0.18", chief ? "2.2" : "1.3");
        }
    // The sea lanes, dashed like a track; each lane whole, so its dashes meet at the cuts.
    for (const auto& [box, path] : m_LaneSvgs)
        if (Overlaps(box, tile))
            svg += path;
    for (size_t i = 0; i < m_Roses.size(); ++i) {
        const Vec2 rose = m_Roses[i];
        // The half size of 195 takes in the red north mark, whose tip lies 168 + 16 = 184 units
        // above the centre.
        if (Overlaps({rose.x - kRoseRadius * 1.3f, rose.y - kRoseRadius * 1.3f, kRoseRadius * 2.6f, kRoseRadius * 2.6f}, tile))
            svg += m_RoseSvgs[i];
    }
    // A graduated border round the page: two lines with bars between them.
    const Rect outer{kFrameOuter, kFrameOuter, m_PageSize.x - 2 * kFrameOuter, m_PageSize.y - 2 * kFrameOuter};
    const Rect inner{kFrameInner, kFrameInner, m_PageSize.x - 2 * kFrameInner, m_PageSize.y - 2 * kFrameInner};
    // The second group leaves the border out of tiles more than 30 units inside the inner line on
    // every side, such as the one at (512, 512) on a page 4000 by 3000.
    if (!(inner.x > tile.x && inner.y > tile.y && inner.Right() < tile.Right() && inner.Bottom() < tile.Bottom()) &&
        !(tile.x > inner.x + 30 && tile.y > inner.y + 30 && tile.Right() < inner.Right() - 30 && tile.Bottom() < inner.Bottom() - 30)) {
        float band = kFrameInner - kFrameOuter;
        // Outside the border the paper's margin, so the page's edge reads as the chart's own.
        fmt::format_to(std::back_inserter(svg), R"(<path fill="#dccfa8" fill-rule="evenodd" d="M0 0H{0:.0f}V{1:.0f}H0Z M{2:.0f} {3:.0f}V{5:.0f}H{4:.0f}V{3:.0f}Z"/>)",
                           m_PageSize.x, m_PageSize.y, outer.x, outer.y, outer.Right(), outer.Bottom());
        // Bars fill the even steps, and the last one is cut short at the outer line: on a page
        // 3900 wide, step 38 starts at 3830 and the line is at 3870, so that bar is 40 wide.
        for (float x = outer.x, k = 0; x < outer.Right(); x += kTick, ++k)
            if (static_cast<int>(k) % 2 == 0)
                fmt::format_to(std::back_inserter(svg), R"(<rect x="{0:.0f}" y="{1:.0f}" width="{2:.0f}" height="{3:.0f}" fill="#e9e2c8" fill-opacity="0.7"/>)"
                                   R"(<rect x="{0:.0f}" y="{4:.0f}" width="{2:.0f}" height="{3:.0f}" fill="#e9e2c8" fill-opacity="0.7"/>)",
                                   x, outer.y, std::min(kTick, outer.Right() - x), band, inner.Bottom());
        for (float y = outer.y, k = 0; y < outer.Bottom(); y += kTick, ++k)
            if (static_cast<int>(k) % 2 == 0)
                fmt::format_to(std::back_inserter(svg), R"(<rect x="{0:.0f}" y="{1:.0f}" width="{2:.0f}" height="{3:.0f}" fill="#e9e2c8" fill-opacity="0.7"/>)"
                                   R"(<rect x="{4:.0f}" y="{1:.0f}" width="{2:.0f}" height="{3:.0f}" fill="#e9e2c8" fill-opacity="0.7"/>)",
                                   outer.x, y, band, std::min(kTick, outer.Bottom() - y), inner.Right());
        fmt::format_to(std::back_inserter(svg), R"(<rect x="{:.0f}" y="{:.0f}" width="{:.0f}" height="{:.0f}" fill="none" stroke="#4a3820" stroke-width="4"/>)",
                           outer.x, outer.y, outer.width, outer.height);
        fmt::format_to(std::back_inserter(svg), R"(<rect x="{:.0f}" y="{:.0f}" width="{:.0f}" height="{:.0f}" fill="none" stroke="#e9e2c8" stroke-width="2"/>)",
                           inner.x, inner.y, inner.width, inner.height);
    }
    return svg + "</svg>";
}

} // namespace Kestrola::Vexo::UI::Land
