// A page panned or zoomed under a caption: the window moves the pixels it kept of the page
// and draws only what the move uncovered, exactly for a move by whole pixels; pixels moved
// by parts of a pixel or scaled stand in until the view is still, then are drawn afresh.
#if VEXO_HAS_SDL
#include "Backend/Sdl/DrawList.h"
#include "Support/ClockScope.h"
#include "Support/KeptFrames.h"
#include "Toolkit/Component.h"
#include "Toolkit/Image.h"
#include "Toolkit/Stage.h"
#include "Toolkit/TextField.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Kestrola::Vexo;
using namespace Kestrola::Vexo::Toolkit;
using Backend::DrawList;

namespace {

std::shared_ptr<Image> Layer(int i, Vec2 at)
{
    auto def = std::make_shared<ImageDef>();
    def->key = "test/page" + std::to_string(i);
    def->size = {120, 80};
    def->art = ArtSpec{};
    def->art->color = Color::FromRgba8(static_cast<uint8_t>(20 * i), 90, static_cast<uint8_t>(250 - 20 * i), i % 3 ? 160 : 255);
    auto image = std::make_shared<Image>();
    image->SetSource(def);
    image->SetPosition(at);
    image->SetSize({120, 80});
    return image;
}

class SdlMovedFrameTest : public ::testing::Test {
protected:
    SdlMovedFrameTest() : stage(window.canvas.Fonts(), {400, 200})
    {
        page->SetSize({800, 400});
        for (int i = 0; i < 12; ++i)
            page->AddChild(Layer(i, {static_cast<float>(-60 + 45 * i), static_cast<float>(-20 + 17 * (i % 5))}));
        stage.Root().AddChild(page);
        caption->SetText("海图");
        caption->SetFontSize(24);
        caption->SetSize({200, 40});
        caption->SetPosition({100, 150});
        stage.Root().AddChild(caption);
    }
    std::pair<std::vector<uint32_t>, std::vector<uint32_t>> Frame() { return window.Frame(stage); }

    Testing::ClockScope clock;
    Testing::KeptFrames window{400, 200, 2};
    Stage stage;
    ComponentPtr page = std::make_shared<Component>();
    std::shared_ptr<TextField> caption = std::make_shared<TextField>();
};

} // namespace

TEST_F(SdlMovedFrameTest, APanByWholePixelsMovesTheKeptPixelsExactly)
{
    ASSERT_TRUE(window.canvas.Valid());
    Frame();
    caption->SetText("海图.");
    Frame(); // the page is kept from here
    ASSERT_GT(window.canvas.Renderer().KeptCalls(), 0u);
    struct Step {
        const char* what;
        std::function<void()> change;
    } steps[] = {
        {"right and up", [&] { page->SetPosition(page->Position() + Vec2{7, -3}); }},
        {"left, with the caption changing", [&] {
             page->SetPosition(page->Position() + Vec2{-30, 0});
             caption->SetText("海图..");
         }},
        // A page drawing only what is near the view: a layer far off screen comes and goes.
        {"a layer far out of view added", [&] {
             page->AddChild(Layer(12, {900, 10}));
             page->SetPosition(page->Position() + Vec2{0, 5});
         }},
        {"and taken away", [&] {
             page->RemoveChildAt(page->ChildCount() - 1);
             page->SetPosition(page->Position() + Vec2{-4, 0});
         }},
    };
    for (const auto& step : steps) {
        step.change();
        auto [kept, afresh] = Frame();
        EXPECT_TRUE(window.canvas.Renderer().MovedKept()) << step.what;
        EXPECT_FALSE(window.canvas.Renderer().KeptApproximately()) << step.what;
        EXPECT_EQ(Testing::Differing(kept, afresh), 0u) << step.what;
    }
}

TEST_F(SdlMovedFrameTest, PixelsMovedByPartsOfAPixelOrScaledStandInUntilTheViewIsStill)
{
    ASSERT_TRUE(window.canvas.Valid());
    Frame();
    Frame();
    struct Step {
        const char* what;
        std::function<void()> change;
    } steps[] = {
        {"a pan by half a pixel", [&] { page->SetPosition(page->Position() + Vec2{10.5f, 0}); }},
        {"a zoom in about a point", [&] {
             page->SetScale({1.1f, 1.1f});
             page->SetPosition(page->Position() - Vec2{20, 10});
         }},
        {"a zoom out, uncovering the edges", [&] { page->SetScale({0.9f, 0.9f}); }},
    };
    for (const auto& step : steps) {
        // At rest the caption was kept with the page: the move's first frame is drawn afresh,
        // keeping the page alone.
        page->SetPosition(page->Position() + Vec2{1, 0});
        auto [first, firstAfresh] = Frame();
        EXPECT_FALSE(window.canvas.Renderer().MovedKept()) << step.what;
        EXPECT_EQ(Testing::Differing(first, firstAfresh), 0u) << step.what;
        step.change();
        auto [kept, afresh] = Frame();
        EXPECT_TRUE(window.canvas.Renderer().MovedKept()) << step.what;
        EXPECT_TRUE(window.canvas.Renderer().KeptApproximately()) << step.what;
        EXPECT_LT(Testing::Differing(kept, afresh), kept.size() / 2) << step.what << ": close to the frame afresh";
        for (int still = 1; still < Backend::SdlRenderer::RestFrames; ++still)
            EXPECT_TRUE((Frame(), window.canvas.Renderer().KeptApproximately())) << step.what << ", still frame " << still;
        auto [rested, rest] = Frame();
        EXPECT_FALSE(window.canvas.Renderer().KeptApproximately()) << step.what;
        EXPECT_EQ(Testing::Differing(rested, rest), 0u) << step.what << ": drawn afresh once still";
    }
}

TEST_F(SdlMovedFrameTest, WhatChangesEveryFewFramesStaysOutOfTheKeptPixels)
{
    ASSERT_TRUE(window.canvas.Valid());
    // A boat on the page following its voyage every fourth frame only, as boats far from
    // the middle of the view do: a pan still moves the kept pixels every frame, exactly.
    auto boat = Layer(12, {150, 60});
    page->AddChild(boat);
    for (int f = 0; f < 24; ++f) {
        if (f % 4 == 0)
            boat->SetPosition(boat->Position() + Vec2{3, 0});
        if (f >= 8)
            page->SetPosition(page->Position() + Vec2{-2, 1});
        auto [kept, afresh] = Frame();
        EXPECT_EQ(Testing::Differing(kept, afresh), 0u) << "frame " << f;
        if (f >= 8) {
            EXPECT_TRUE(window.canvas.Renderer().MovedKept()) << "frame " << f;
            EXPECT_GE(window.canvas.Renderer().KeptCalls(), 12u) << "frame " << f;
        }
    }
}

TEST_F(SdlMovedFrameTest, AWindowDrawsOverOnlyWhereTheLastFrameDrewYetShowsTheWholeFrame)
{
    ASSERT_TRUE(window.canvas.Valid());
    // Boats sailing over the page, still and then panned with it, as the window draws them
    // frame after frame (its pixels left as they are between frames), against every frame
    // drawn afresh elsewhere: every pixel the same.
    Backend::SdlCanvas fresh{400, 200};
    std::vector<std::shared_ptr<Image>> boats;
    for (int i = 0; i < 3; ++i) {
        boats.push_back(Layer(13 + i, {static_cast<float>(60 + 90 * i), 40}));
        boats.back()->SetSize({40, 30});
        page->AddChild(boats.back());
    }
    auto all = [](const Backend::SdlCanvas& c) { return Testing::CanvasPixels(c, 400, 200, 1); };
    for (int f = 0; f < 30; ++f) {
        for (size_t i = 0; i < boats.size(); ++i)
            boats[i]->SetPosition(boats[i]->Position() + Vec2{2.5f - static_cast<float>(i) * 2, 1.5f});
        if (f % 7 == 0)
            caption->SetText(f % 2 ? "海图" : "海图.");
        if (f >= 12 && f < 20)
            page->SetPosition(page->Position() + Vec2{-3, 1});
        window.Draw(stage);
        window.Shown().Replay(fresh.Renderer());
        EXPECT_EQ(Testing::Differing(all(window.canvas), all(fresh)), 0u) << "frame " << f;
        if (f >= 4) {
            EXPECT_GT(window.canvas.Renderer().KeptCalls(), 0u) << "frame " << f;
        }
    }
}

TEST_F(SdlMovedFrameTest, APageThatChangesAsItMovesIsDrawnAfresh)
{
    ASSERT_TRUE(window.canvas.Valid());
    Frame();
    caption->SetText("海图.");
    Frame();
    page->SetPosition({5, 5});
    page->GetChildAt(3)->SetAlpha(0.4f);
    auto [kept, afresh] = Frame();
    EXPECT_FALSE(window.canvas.Renderer().MovedKept());
    EXPECT_EQ(Testing::Differing(kept, afresh), 0u);
}

TEST(SdlDrawListMoveTest, TheMoveIsFoundFromTheCallsOnScreen)
{
    auto def = std::make_shared<ImageDef>();
    def->key = "test/tile";
    const Rect screen{0, 0, 400, 200};
    auto frame = [&](float scale, Vec2 offset, bool farTile) {
        DrawList list;
        list.Clear(Color::Black());
        ImageStyle style;
        style.pixelsPerUnit = scale;
        for (int i = 0; i < 10; ++i)
            list.DrawImage(*def, {(40.0f * i) * scale + offset.x, 20 * scale + offset.y, 40 * scale, 40 * scale}, style);
        if (farTile)
            list.DrawImage(*def, {2000 * scale + offset.x, 0, 40 * scale, 40 * scale}, style);
        list.DrawText("海图", Vec2{100, 100} * scale + offset, 20 * scale, Color::White());
        return list;
    };
    const DrawList before = frame(1, {}, false);
    struct Case {
        const char* what;
        DrawList now;
        float scale;
        Vec2 offset;
    } cases[] = {
        {"a pan", frame(1, {-13, 4}, false), 1, {-13, 4}},
        {"a zoom", frame(1.25f, {-50, -25}, false), 1.25f, {-50, -25}},
        {"a pan bringing a tile from far off", frame(1, {-3, 0}, true), 1, {-3, 0}},
    };
    for (const auto& c : cases) {
        auto move = c.now.MovedStart(before, {before.Size()}, screen);
        EXPECT_EQ(move.calls, c.now.Size()) << c.what;
        EXPECT_EQ(move.marked.at(0), c.now.Size()) << c.what;
        EXPECT_EQ(move.otherCalls, before.Size()) << c.what;
        EXPECT_NEAR(move.scale, c.scale, 1e-5f) << c.what;
        EXPECT_NEAR(move.offset.x, c.offset.x, 1e-3f) << c.what;
        EXPECT_NEAR(move.offset.y, c.offset.y, 1e-3f) << c.what;
    }
    // Tiles their drawer puts on whole pixels: moved by parts of a pixel they land within a
    // pixel of the move's place, which stands in until the view is still; moved by whole
    // pixels they must land on it.
    auto snappedTiles = [&](float dx, float shift) {
        DrawList list;
        list.Clear(Color::Black());
        list.DrawImage(*def, {5.3f + dx, 100, 40, 40}, {}); // the sea under them, on no whole pixel
        for (int i = 0; i < 6; ++i)
            list.DrawImage(*def, {std::round(10.3f + dx) + 64.0f * i + (i == 3 ? shift : 0), 20, 64, 64}, {});
        return list;
    };
    const DrawList snappedBefore = snappedTiles(0, 0);
    struct SnappedCase {
        const char* what;
        float dx, shift;
        size_t calls;
    } snappedCases[] = {
        {"a pan by parts of a pixel", 6.4f, 0, 8},
        {"a pan by whole pixels", 6, 0, 8},
        {"a tile a pixel off in a pan by whole pixels", 6, 1, 5},
    };
    for (const auto& c : snappedCases)
        EXPECT_EQ(snappedTiles(c.dx, c.shift).MovedStart(snappedBefore, {}, screen).calls, c.calls) << c.what;
    // A text that changed as the view moved: the tiles before it moved, the whole did not.
    DrawList other;
    other.Clear(Color::Black());
    for (int i = 0; i < 10; ++i)
        other.DrawImage(*def, {40.0f * i - 13, 24, 40, 40}, {});
    other.DrawText("海图二", {87, 104}, 20, Color::White());
    auto move = other.MovedStart(before, {before.Size(), 11, 5}, screen);
    EXPECT_EQ(move.calls, 11u);
    EXPECT_EQ(move.marked, (std::vector<size_t>{0, 11, 5}));
}
#endif
