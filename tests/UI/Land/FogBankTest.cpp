/*
 * Checks how a fog bank is divided into tiles and how these are drawn. The first test reads the
 * SVG text of each tile next to its box, to show that the tiles cover the bank and carry only
 * shapes that reach them. The second draws the bank through a recording renderer at two nearby
 * positions and compares the rectangles. Both work on the same bank of two puffs.
 */
#include "UI/Land/FogBank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

using namespace Kestrola::Vexo;
using Toolkit::Rect;
using Toolkit::Vec2;
using UI::Land::FogBank;

namespace {

// Notes each picture drawn and where.
class Pictures final : public Toolkit::IRenderer {
public:
    // Only DrawImage records anything; the other calls of the interface do nothing, so the list
    // holds the pictures in drawing order.
    void Clear(Toolkit::Color) override {}
    void FillRect(const Rect&, Toolkit::Color) override {}
    void DrawImage(const Toolkit::ImageDef& image, const Rect& rect, const Toolkit::ImageStyle&) override
    {
        drawn.push_back({image.key, rect});
    }
    void DrawText(std::string_view, Vec2, float, Toolkit::Color) override {}
    void DrawPolyline(std::span<const Vec2>, float, Toolkit::Color) override {}
    void PushClip(const Rect&) override {}
    void PopClip() override {}
    std::vector<std::pair<std::string, Rect>> drawn;
};

// The puffs alone reach from x 100 (300 - 200) to 1260 (1000 + 260) and from y 100 to 680, which
// is 1160 by 580.
FogBank WideBank()
{
    // Wider than two tiles and taller than one.
    return FogBank("map/fog_1", {{{300, 300}, 200}, {{1000, 420}, 260}}, Toolkit::Color::White(), Toolkit::Color::Black(), 1);
}

TEST(FogBankTest, ItsTilesCoverItsBoxEachShowingItsOwnSquare)
{
    FogBank bank = WideBank();
    const Rect& b = bank.Bounds();
    ASSERT_GT(b.width, 2 * FogBank::TileSide);
    ASSERT_GT(b.height, FogBank::TileSide);
    // Tiles that stay inside the bank's box and whose areas add up to its own leave no gap, unless
    // two of them overlap.
    float area = 0;
    for (const auto& tile : bank.Tiles()) {
        EXPECT_GE(tile.box.x, b.x);
        EXPECT_GE(tile.box.y, b.y);
        EXPECT_LE(tile.box.Right(), b.Right());
        EXPECT_LE(tile.box.Bottom(), b.Bottom());
        area += tile.box.width * tile.box.height;
        const std::string svg(tile.image->bytes->begin(), tile.image->bytes->end());
        char viewBox[96];
        // A tile's drawing keeps the bank's coordinates: its viewBox starts at the tile's corner,
        // written in whole numbers.
        std::snprintf(viewBox, sizeof viewBox, R"(viewBox="%.0f %.0f %.0f %.0f")", tile.box.x, tile.box.y, tile.box.width,
                      tile.box.height);
        EXPECT_NE(svg.find(viewBox), std::string::npos) << tile.image->key;
        // Each disc it carries reaches into it; the far puff's own disc only where it does.
        for (size_t at = svg.find('M'); at != std::string::npos; at = svg.find('M', at + 1)) {
            float left = 0, cy = 0, r = 0;
            if (std::sscanf(svg.c_str() + at, "M%f %fa%f", &left, &cy, &r) != 3)
                continue; // a hatching stroke or a curl
            // A disc's path starts at its leftmost point, so the centre lies one radius to the
            // right: M740.0 420.0a260.0 gives 740 + 260 = 1000.
            const float cx = left + r;
            // The distance from the centre to the tile along each axis, 0 when the centre lies
            // within the tile's span.
            const float dx = std::max({tile.box.x - cx, 0.0f, cx - tile.box.Right()});
            const float dy = std::max({tile.box.y - cy, 0.0f, cy - tile.box.Bottom()});
            EXPECT_LE(std::max(dx, dy), r + 8) << tile.image->key << " carries a circle far from it";
        }
        // The far puff begins at 740, less a margin of 8, so tiles whose right edge passes 732
        // must carry its disc and the others must not.
        const bool reachesFarPuff = tile.box.Right() > 1000 - 260 - 8;
        EXPECT_EQ(svg.find("M740.0 420.0a260.0") != std::string::npos, reachesFarPuff) << tile.image->key;
    }
    EXPECT_FLOAT_EQ(area, b.width * b.height);
}

TEST(FogBankTest, TilesMeetOnWholePixelsAndKeepTheirSizesAsTheBankMoves)
{
    FogBank bank = WideBank();
    const float scale = 0.83f;
    auto draw = [&](Vec2 at) {
        Pictures pictures;
        bank.Draw(pictures, {at.x, at.y, bank.Bounds().width * scale, bank.Bounds().height * scale}, 1);
        return pictures.drawn;
    };
    const auto drawn = draw({10.3f, 20.6f});
    ASSERT_EQ(drawn.size(), bank.Tiles().size());
    // The tiles run row by row, so i - 1 is the left neighbour, except in the first column, and i
    // - columns is the tile above.
    const size_t columns = static_cast<size_t>(std::ceil(bank.Bounds().width / FogBank::TileSide));
    for (size_t i = 0; i < drawn.size(); ++i) {
        const Rect& r = drawn[i].second;
        EXPECT_EQ(r.x, std::round(r.x));
        // The size is rounded from the tile's own scaled width, without its position, and so
        // cannot change as the bank moves.
        EXPECT_EQ(r.width, std::round(bank.Tiles()[i].box.width * scale)) << drawn[i].first;
        if (i % columns != 0) {
            EXPECT_EQ(r.x, drawn[i - 1].second.Right()) << "no gap, no overlap: " << drawn[i].first;
        }
        if (i >= columns) {
            EXPECT_EQ(r.y, drawn[i - columns].second.Bottom()) << drawn[i].first;
        }
    }
    // In x, 10.3 rounds to 10 but 10.8 to 11, so this move crosses a pixel step. Sizes taken from
    // separately rounded edges could change by one here.
    const auto moved = draw({10.8f, 20.9f});
    ASSERT_EQ(moved.size(), drawn.size());
    for (size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_EQ(moved[i].second.width, drawn[i].second.width);
        EXPECT_EQ(moved[i].second.height, drawn[i].second.height);
    }
}

} // namespace
