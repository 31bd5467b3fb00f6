// Images on the software canvas: SVG and art drawn at the pixel size in use and kept by
// size, PNG-less art following its drawn scale, and mirrored drawing.
#if VEXO_HAS_SDL
#include "Backend/Sdl/SdlWindow.h"
#include "Support/ClockScope.h"
#include "Toolkit/Image.h"
#include "Toolkit/Packages.h"
#include "Toolkit/Stage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Kestrola::Vexo;
using namespace Kestrola::Vexo::Toolkit;

namespace {

// Draws small scenes on a 400 by 200 software canvas, then reads single pixels and the renderer's
// count of rasterisations. Most scenes go through Draw, which puts one object on a short-lived
// stage; tests about clips or successive frames use the renderer or a stage of their own. The
// canvas lasts for a whole test, so its cache and counts carry over from one draw to the next, and
// each expected count includes the draws before it.
constexpr uint32_t kRed = 0xFF0000FFu;
// Pixels hold red, green, blue and alpha from the highest byte down, so this is full blue at full
// alpha.
constexpr uint32_t kBlue = 0x0000FFFFu;
constexpr uint32_t kBlack = 0x000000FFu;

// Left half red, right half blue: mirrored, the halves swap.
const char* kHalves = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">
<rect x="0" y="0" width="20" height="20" fill="#ff0000"/><rect x="20" y="0" width="20" height="20" fill="#0000ff"/></svg>)";

// The bytes are the SVG text itself, and the size matches its 40 by 20 view box, so the halves
// meet at the middle of whatever width is drawn.
ImageDefPtr SvgImage(const std::string& svg)
{
    auto def = std::make_shared<ImageDef>();
    def->key = "test/halves";
    def->name = "halves";
    def->file = "halves.svg";
    def->bytes = std::make_shared<const std::vector<uint8_t>>(svg.begin(), svg.end());
    def->size = {40, 20};
    return def;
}

class SdlImageTest : public ::testing::Test {
protected:
    // The stage ends with the call while the canvas keeps its pixels and rasters, so a second Draw
    // can show what came from the cache.
    void Draw(const ObjectPtr& object)
    {
        Stage stage(canvas.Fonts(), {400, 200});
        stage.Root().AddChild(object);
        stage.Update();
        canvas.Renderer().Clear(Color::Black());
        stage.Draw(canvas.Renderer());
        // The caller may still hold the object, so it is detached before the stage goes away.
        stage.Root().RemoveChildren();
    }
    static std::shared_ptr<Image> ImageAt(ImageDefPtr def, Vec2 pos, Vec2 size)
    {
        auto image = std::make_shared<Image>();
        image->SetSource(std::move(def));
        image->SetPosition(pos);
        image->SetSize(size);
        return image;
    }
    Testing::ClockScope clock;
    Backend::SdlCanvas canvas{400, 200};
};

TEST_F(SdlImageTest, AnSvgIsDrawnAtTheSizeInUseAndKeptBySize)
{
    ASSERT_TRUE(canvas.Valid());
    auto def = SvgImage(kHalves);
    Draw(ImageAt(def, {0, 0}, {400, 200}));
    // Ten times its declared size, and the edge between the halves stays one sharp line.
    EXPECT_EQ(canvas.PixelAt(198, 100), kRed);
    // The halves meet at 20 × 10 = 200. A 40-pixel raster smoothly stretched ten times would mix
    // the colours for about five pixels on either side, reaching both 198 and 201.
    EXPECT_EQ(canvas.PixelAt(201, 100), kBlue);
    EXPECT_EQ(canvas.Renderer().Rasterisations(), 1u);
    Draw(ImageAt(def, {0, 0}, {400, 200}));
    EXPECT_EQ(canvas.Renderer().Rasterisations(), 1u) << "the same size comes from the cache";
    Draw(ImageAt(def, {0, 0}, {80, 40}));
    EXPECT_EQ(canvas.PixelAt(38, 20), kRed);
    EXPECT_EQ(canvas.PixelAt(41, 20), kBlue);
    EXPECT_EQ(canvas.Renderer().Rasterisations(), 2u);
    EXPECT_EQ(canvas.Renderer().CachedRasters(), 2u);
}

TEST_F(SdlImageTest, ANegativeScaleDrawsMirroredInPlace)
{
    ASSERT_TRUE(canvas.Valid());
    auto image = ImageAt(SvgImage(kHalves), {100, 50}, {40, 20});
    // The pivot is a fraction of the size, so 0.5 keeps the centre still while the negative scale
    // swaps left and right.
    image->SetPivot({0.5f, 0.5f});
    image->SetScale({-2, 2});
    Draw(image);
    // Twice the size around its centre (120, 60): 80 × 40 from (80, 40), blue on the left.
    EXPECT_EQ(canvas.PixelAt(90, 60), kBlue);
    EXPECT_EQ(canvas.PixelAt(150, 60), kRed);
    // The image spans x 80 to 160, so black ten pixels beyond each end shows it neither shifted
    // nor grew too wide.
    EXPECT_EQ(canvas.PixelAt(70, 60), kBlack);
    EXPECT_EQ(canvas.PixelAt(170, 60), kBlack);
}

TEST_F(SdlImageTest, ArtBordersFollowTheDrawnScale)
{
    ASSERT_TRUE(canvas.Valid());
    auto def = std::make_shared<ImageDef>();
    def->key = "test/panel";
    def->size = {40, 20};
    ArtSpec art;
    art.color = {0, 0, 1, 1};
    art.border = 2;
    art.borderColor = {1, 0, 0, 1};
    def->art = art;
    auto image = ImageAt(def, {0, 0}, {40, 20});
    image->SetScale({5, 5});
    Draw(image);
    // A border of 2 at five times the size is 10 pixels wide, and the inside is not blurred.
    EXPECT_EQ(canvas.PixelAt(100, 5), kRed);
    // Rows 8 and 12 lie either side of the border's end at 2 × 5 = 10. Art rasterised at 40 by 20
    // and smoothly enlarged would blend the colours at both.
    EXPECT_EQ(canvas.PixelAt(100, 8), kRed);
    EXPECT_EQ(canvas.PixelAt(100, 12), kBlue);
    EXPECT_EQ(canvas.PixelAt(100, 50), kBlue);
}

TEST_F(SdlImageTest, AnImageOutOfSightIsNeitherDrawnNorRasterised)
{
    ASSERT_TRUE(canvas.Valid());
    auto def = SvgImage(kHalves);
    // Each rectangle touches the canvas edge without covering a pixel: at x = -40 a width of 40
    // ends at 0, where the canvas begins.
    for (Vec2 pos : {Vec2{400, 0}, Vec2{-40, 50}, Vec2{100, 200}, Vec2{100, -20}})
        Draw(ImageAt(def, pos, {40, 20}));
    EXPECT_EQ(canvas.Renderer().Rasterisations(), 0u) << "each just past an edge";
    // Clipped away inside the canvas: a clip of the left half, the image on the right.
    canvas.Renderer().Clear(Color::Black());
    canvas.Renderer().PushClip({0, 0, 200, 200});
    Toolkit::ImageStyle style;
    // From 300 to 340 the image is on the canvas but past the clip's end at 200, so only the clip
    // can rule it out.
    canvas.Renderer().DrawImage(*def, {300, 50, 40, 20}, style);
    EXPECT_EQ(canvas.Renderer().Rasterisations(), 0u);
    // This one spans 190 to 230 with red up to 210. Pixel 201 would therefore be red as well if
    // the clip did not cut it off.
    canvas.Renderer().DrawImage(*def, {190, 50, 40, 20}, style);
    EXPECT_EQ(canvas.Renderer().Rasterisations(), 1u) << "partly in sight";
    canvas.Renderer().PopClip();
    EXPECT_EQ(canvas.PixelAt(195, 60), kRed);
    EXPECT_EQ(canvas.PixelAt(201, 60), kBlack) << "the part beyond the clip stays unpainted";
}

TEST_F(SdlImageTest, PastTheRasterisationsOfAFrameTheNearestSizeStandsIn)
{
    ASSERT_TRUE(canvas.Valid());
    auto def = SvgImage(kHalves);
    // Leaves one 40 by 20 raster in the cache, ready to stand in for the wider sizes below.
    Draw(ImageAt(def, {0, 0}, {40, 20}));
    ASSERT_EQ(canvas.Renderer().Rasterisations(), 1u);
    // A stage of its own, because Draw would remove the children after one frame and this test
    // draws the same ones twice.
    Stage stage(canvas.Fonts(), {400, 200});
    // Widths 41, 42 and so on differ from each other and from the cached 40, so every image needs
    // its own raster and three exceed the frame's limit.
    for (int i = 0; i < Backend::SdlRenderer::RastersPerFrame + 3; ++i)
        stage.Root().AddChild(ImageAt(def, {0, static_cast<float>(i)}, {41.0f + static_cast<float>(i), 20}));
    stage.Update();
    canvas.Renderer().Clear(Color::Black());
    stage.Draw(canvas.Renderer());
    EXPECT_EQ(canvas.Renderer().Rasterisations(), 1u + Backend::SdlRenderer::RastersPerFrame);
    EXPECT_TRUE(canvas.Renderer().DrewStandIns()) << "a window draws the next frame even if nothing moved";
    canvas.Renderer().Clear(Color::Black());
    stage.Draw(canvas.Renderer());
    // One from the first draw, a full frame's limit, and the three left over: 1 + 3 = 4 beyond the
    // limit. The others come from the cache.
    EXPECT_EQ(canvas.Renderer().Rasterisations(), 4u + Backend::SdlRenderer::RastersPerFrame)
        << "the rest at their own size in the next frame";
    EXPECT_FALSE(canvas.Renderer().DrewStandIns());
}

} // namespace
#endif
