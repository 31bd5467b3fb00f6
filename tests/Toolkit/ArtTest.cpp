#include "Toolkit/Art.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo::Toolkit;

namespace {

uint8_t AlphaAt(const Bitmap& b, int x, int y)
{
    return b.rgba[(static_cast<size_t>(y) * static_cast<size_t>(b.width) + static_cast<size_t>(x)) * 4 + 3];
}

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
    EXPECT_EQ(AlphaAt(b, 38, 10), 0) << "inside the notch";
    EXPECT_EQ(b.rgba[(10 * 40 + 0) * 4], 0) << "the border is black";
    EXPECT_EQ(b.rgba[(10 * 40 + 10) * 4], 255) << "the fill is white";
}

TEST(ArtTest, SizesAreBoundedAndPlaceholdersDiffer)
{
    EXPECT_EQ(DrawArt({}, 0, -5).width, 1);
    EXPECT_EQ(DrawArt({}, 100000, 1).width, 4096);
    EXPECT_NE(DrawPlaceholder(16, 16, "p/a").rgba, DrawPlaceholder(16, 16, "p/b").rgba);
}

} // namespace
