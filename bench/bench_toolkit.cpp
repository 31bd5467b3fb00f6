// The toolkit's frame: update (tweens, transitions, timers) and layout of a tree of about
// 2,000 objects with the Null backend; hit-testing it; and drawing a full screen of text
// with the SDL software renderer into a surface (no window).
#include "Backend/Null/NullBackend.h"
#include "Engine/Clock.h"
#include "Toolkit/Graph.h"
#include "Toolkit/Image.h"
#include "Toolkit/List.h"
#include "Toolkit/Stage.h"
#include "Toolkit/TextField.h"
#include "Toolkit/Transition.h"
#include "Toolkit/Tween.h"
#if VEXO_HAS_SDL
#include "Backend/Sdl/SdlWindow.h"
#endif

#include <benchmark/benchmark.h>
#include <fmt/format.h>

using namespace Kestrola::Vexo;
using namespace Kestrola::Vexo::Toolkit;

namespace {

// 20 panels, each a list of 24 items of four objects, with a tween per item and a
// looping transition per panel: 1,981 objects under the root.
struct BigTree {
    explicit BigTree(IFontMetrics& fonts) : stage(fonts)
    {
        // The clock is installed before any tween or transition is made. The destructor body
        // withdraws it while the members still exist, and the stage, declared after the clock, is
        // destroyed before it.
        Engine::SetClock(&clock);
        auto image = std::make_shared<ImageDef>();
        image->key = "bench/icon";
        image->size = {32, 32};
        for (int p = 0; p < 20; ++p) {
            auto panel = std::make_shared<Component>();
            panel->SetName(fmt::format("panel{}", p));
            // Five columns by four rows with gaps of 10: panel 7 is in column 2, row 1, at (880,
            // 310).
            panel->SetPosition({static_cast<float>(p % 5) * 440, static_cast<float>(p / 5) * 310});
            panel->SetSize({430, 300});
            auto list = std::make_shared<List>();
            list->SetSize({430, 300});
            list->SetLayout(ListLayout::FlowHorizontal);
            for (int i = 0; i < 24; ++i) {
                auto item = std::make_shared<Component>();
                item->SetSize({100, 60});
                auto bg = std::make_shared<Graph>();
                bg->DrawRect({100, 60}, Color{0.2f, 0.2f, 0.3f, 1});
                auto icon = std::make_shared<Image>();
                // All 480 icons share the one image definition.
                icon->SetSource(image);
                auto text = std::make_shared<TextField>();
                text->SetSize({100, 20});
                text->SetAutoSize(AutoSize::Height);
                text->SetFontSize(16);
                text->SetText(fmt::format("港口 {} 第{}号", p, i));
                texts.push_back(text);
                item->AddChild(bg);
                item->AddChild(icon);
                item->AddChild(text);
                list->AddChild(item);
                // The million-second duration keeps every tween running through the whole
                // benchmark, so each update has all 480 to advance.
                auto tween = Tweens::To(0, 1, 1e6f);
                tween->SetTarget(icon, TweenProperty::Alpha);
            }
            panel->AddChild(list);
            auto blink = std::make_shared<Transition>(
                "blink", std::vector<TransitionStep>{{"", TweenProperty::Alpha, 0, 1, {0.5f, 0}, {1, 0}, Ease::Linear}});
            panel->AddTransition(blink);
            stage.Root().AddChild(panel);
            blink->Play({}, -1);
        }
        // The first layout is done here, outside the timing. The hit-test and drawing benchmarks
        // never call Update themselves and rely on it.
        stage.Update();
    }
    ~BigTree() { Engine::SetClock(nullptr); }

    // Counts the object itself and everything below it: an item with its three children gives 4.
    // Anything that is not a Component ends the recursion as a leaf.
    static int Count(const Object& o)
    {
        int n = 1;
        if (const auto* c = dynamic_cast<const Component*>(&o))
            for (const auto& child : c->Children())
                n += Count(*child);
        return n;
    }

    Engine::ManualClock clock;
    Stage stage;
    std::vector<std::shared_ptr<TextField>> texts;
};

void BM_FrameUpdateAndLayout(benchmark::State& state)
{
    Backend::NullFontMetrics fonts;
    BigTree tree(fonts);
    // The argument is how many of the 480 texts change in a frame; 0 leaves just the running
    // animations. The changed window moves on by 7 each frame and wraps: with 50, frame 1 changes
    // texts 7 to 56, and frame 68 changes 476 to 479 and then 0 to 45.
    int changed = static_cast<int>(state.range(0));
    int frame = 0;
    for (auto _ : state) {
        tree.clock.StepFrames(1);
        // Some texts change every frame, as a ticking screen does.
        for (int i = 0; i < changed; ++i)
            tree.texts[static_cast<size_t>((frame * 7 + i) % static_cast<int>(tree.texts.size()))]->SetText(
                fmt::format("港口 {} 第{}号", frame, i));
        // Runs after the clock step and the text changes, so this frame's update sees both.
        tree.stage.Update();
        ++frame;
    }
    state.counters["objects"] = BigTree::Count(tree.stage.Root());
    state.counters["textsChanged"] = changed;
}
BENCHMARK(BM_FrameUpdateAndLayout)->Arg(0)->Arg(50)->Unit(benchmark::kMicrosecond);

void BM_HitTest(benchmark::State& state)
{
    Backend::NullFontMetrics fonts;
    BigTree tree(fonts);
    float x = 0;
    for (auto _ : state) {
        // Sweeps x by 37 from 0 to 2220, then starts again. At y 600 the points cross the second
        // row of panels (310 to 610); the last one lies past the right edge of the fifth panel,
        // 2190.
        x = x >= 2200 ? 0 : x + 37;
        benchmark::DoNotOptimize(tree.stage.HitTest({x, 600}));
    }
}
BENCHMARK(BM_HitTest)->Unit(benchmark::kMicrosecond);

// The clock stands still and Update is not called in the loop, so the same laid-out tree is drawn
// each time and layout stays out of the figure.
void BM_NullDraw(benchmark::State& state)
{
    Backend::NullFontMetrics fonts;
    BigTree tree(fonts);
    Backend::NullRenderer renderer;
    for (auto _ : state) {
        renderer.Clear(Color::Black());
        tree.stage.Draw(renderer);
    }
    state.counters["texts"] = static_cast<double>(renderer.Drawn().texts);
}
BENCHMARK(BM_NullDraw)->Unit(benchmark::kMicrosecond);

#if VEXO_HAS_SDL
// 1280 × 720 filled with lines of mixed CJK and Latin text at 24 pixels. Arg 1 changes
// every line every frame, so nothing comes from the text cache.
void BM_SdlSoftwareTextScreen(benchmark::State& state)
{
    Engine::ManualClock clock;
    Engine::SetClock(&clock);
    Backend::SdlCanvas canvas(1280, 720);
    // This early return must withdraw the clock as well, since the engine would otherwise keep a
    // pointer to a dead local.
    if (!canvas.Valid() || !canvas.Fonts().Loaded()) {
        state.SkipWithError("no software renderer or no font");
        Engine::SetClock(nullptr);
        return;
    }
    {
        // The inner scope destroys the stage and its texts before the clock is withdrawn and
        // before the canvas, whose fonts the stage was given, goes away.
        Stage stage(canvas.Fonts(), {1280, 720});
        std::vector<std::shared_ptr<TextField>> lines;
        for (int i = 0; i < 24; ++i) {
            auto text = std::make_shared<TextField>();
            // 24 lines of 30 fill the height of 720 exactly, and 8 + 1264 leaves a margin of 8 on
            // the right.
            text->SetPosition({8, static_cast<float>(i) * 30});
            text->SetSize({1264, 30});
            text->SetFontSize(24);
            text->SetSingleLine(true);
            text->SetTextColor(Color::White());
            stage.Root().AddChild(text);
            lines.push_back(text);
        }
        bool changing = state.range(0) != 0;
        int frame = 0;
        // The line number keeps the 24 texts distinct from one another; the frame number makes
        // them new each frame, or stays 0 when nothing is to change.
        auto fill = [&] {
            for (size_t i = 0; i < lines.size(); ++i)
                lines[i]->SetText(fmt::format("第{}行 Lisboa 里斯本 Goa 果阿 Malacca 马六甲 Macau 澳门 frame {}", i,
                                              changing ? frame : 0));
        };
        // Needed for Arg 0, which never fills again in the loop. With Arg 1 the first pass repeats
        // these texts, as frame is still 0.
        fill();
        for (auto _ : state) {
            if (changing)
                fill();
            canvas.Renderer().Clear(Color::Black());
            stage.Draw(canvas.Renderer());
            ++frame;
        }
        state.counters["lines"] = static_cast<double>(lines.size());
        state.counters["cachedTexts"] = static_cast<double>(canvas.Renderer().CachedTexts());
    }
    Engine::SetClock(nullptr);
}
BENCHMARK(BM_SdlSoftwareTextScreen)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
#endif

} // namespace

BENCHMARK_MAIN();
