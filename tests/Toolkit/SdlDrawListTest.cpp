// A frame's draw calls kept and compared, so the window draws only frames that differ.
#if VEXO_HAS_SDL
#include "Backend/Null/NullBackend.h"
#include "Backend/Sdl/DrawList.h"
#include "Support/ClockScope.h"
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

// Records a stage with one picture and one text into a DrawList and compares the recordings: a
// still stage has to give equal lists, a changed one unequal lists, and a replay an equal copy.
// The second fixture draws ten stacked layers and a caption through a window that reuses earlier
// pixels, and compares its pixels with the same frame drawn afresh. In both, a test alters the
// fixture's objects and then calls Frame(), so each result depends on the changes left by earlier
// steps.
class SdlDrawListTest : public ::testing::Test {
protected:
    SdlDrawListTest() : stage(fonts, {400, 200})
    {
        image->SetSource(def);
        image->SetPosition({10, 10});
        image->SetSize({40, 20});
        text->SetText("海图");
        text->SetSize({100, 30});
        stage.Root().AddChild(image);
        stage.Root().AddChild(text);
    }
    // Every call fills a new list, so an earlier recording stays as it was and can be compared
    // after the stage has changed.
    DrawList Frame()
    {
        stage.Update();
        DrawList list;
        list.Clear(Color::Black());
        stage.Draw(list);
        return list;
    }

    Testing::ClockScope clock;
    // Declared before the stage, whose constructor takes it: members are initialised in
    // declaration order.
    Backend::NullFontMetrics fonts;
    Stage stage;
    std::shared_ptr<ImageDef> def = [] {
        auto d = std::make_shared<ImageDef>();
        d->key = "test/chart";
        d->size = {40, 20};
        return d;
    }();
    std::shared_ptr<Image> image = std::make_shared<Image>();
    std::shared_ptr<TextField> text = std::make_shared<TextField>();
};

} // namespace

TEST_F(SdlDrawListTest, AFrameAtRestDrawsWhatTheLastDrewAndAnyChangeShows)
{
    const DrawList first = Frame();
    // Two empty lists could match without proving anything about the drawing.
    ASSERT_FALSE(first.Empty());
    EXPECT_TRUE(Frame() == first);
    const std::function<void()> changes[] = {
        [&] { image->SetPosition({11, 10}); }, [&] { image->SetAlpha(0.5f); }, [&] { text->SetText("海图二"); },
        [&] { text->SetTextColor(Color::FromRgba8(200, 0, 0)); }, [&] { image->SetVisible(false); },
    };
    for (size_t i = 0; i < std::size(changes); ++i) {
        // The changes add up and are not undone, so each one needs its own starting frame.
        const DrawList before = Frame();
        changes[i]();
        EXPECT_FALSE(Frame() == before) << "change " << i;
        EXPECT_TRUE(Frame() == Frame()) << "and at rest again";
    }
    // Another definition under the same key is another image.
    image->SetVisible(true);
    // Taken once the image is visible again, as the loop's last change hid it.
    const DrawList before = Frame();
    // The copy has the same key and size, so only the identity of the definition can tell the two
    // frames apart.
    auto other = std::make_shared<ImageDef>(*def);
    image->SetSource(other);
    EXPECT_FALSE(Frame() == before);
}

TEST_F(SdlDrawListTest, AReplayMakesTheSameCallsInOrder)
{
    const DrawList frame = Frame();
    DrawList copy;
    // A DrawList can itself be drawn on, so the replay is recorded and compared directly with its
    // source.
    frame.Replay(copy);
    EXPECT_TRUE(copy == frame);
    copy.Reset();
    EXPECT_TRUE(copy.Empty());
}
#endif

#if VEXO_HAS_SDL
#include "Support/KeptFrames.h"

namespace {

// Ten overlapping half-transparent pictures under a caption: a chart under a window.
class SdlKeptFrameTest : public ::testing::Test {
protected:
    SdlKeptFrameTest() : stage(window.canvas.Fonts(), {400, 200})
    {
        for (int i = 0; i < 10; ++i) {
            auto def = std::make_shared<ImageDef>();
            def->key = "test/layer" + std::to_string(i);
            def->size = {120, 80};
            def->art = ArtSpec{};
            // Red runs from 0 to 180 and blue from 250 down to 70, so both fit a byte. At alpha
            // 160 the layers beneath show through, and a wrongly kept layer would alter the blend.
            def->art->color = Color::FromRgba8(static_cast<uint8_t>(20 * i), 90, static_cast<uint8_t>(250 - 20 * i), 160);
            auto image = std::make_shared<Image>();
            image->SetSource(def);
            image->SetPosition({static_cast<float>(25 * i), static_cast<float>(8 * i)});
            image->SetSize({120, 80});
            layers.push_back(image);
            stage.Root().AddChild(image);
        }
        caption->SetText("加载中");
        caption->SetFontSize(24);
        caption->SetSize({200, 40});
        caption->SetPosition({100, 150});
        // Added after the layers, so a caption change leaves the calls before it the same.
        stage.Root().AddChild(caption);
    }
    std::pair<std::vector<uint32_t>, std::vector<uint32_t>> Frame() { return window.Frame(stage); }

    Testing::ClockScope clock;
    // Has to precede the stage, which is built with this canvas's fonts.
    Testing::KeptFrames window{400, 200, 3};
    Stage stage;
    std::vector<std::shared_ptr<Image>> layers;
    std::shared_ptr<TextField> caption = std::make_shared<TextField>();
};

} // namespace

TEST_F(SdlKeptFrameTest, AFrameDrawnFromKeptPixelsIsTheFrameDrawnAfresh)
{
    ASSERT_TRUE(window.canvas.Valid());
    auto [first, firstAfresh] = Frame();
    EXPECT_EQ(first, firstAfresh);
    EXPECT_EQ(window.canvas.Renderer().KeptCalls(), 0u) << "nothing before it to keep";
    struct Step {
        const char* what;
        std::function<void()> change;
        bool keeps;
    };
    // The order matters: each step is compared with the frame the previous one left, so after the
    // first layer moves, the next caption change can keep pixels again.
    const Step steps[] = {
        {"the caption changes: the layers are kept", [&] { caption->SetText("加载中."); }, true},
        {"and again, from the same kept pixels", [&] { caption->SetText("加载中.."); }, true},
        {"the first layer moves: nothing can be kept", [&] { layers[0]->SetPosition({5, 5}); }, false},
        {"the caption once more: kept anew", [&] { caption->SetTextColor(Color::FromRgba8(250, 40, 40)); }, true},
        {"a middle layer fades: the layers before it are kept", [&] { layers[9]->SetAlpha(0.3f); }, true},
    };
    for (const Step& step : steps) {
        step.change();
        auto [kept, afresh] = Frame();
        EXPECT_EQ(kept, afresh) << step.what;
        EXPECT_EQ(window.canvas.Renderer().KeptCalls() > 0, step.keeps) << step.what;
    }
}
#endif
