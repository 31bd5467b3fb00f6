/*
 * Checks the drawing of art from an ArtSpec: which pixels a shape fills, that equal specs give
 * equal pixels, and that sizes are kept within bounds. The rest guards stored pictures. A recipe
 * must change with each field and with the version, and a hash over many drawings ties the present
 * pixels to ArtVersion, so that a changed drawing cannot pass under an old version.
 */
#include "Toolkit/Art.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace Kestrola::Vexo::Toolkit;

namespace {

// Pixels are stored row by row, four bytes each with alpha last. In a bitmap 40 wide, (38, 10) has
// its alpha at (10 × 40 + 38) × 4 + 3 = 1755.
uint8_t AlphaAt(const Bitmap& b, int x, int y)
{
    return b.rgba[(static_cast<size_t>(y) * static_cast<size_t>(b.width) + static_cast<size_t>(x)) * 4 + 3];
}

// The shapes differ here only at the top-left corner, since the middle is filled in all of them. A
// banner keeps that corner because its notch is cut into the right side.
struct ShapeCase {
    ArtShape shape;
    bool cornerFilled;
};

class ArtShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ArtShapeTest, FillsTheShapeAndLeavesTheRestClear)
{
    ArtSpec art;
    art.shape = GetParam().shape;
    Bitmap b = DrawArt(art, 64, 32);
    ASSERT_EQ(b.rgba.size(), 64u * 32 * 4);
    EXPECT_EQ(AlphaAt(b, 32, 16), 255) << "the middle";
    EXPECT_EQ(AlphaAt(b, 0, 0) > 0, GetParam().cornerFilled) << "the top-left corner";
}

INSTANTIATE_TEST_SUITE_P(Shapes, ArtShapeTest,
                         ::testing::Values(ShapeCase{ArtShape::Rect, true}, ShapeCase{ArtShape::RoundRect, false},
                                           ShapeCase{ArtShape::Circle, false}, ShapeCase{ArtShape::Diamond, false},
                                           ShapeCase{ArtShape::Banner, true}));

TEST(ArtTest, IsReproducibleAndTheSeedChangesTheGrain)
{
    ArtSpec art;
    art.gradient = ArtGradient::Vertical;
    // Some noise is needed, as the seed would have nothing to change without grain.
    art.noise = 0.5f;
    art.seed = 7;
    Bitmap a = DrawArt(art, 16, 16), b = DrawArt(art, 16, 16);
    EXPECT_EQ(a.rgba, b.rgba);
    art.seed = 8;
    EXPECT_NE(DrawArt(art, 16, 16).rgba, a.rgba);
}

TEST(ArtTest, BannerHasItsNotchAndBorder)
{
    ArtSpec art;
    art.shape = ArtShape::Banner;
    art.border = 2;
    art.borderColor = Color::Black();
    art.color = Color::White();
    Bitmap b = DrawArt(art, 40, 20);
    // Two pixels in from the right edge at half height, where the notch leaves the bitmap clear
    // although a plain rectangle would be filled.
    EXPECT_EQ(AlphaAt(b, 38, 10), 0) << "inside the notch";
    // These read the red byte: x = 0 lies within the border of 2, and x = 10 is well inside it.
    EXPECT_EQ(b.rgba[(10 * 40 + 0) * 4], 0) << "the border is black";
    EXPECT_EQ(b.rgba[(10 * 40 + 10) * 4], 255) << "the fill is white";
}

// Pictures of art are kept between runs under their recipe: every field, and the drawing's
// version, must change it.
TEST(ArtTest, TheRecipeChangesWithEveryFieldAndTheVersion)
{
    struct Case {
        const char* field;
        void (*change)(ArtSpec& art);
    };
    // Each row changes a single field to something other than its default; a row that set the
    // default would fail. A field added to ArtSpec is not covered until it has a row here.
    const Case cases[] = {
        {"shape", [](ArtSpec& a) { a.shape = ArtShape::Circle; }},
        {"color", [](ArtSpec& a) { a.color.g = 0.51f; }},
        {"color2", [](ArtSpec& a) { a.color2.a = 0.5f; }},
        {"gradient", [](ArtSpec& a) { a.gradient = ArtGradient::Radial; }},
        {"noise", [](ArtSpec& a) { a.noise = 0.01f; }},
        {"seed", [](ArtSpec& a) { a.seed = 2; }},
        {"border", [](ArtSpec& a) { a.border = 1; }},
        {"borderColor", [](ArtSpec& a) { a.borderColor.b = 1; }},
        {"corner", [](ArtSpec& a) { a.corner = 9; }},
    };
    const ArtSpec plain;
    EXPECT_EQ(ArtRecipe(plain), ArtRecipe(ArtSpec{}));
    EXPECT_NE(ArtRecipe(plain, ArtVersion + 1), ArtRecipe(plain)) << "the version";
    for (const Case& c : cases) {
        ArtSpec changed = plain;
        c.change(changed);
        EXPECT_NE(ArtRecipe(changed), ArtRecipe(plain)) << c.field;
    }
}

// The pixels of a spread of art, hashed: when DrawArt draws otherwise, pictures kept by the
// older drawing must not be used, so ArtVersion is raised and its fingerprint recorded here.
TEST(ArtTest, TheDrawingIsTheOneItsVersionNames)
{
    // Pairs of a version and the hash of its pixels. Only the pair for the current ArtVersion is
    // compared.
    const std::pair<uint32_t, uint64_t> fingerprints[] = {{1, 0xf44d1e72de03e6b8}};
    std::vector<ArtSpec> arts;
    // Five shapes by four gradients give 20 specs, each drawn at two sizes below, so 40 bitmaps go
    // into the hash.
    for (ArtShape shape : {ArtShape::Rect, ArtShape::RoundRect, ArtShape::Circle, ArtShape::Diamond, ArtShape::Banner})
        for (ArtGradient gradient : {ArtGradient::None, ArtGradient::Vertical, ArtGradient::Horizontal, ArtGradient::Radial}) {
            ArtSpec art;
            art.shape = shape;
            art.gradient = gradient;
            art.color = Color::FromRgba8(10, 26, 44, 250);
            art.color2 = Color::FromRgba8(246, 221, 150);
            // Noise varies with the gradient and the border with the shape, so that plain, lightly
            // and heavily grained art, with and without a border, are all covered without more
            // loops.
            art.noise = gradient == ArtGradient::Vertical ? 0.06f : gradient == ArtGradient::Radial ? 0.5f : 0;
            art.seed = 7;
            art.border = shape == ArtShape::Rect ? 0 : 2.5f;
            art.borderColor = Color::FromRgba8(92, 60, 20);
            arts.push_back(art);
        }
    // This is 64-bit FNV-1a, running on from one bitmap to the next. The order of shapes,
    // gradients and sizes is therefore part of the result, and changing it changes the hash even
    // if DrawArt is untouched.
    uint64_t hash = 14695981039346656037ull;
    for (const ArtSpec& art : arts)
        for (auto [w, h] : {std::pair{37, 23}, std::pair{64, 64}}) {
            Bitmap b = DrawArt(art, w, h);
            for (uint8_t byte : b.rgba)
                hash = (hash ^ byte) * 1099511628211ull;
        }
    // Stays false when the current version has no pair, so raising ArtVersion without recording
    // its hash fails too, with the value to record in the message.
    bool named = false;
    for (auto [version, fingerprint] : fingerprints)
        if (version == ArtVersion) {
            named = true;
            EXPECT_EQ(hash, fingerprint) << "DrawArt draws other pixels than version " << ArtVersion
                                         << " did: raise ArtVersion and record 0x" << std::hex << hash;
        }
    EXPECT_TRUE(named) << "record ArtVersion " << ArtVersion << " with 0x" << std::hex << hash;
}

TEST(ArtTest, SizesAreBoundedAndPlaceholdersDiffer)
{
    // A width of 0 is raised to 1, and one of 100000 is cut to 4096.
    EXPECT_EQ(DrawArt({}, 0, -5).width, 1);
    EXPECT_EQ(DrawArt({}, 100000, 1).width, 4096);
    // The size is the same, so the difference can only come from the name.
    EXPECT_NE(DrawPlaceholder(16, 16, "p/a").rgba, DrawPlaceholder(16, 16, "p/b").rgba);
}

} // namespace
