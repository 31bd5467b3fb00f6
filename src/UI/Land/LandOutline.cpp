/*
 * Draws an island for a land from its id and type, as coast polygons and then as an SVG picture,
 * and reads the view box back out of such a picture. MakeOutline shapes the main island, moves it
 * so that the mark point at (0, 0) lies by its southern shore, and adds islets. OutlineSvg paints
 * that outline and scatters relief over it. The y axis points south. Both draw from generators
 * seeded by the id, so the number and order of random draws are part of the result: one draw more
 * changes the pictures that follow from it.
 */
#include "UI/Land/LandOutline.h"

#include "Engine/Random.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace Kestrola::Vexo::UI::Land {

using Toolkit::Rect;
using Toolkit::Vec2;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Room around the coasts for the shallows drawn in the water.
constexpr float kWaterMargin = 22;

// The base size, which MakeOutline varies by up to 14 percent either way: 132 gives about 113 to
// 150.
float Radius(Common::LandType type)
{
    switch (type) {
    case Common::LandType::RegimeLead: return 132;
    case Common::LandType::PowerRegime: return 98;
    default: return 76;
    }
}

// A blob with a ragged coast: a few slow waves round the circle, stretched and turned,
// then the edges broken twice by moving their middles sideways (roughness: a fraction of
// the edge's length).
std::vector<Vec2> Blob(Engine::Random& random, float radius, int points, float roughness)
{
    // Wave k runs k + 2 times round the circle, and faster waves are weaker: at most about 0.13
    // for the first and 0.06 for the last. Even all together they stay just under 0.5, so the
    // radius never falls to zero and the ring cannot pass through its centre.
    float amp[6], phase[6];
    for (int k = 0; k < 6; ++k) {
        amp[k] = random.Range(0.0f, 0.2f / std::pow(static_cast<float>(k + 2), 0.65f));
        phase[k] = random.Range(0.0f, 2 * kPi);
    }
    // One axis is multiplied by the stretch and the other divided by it, so the island changes its
    // shape but not its area.
    float stretch = random.Range(0.78f, 1.28f), turn = random.Range(0.0f, kPi);
    std::vector<Vec2> ring;
    for (int i = 0; i < points; ++i) {
        float t = 2 * kPi * static_cast<float>(i) / static_cast<float>(points);
        float r = 1;
        for (int k = 0; k < 6; ++k)
            r += amp[k] * std::sin(static_cast<float>(k + 2) * t + phase[k]);
        Vec2 p{std::cos(t) * r * radius * stretch, std::sin(t) * r * radius / stretch};
        ring.push_back({p.x * std::cos(turn) - p.y * std::sin(turn), p.x * std::sin(turn) + p.y * std::cos(turn)});
    }
    // Each pass puts a new point between every two, so 40 points become 80 and then 160.
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<Vec2> finer;
        for (size_t i = 0; i < ring.size(); ++i) {
            // The remainder joins the last point to the first, so the closing edge is broken like
            // the others.
            Vec2 a = ring[i], b = ring[(i + 1) % ring.size()], d = b - a;
            // Left at the edge's own length on purpose of scale: at roughness 0.16 the middle of
            // an edge 20 long moves by at most 3.2, and short edges move less.
            Vec2 normal{-d.y, d.x};
            finer.push_back(a);
            finer.push_back(Lerp(a, b, 0.5f) + normal * (random.Range(-1.0f, 1.0f) * roughness));
        }
        ring = std::move(finer);
        roughness *= 0.6f;
    }
    return ring;
}

// Starts from extremes beyond any coast, so the first point sets all four edges; without coasts
// the box is empty.
Rect Bounds(const std::vector<std::vector<Vec2>>& coasts)
{
    float l = 1e9f, t = 1e9f, r = -1e9f, b = -1e9f;
    for (const auto& coast : coasts)
        for (Vec2 p : coast) {
            l = std::min(l, p.x);
            t = std::min(t, p.y);
            r = std::max(r, p.x);
            b = std::max(b, p.y);
        }
    return coasts.empty() ? Rect{} : Rect{l, t, r - l, b - t};
}

// Counts the edges crossed by a level ray running east from p; an odd count means inside. The
// strict comparison on one side lets a corner lying on the ray count once, and it skips level
// edges, so the division never meets a zero.
bool Inside(const std::vector<Vec2>& ring, Vec2 p)
{
    bool in = false;
    for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        Vec2 a = ring[i], b = ring[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            in = !in;
    }
    return in;
}

std::string PathData(const std::vector<Vec2>& ring)
{
    std::string d;
    for (size_t i = 0; i < ring.size(); ++i)
        d += fmt::format("{}{:.1f} {:.1f}", i == 0 ? "M" : " L", ring[i].x, ring[i].y);
    return d + " Z";
}

// A hill as the old charts draw them: a rounded crown, lit from the west, with hachures
// down its shaded eastern slope.
std::string Hill(Vec2 at, float s)
{
    // The point given is the middle of the hill's foot, and the crown rises by h above it. For s =
    // 20 the hill is 44 wide and 16 high.
    float w = s * 1.1f, h = s * 0.8f;
    std::string hachures;
    for (int i = 0; i < 4; ++i) {
        // The strokes stand at 0.15, 0.35, 0.55 and 0.75 of the half width, each starting lower
        // than the last to follow the falling slope.
        float x = at.x + w * (0.15f + 0.2f * static_cast<float>(i));
        float top = at.y - h * (0.95f - 0.22f * static_cast<float>(i));
        hachures += fmt::format(R"(<line x1="{:.1f}" y1="{:.1f}" x2="{:.1f}" y2="{:.1f}" stroke="#7a5a30" stroke-width="1.1"/>)",
                                x, top + 2, x + w * 0.06f, at.y - 1);
    }
    return fmt::format(R"(<path d="M{0:.1f} {1:.1f} C{0:.1f} {2:.1f} {3:.1f} {4:.1f} {5:.1f} {4:.1f} )"
                       R"(C{6:.1f} {4:.1f} {7:.1f} {2:.1f} {7:.1f} {1:.1f} Z" fill="#e9d6a6" stroke="#6b4a22" stroke-width="1.5"/>)",
                       at.x - w, at.y, at.y - h * 0.8f, at.x - w * 0.55f, at.y - h, at.x, at.x + w * 0.55f, at.x + w) +
           hachures;
}

// Stands on the given point: for s = 20 the trunk is 10 high, the crown's centre lies 15 up and
// its top about 23.
std::string Wood(Vec2 at, float s)
{
    return fmt::format(R"(<line x1="{0:.1f}" y1="{1:.1f}" x2="{0:.1f}" y2="{2:.1f}" stroke="#6b4a22" stroke-width="1.4"/>)"
                       R"(<circle cx="{0:.1f}" cy="{3:.1f}" r="{4:.1f}" fill="#9bb06e" stroke="#56602e" stroke-width="1.2"/>)",
                       at.x, at.y, at.y - s * 0.5f, at.y - s * 0.75f, s * 0.42f);
}

std::string Town(Vec2 at, float s)
{
    // The point given is the middle of the wall's foot. The three teeth start at 0, 0.4 and 0.8 of
    // the width and are 0.2 wide, so the last ends flush with the wall.
    float w = s * 1.3f, h = s * 0.8f, x = at.x - w / 2, y = at.y - h;
    std::string teeth;
    for (int i = 0; i < 3; ++i)
        teeth += fmt::format(R"(<rect x="{:.1f}" y="{:.1f}" width="{:.1f}" height="{:.1f}" fill="#c9a878" stroke="#5a3d1e" stroke-width="1.2"/>)",
                             x + static_cast<float>(i) * w * 0.4f, y - h * 0.3f, w * 0.2f, h * 0.3f);
    return fmt::format(R"(<rect x="{:.1f}" y="{:.1f}" width="{:.1f}" height="{:.1f}" fill="#d8bc8a" stroke="#5a3d1e" stroke-width="1.4"/>)",
                       x, y, w, h) +
           teeth +
           fmt::format(R"(<rect x="{:.1f}" y="{:.1f}" width="{:.1f}" height="{:.1f}" fill="#5a3d1e"/>)", at.x - w * 0.1f,
                       at.y - h * 0.5f, w * 0.2f, h * 0.5f);
}

} // namespace

LandOutline MakeOutline(int32_t landId, Common::LandType type)
{
    // The id passes through an unsigned type first, so a negative one also gives a defined seed.
    Engine::Random random(static_cast<uint64_t>(static_cast<uint32_t>(landId)) * 2654435761ULL + 17);
    float radius = Radius(type) * random.Range(0.86f, 1.14f);
    LandOutline outline;
    auto main = Blob(random, radius, 40, 0.16f);
    // The harbour sits on the southern shore: the coast straight below the centre crosses
    // just under the mark point.
    float south = 0;
    // Looks for edges that cross the line x = 0 and keeps the southernmost crossing. An edge from
    // (-10, 80) to (10, 100) crosses at y = 90.
    for (size_t i = 0, j = main.size() - 1; i < main.size(); j = i++) {
        Vec2 a = main[i], b = main[j];
        if ((a.x >= 0) != (b.x >= 0) && b.x != a.x) {
            float y = a.y + (b.y - a.y) * (0 - a.x) / (b.x - a.x);
            south = std::max(south, y);
        }
    }
    // Brings that crossing to y = 6: with south at 90 every point moves up by 84, which leaves the
    // mark point just inside the shore.
    for (Vec2& p : main)
        p.y -= south - 6;
    Vec2 centre;
    // Taken after the move, so the islets are spread round the island where it finally lies.
    for (Vec2 p : main)
        centre = centre + p * (1.0f / static_cast<float>(main.size()));
    outline.coasts.push_back(std::move(main));
    int islets = random.Below(100) < 45 ? 1 + static_cast<int>(random.Below(2)) : 0;
    // Only a placed islet counts, and all islets share the twelve tries, so a crowded coast may
    // end with fewer than were drawn.
    for (int i = 0, tries = 0; i < islets && tries < 12; ++tries) {
        // On the northern side, clear of the harbour and of the coasts already there.
        float angle = random.Range(-kPi * 0.95f, -kPi * 0.05f);
        // An islet's centre lies at least one main radius out. With a radius of 100 and r = 20,
        // the test below wants more than 57 units to each coast point.
        float r = radius * random.Range(0.13f, 0.22f), d = radius * random.Range(1.0f, 1.35f);
        Vec2 at = centre + Vec2{std::cos(angle), std::sin(angle)} * d;
        bool clear = true;
        for (const auto& coast : outline.coasts)
            for (Vec2 p : coast)
                clear = clear && (p - at).Length() > r * 1.35f + 30;
        if (!clear)
            continue;
        // Shaped round its own centre and only then moved into place; ten points end as forty.
        auto islet = Blob(random, r, 10, 0.15f);
        for (Vec2& p : islet)
            p = p + at;
        outline.coasts.push_back(std::move(islet));
        ++i;
    }
    outline.bounds = Bounds(outline.coasts);
    return outline;
}

std::string OutlineSvg(const LandOutline& outline, int32_t landId, Common::LandType type)
{
    // The widest stroke in the water is 36, of which half lies outside the coast, so the margin of
    // 22 holds it with 4 to spare.
    Rect box{outline.bounds.x - kWaterMargin, outline.bounds.y - kWaterMargin, outline.bounds.width + 2 * kWaterMargin,
             outline.bounds.height + 2 * kWaterMargin};
    std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0:.0f}" height="{1:.0f}" viewBox="{2:.1f} {3:.1f} {0:.0f} {1:.0f}">)",
        std::ceil(box.width), std::ceil(box.height), box.x, box.y);
    svg += R"(<defs><radialGradient id="land" cx="42%" cy="38%" r="68%">)"
           R"(<stop offset="0" stop-color="#f8efd4"/><stop offset="0.55" stop-color="#eddcb0"/>)"
           R"(<stop offset="1" stop-color="#d4b880"/></radialGradient></defs>)";
    // Kept as separate layers so that the water of every coast lies beneath all the land; drawn
    // ring by ring, an islet's shallows could cover the main island.
    std::string water, land, coast;
    for (const auto& ring : outline.coasts) {
        // Strokes are centred on the coast, so the widths 36, 32 and 14 reach 18, 16 and 7 units
        // into the water, and each narrower one leaves a band of the one before.
        std::string d = PathData(ring);
        // A ring line in the water, the shallows inside it, the land's shadow.
        water += fmt::format(R"(<path d="{0}" fill="#355f6a" stroke="#355f6a" stroke-opacity="0.55" stroke-width="36" stroke-linejoin="round"/>)"
                             R"(<path d="{0}" fill="#9fcac2" stroke="#9fcac2" stroke-width="32" stroke-linejoin="round"/>)"
                             R"(<path d="{0}" fill="#c3e2d6" stroke="#c3e2d6" stroke-width="14" stroke-linejoin="round"/>)",
                             d);
        land += fmt::format(R"~(<path d="{}" fill="#2a1c0c" fill-opacity="0.22" transform="translate(3 4)"/>)~", d) +
                fmt::format(R"~(<path d="{}" fill="url(#land)"/>)~", d);
        coast += fmt::format(R"(<path d="{}" fill="none" stroke="#5a3d1e" stroke-width="2.4" stroke-linejoin="round"/>)", d);
    }
    // Hills and woods on the main island, a town on a home land; kept off the harbour.
    Engine::Random random(static_cast<uint64_t>(static_cast<uint32_t>(landId)) * 40503ULL + 991);
    // MakeOutline puts the main island first, and the outline must hold at least one coast.
    const auto& main = outline.coasts.front();
    Rect b = Bounds({main});
    // Symbols scale with the island's shorter side: 160 gives a size of 20.8.
    float s = std::min(b.width, b.height) * 0.13f;
    // The town counts towards this number, so a home land gets at most five hills and woods beside
    // it.
    int wanted = type == Common::LandType::RegimeLead ? 6 : type == Common::LandType::PowerRegime ? 5 : 3;
    std::vector<Vec2> placed;
    std::string relief;
    // Placed before the others at a fixed spot, so that they keep their distance from it.
    if (type == Common::LandType::RegimeLead) {
        Vec2 at{b.x + b.width * 0.5f, b.y + b.height * 0.58f};
        relief += Town(at, s * 1.4f);
        placed.push_back(at);
    }
    // A small or narrow island may use up the tries and keep fewer symbols.
    for (int tries = 0; tries < 60 && static_cast<int>(placed.size()) < wanted; ++tries) {
        Vec2 p{random.Range(b.x + s, b.Right() - s), random.Range(b.y + s * 1.2f, b.Bottom() - s * 1.6f)};
        // The foot, both sides and a point s above must be on land, so a symbol does not hang over
        // the coast. The last test keeps it north of the harbour: above y = -24 for s = 20.
        bool clear = Inside(main, p) && Inside(main, {p.x - s, p.y}) && Inside(main, {p.x + s, p.y}) &&
                     Inside(main, {p.x, p.y - s}) && p.y < -s * 1.2f;
        for (Vec2 q : placed)
            clear = clear && (p - q).Length() > s * 1.9f;
        if (!clear)
            continue;
        placed.push_back(p);
        relief += random.Below(100) < 55 ? Hill(p, s) : Wood(p, s);
    }
    // Later parts paint over earlier ones, so the coast line comes last and stays whole where
    // relief touches it.
    return svg + water + land + relief + coast + "</svg>";
}

// Takes the first view box in the text; one that is missing or has fewer than four readable
// numbers gives an empty box.
Rect SvgViewBox(std::string_view svg)
{
    size_t at = svg.find("viewBox=\"");
    if (at == std::string_view::npos)
        return {};
    std::string_view rest = svg.substr(at + 9);
    float v[4] = {};
    for (float& value : v) {
        size_t start = rest.find_first_not_of(" ,");
        if (start == std::string_view::npos)
            return {};
        rest = rest.substr(start);
        // from_chars ignores the locale and needs no closing zero, which a view does not promise.
        // It does not skip blanks, hence the search before it, and it stops by itself at the quote
        // after the last number.
        auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        if (ec != std::errc())
            return {};
        rest = rest.substr(static_cast<size_t>(end - rest.data()));
    }
    return {v[0], v[1], v[2], v[3]};
}

} // namespace Kestrola::Vexo::UI::Land
