// SVG pictures and code-drawn art kept on disk between runs: drawn from there pixel for
// pixel as drawn, found only by their own source and size (art by its drawing's version
// too), never from a file that does not match, and the folder held to its size.
#if VEXO_HAS_SDL
#include "Backend/Sdl/RasterStore.h"
#include "Backend/Sdl/SdlWindow.h"
#include "Support/ClockScope.h"
#include "Support/TempFolder.h"
#include "Toolkit/Art.h"
#include "Toolkit/ImageDef.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <vector>

using namespace Kestrola::Vexo;
using Backend::RasterStore;
namespace fs = std::filesystem;

namespace {

constexpr int kSide = 200; // 40,000 pixels: large enough to be kept

// A soft gradient over a half-transparent disc, so every channel and the alpha vary.
const std::string kSvg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
<defs><radialGradient id="g"><stop offset="0" stop-color="#f0c060"/><stop offset="1" stop-color="#2060a0" stop-opacity="0.3"/></radialGradient></defs>
<rect x="0" y="0" width="100" height="50" fill="#336d80"/><circle cx="50" cy="50" r="45" fill="url(#g)"/></svg>)svg";

std::span<const uint8_t> Bytes(const std::string& s)
{
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

Toolkit::ImageDefPtr SvgImage(const std::string& svg)
{
    auto def = std::make_shared<Toolkit::ImageDef>();
    def->key = "test/disc";
    def->name = "disc";
    def->file = "disc.svg";
    def->bytes = std::make_shared<const std::vector<uint8_t>>(svg.begin(), svg.end());
    def->size = {100, 100};
    return def;
}

SDL_Surface* Filled(int width, int height, uint32_t rgba)
{
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, rgba >> 24, (rgba >> 16) & 0xFF, (rgba >> 8) & 0xFF, rgba & 0xFF));
    return s;
}

uint32_t FirstPixel(SDL_Surface* s)
{
    uint8_t r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(*static_cast<const uint32_t*>(s->pixels), s->format, &r, &g, &b, &a);
    return (uint32_t{r} << 24) | (uint32_t{g} << 16) | (uint32_t{b} << 8) | a;
}

// The loading cover's kind of art: a grainy gradient, every pixel drawn anew.
Toolkit::ArtSpec SeaArt()
{
    Toolkit::ArtSpec sea;
    sea.gradient = Toolkit::ArtGradient::Vertical;
    sea.color = Toolkit::Color::FromRgba8(10, 26, 44);
    sea.color2 = Toolkit::Color::FromRgba8(22, 74, 92);
    sea.noise = 0.06f;
    sea.seed = 7;
    return sea;
}

Toolkit::ImageDefPtr ArtImage()
{
    auto def = std::make_shared<Toolkit::ImageDef>();
    def->key = "test/sea";
    def->name = "sea";
    def->size = {100, 100};
    def->art = SeaArt();
    return def;
}

// Every pixel of a canvas after drawing the picture at kSide × kSide on black.
std::vector<uint32_t> Drawn(const std::string& storeFolder, const Toolkit::ImageDef& image = *SvgImage(kSvg))
{
    Backend::SdlCanvas canvas{kSide, kSide};
    EXPECT_TRUE(canvas.Valid());
    canvas.Renderer().KeepPicturesIn(storeFolder);
    canvas.Renderer().Clear(Toolkit::Color::Black());
    canvas.Renderer().DrawImage(image, {0, 0, kSide, kSide}, {});
    std::vector<uint32_t> pixels;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            pixels.push_back(canvas.PixelAt(x, y));
    return pixels;
}

class SdlRasterStoreTest : public ::testing::Test {
protected:
    std::string Folder() const { return temp.Path() + "pictures/"; }
    Testing::ClockScope clock;
    Testing::TempFolder temp;
};

TEST_F(SdlRasterStoreTest, AKeptPictureIsDrawnFromTheStorePixelForPixelAsRasterised)
{
    const auto fresh = Drawn("");
    EXPECT_EQ(Drawn(Folder()), fresh) << "rasterised and kept";
    RasterStore store(Folder());
    const std::string path = store.PathOf(Bytes(kSvg), kSide, kSide);
    ASSERT_TRUE(fs::is_regular_file(path));
    EXPECT_EQ(Drawn(Folder()), fresh) << "drawn from the store";

    // The store is what the second drawing read: its pixels changed, the drawing changes.
    SDL_Surface* green = Filled(kSide, kSide, 0x00FF00FFu);
    store.Keep(Bytes(kSvg), green);
    SDL_FreeSurface(green);
    EXPECT_EQ(Drawn(Folder()).front(), 0x00FF00FFu);
}

TEST_F(SdlRasterStoreTest, ArtIsKeptAndAPictureOfAnotherDrawingVersionIsNotUsed)
{
    const auto fresh = Drawn("", *ArtImage());
    EXPECT_EQ(Drawn(Folder(), *ArtImage()), fresh) << "drawn and kept";
    RasterStore store(Folder());
    const auto recipe = Toolkit::ArtRecipe(SeaArt());
    ASSERT_TRUE(fs::is_regular_file(store.PathOf(recipe, kSide, kSide)));
    EXPECT_EQ(Drawn(Folder(), *ArtImage()), fresh) << "drawn from the store";

    SDL_Surface* green = Filled(kSide, kSide, 0x00FF00FFu);
    store.Keep(recipe, green);
    EXPECT_EQ(Drawn(Folder(), *ArtImage()).front(), 0x00FF00FFu) << "the store is what it read";
    // The same art kept by another version of the drawing: drawn again by this one.
    fs::remove(store.PathOf(recipe, kSide, kSide));
    store.Keep(Toolkit::ArtRecipe(SeaArt(), Toolkit::ArtVersion - 1), green);
    SDL_FreeSurface(green);
    EXPECT_EQ(Drawn(Folder(), *ArtImage()), fresh);
}

TEST_F(SdlRasterStoreTest, APictureIsFoundOnlyByItsOwnSvgAndSize)
{
    RasterStore store(Folder());
    SDL_Surface* red = Filled(kSide, kSide, 0xFF0000FFu);
    store.Keep(Bytes(kSvg), red);
    SDL_FreeSurface(red);
    SDL_Surface* found = store.Find(Bytes(kSvg), kSide, kSide);
    ASSERT_TRUE(found);
    EXPECT_EQ(FirstPixel(found), 0xFF0000FFu);
    SDL_FreeSurface(found);
    EXPECT_FALSE(store.Find(Bytes(kSvg + " "), kSide, kSide)) << "another SVG";
    EXPECT_FALSE(store.Find(Bytes(kSvg), kSide + 1, kSide)) << "another size";
    EXPECT_FALSE(RasterStore().Find(Bytes(kSvg), kSide, kSide)) << "a store without a folder keeps nothing";
}

TEST_F(SdlRasterStoreTest, AFileThatDoesNotMatchIsNotUsedAndIsRemoved)
{
    struct Case {
        const char* what;
        void (*spoil)(const std::string& path);
    };
    const Case cases[] = {
        {"cut short", [](const std::string& p) { fs::resize_file(p, fs::file_size(p) - 1); }},
        {"longer", [](const std::string& p) { std::ofstream(p, std::ios::binary | std::ios::app) << 'x'; }},
        {"another mark", [](const std::string& p) {
             std::fstream f(p, std::ios::binary | std::ios::in | std::ios::out);
             f.put('Q');
         }},
        {"another width inside", [](const std::string& p) {
             std::fstream f(p, std::ios::binary | std::ios::in | std::ios::out);
             f.seekp(24);
             f.put('\x07');
         }},
    };
    for (const Case& c : cases) {
        RasterStore store(Folder());
        SDL_Surface* red = Filled(kSide, kSide, 0xFF0000FFu);
        store.Keep(Bytes(kSvg), red);
        SDL_FreeSurface(red);
        const std::string path = store.PathOf(Bytes(kSvg), kSide, kSide);
        c.spoil(path);
        EXPECT_FALSE(store.Find(Bytes(kSvg), kSide, kSide)) << c.what;
        EXPECT_FALSE(fs::exists(path)) << c.what;
    }
}

TEST_F(SdlRasterStoreTest, SmallPicturesAreNotKeptAndTheFolderKeepsToItsSize)
{
    RasterStore store(Folder(), 4 * (size_t{kSide} * kSide * 4 + 64));
    SDL_Surface* small = Filled(100, 100, 0xFF0000FFu);
    store.Keep(Bytes(kSvg), small);
    SDL_FreeSurface(small);
    EXPECT_FALSE(fs::exists(store.PathOf(Bytes(kSvg), 100, 100))) << "10,000 pixels rasterise faster than a file opens";
    // Unless the drawing is long: reading it costs the same at any size.
    const std::string longSvg = kSvg + std::string(RasterStore::MinSvgBytes, ' ');
    small = Filled(100, 100, 0xFF0000FFu);
    store.Keep(Bytes(longSvg), small);
    SDL_FreeSurface(small);
    SDL_Surface* found = store.Find(Bytes(longSvg), 100, 100);
    ASSERT_TRUE(found) << "a small picture of a long drawing is kept";
    EXPECT_EQ(FirstPixel(found), 0xFF0000FFu);
    SDL_FreeSurface(found);
    fs::remove(store.PathOf(Bytes(longSvg), 100, 100));

    std::vector<std::string> svgs;
    for (int i = 0; i < 4; ++i) {
        svgs.push_back(kSvg + std::string(static_cast<size_t>(i), ' '));
        SDL_Surface* s = Filled(kSide, kSide, 0x0000FFFFu);
        store.Keep(Bytes(svgs.back()), s);
        SDL_FreeSurface(s);
        // Told apart by their times even on a coarse clock.
        fs::last_write_time(store.PathOf(Bytes(svgs.back()), kSide, kSide),
                            fs::file_time_type::clock::now() - std::chrono::seconds(10 - i));
    }
    // A use makes the first the newest: the second, used longest ago, goes at the next keep.
    SDL_FreeSurface(store.Find(Bytes(svgs[0]), kSide, kSide));
    SDL_Surface* s = Filled(kSide, kSide, 0x0000FFFFu);
    store.Keep(Bytes(kSvg + "!"), s);
    SDL_FreeSurface(s);
    EXPECT_TRUE(fs::exists(store.PathOf(Bytes(svgs[0]), kSide, kSide)));
    EXPECT_FALSE(fs::exists(store.PathOf(Bytes(svgs[1]), kSide, kSide)));
    EXPECT_TRUE(fs::exists(store.PathOf(Bytes(svgs[2]), kSide, kSide)));
    EXPECT_TRUE(fs::exists(store.PathOf(Bytes(svgs[3]), kSide, kSide)));
    EXPECT_TRUE(fs::exists(store.PathOf(Bytes(kSvg + "!"), kSide, kSide)));
}

} // namespace
#endif
