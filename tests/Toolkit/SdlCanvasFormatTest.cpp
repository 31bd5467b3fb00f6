// Pictures on canvases of a window's pixel formats, where they become textures through the
// channel move (a window's textures are ARGB8888) rather than as they are: the colours stay
// where they belong, a nearly opaque picture is made wholly opaque, clear and opaque parts of
// a large picture show as they are, and a kept picture draws what was drawn.
#if VEXO_HAS_SDL
#include "Backend/Sdl/SdlWindow.h"
#include "Support/ClockScope.h"
#include "Support/TempFolder.h"
#include "Toolkit/ImageDef.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace Kestrola::Vexo;
using Toolkit::ArtShape;
using Toolkit::ArtSpec;
using Toolkit::Color;

namespace {

constexpr int kSide = 160;

Toolkit::ImageDefPtr ArtImage(const char* key, ArtSpec art)
{
    auto def = std::make_shared<Toolkit::ImageDef>();
    def->key = key;
    def->name = key;
    def->size = {kSide, kSide};
    def->art = art;
    return def;
}

// Red and half as much blue, not quite opaque.
ArtSpec NearlyOpaque()
{
    ArtSpec art;
    art.color = Color::FromRgba8(200, 0, 100, 245);
    return art;
}

ArtSpec GreenDisc()
{
    ArtSpec art;
    art.shape = ArtShape::Circle;
    art.color = Color::FromRgba8(0, 180, 0);
    return art;
}

int Channel(uint32_t rgba, int shift)
{
    return static_cast<int>((rgba >> shift) & 0xFF);
}

class SdlCanvasFormatTest : public ::testing::TestWithParam<uint32_t> {
protected:
    Testing::ClockScope clock;
    Testing::TempFolder temp;
};

TEST_P(SdlCanvasFormatTest, PicturesShowTheirOwnColoursAndParts)
{
    const std::string store = temp.Path() + "pictures/";
    std::vector<uint32_t> first;
    for (int run = 0; run < 2; ++run) {
        Backend::SdlCanvas canvas{2 * kSide, kSide, {}, GetParam()};
        ASSERT_TRUE(canvas.Valid());
        canvas.Renderer().KeepPicturesIn(store);
        canvas.Renderer().Clear(Color::Black());
        Toolkit::ImageStyle half;
        half.tint = Color::White().WithAlpha(0.5f);
        canvas.Renderer().DrawImage(*ArtImage("test/nearly", NearlyOpaque()), {0, 0, kSide, kSide}, half);
        canvas.Renderer().DrawImage(*ArtImage("test/disc", GreenDisc()), {kSide, 0, kSide, kSide}, {});

        // Wholly opaque at half its tint: half its colour over black, not less.
        const uint32_t drawn = canvas.PixelAt(kSide / 2, kSide / 2);
        EXPECT_NEAR(Channel(drawn, 24), 100, 1) << "red";
        EXPECT_EQ(Channel(drawn, 16), 0) << "green";
        EXPECT_NEAR(Channel(drawn, 8), 50, 1) << "blue";
        // The disc's middle is its green, its corner stays the black beneath.
        EXPECT_EQ(canvas.PixelAt(kSide + kSide / 2, kSide / 2), 0x00B400FFu);
        EXPECT_EQ(canvas.PixelAt(kSide + 2, 2), 0x000000FFu);

        std::vector<uint32_t> pixels;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < 2 * kSide; ++x)
                pixels.push_back(canvas.PixelAt(x, y));
        if (run == 0)
            first = pixels;
        else
            EXPECT_EQ(pixels, first) << "drawn from the kept pictures";
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, SdlCanvasFormatTest,
                         ::testing::Values(SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888));

} // namespace
#endif
