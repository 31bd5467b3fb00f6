// The SDL backend draws a small toolkit tree: offscreen with the software renderer
// always, and in a real window when a display is there.
#if VEXO_HAS_SDL
#include "Backend/Sdl/SdlWindow.h"
#include "Engine/Log.h"
#include "Support/ClockScope.h"
#include "Toolkit/Graph.h"
#include "Toolkit/Image.h"
#include "Toolkit/LineMesh.h"
#include "Toolkit/Packages.h"
#include "Toolkit/ScrollPane.h"
#include "Toolkit/Stage.h"
#include "Toolkit/TextField.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace Kestrola::Vexo;
using namespace Kestrola::Vexo::Toolkit;

namespace {

// A red box, a generated flag, a missing picture, a text, a line and a clipped pane.
void BuildScene(Stage& stage)
{
    // Packages are reached by static calls and belong to no stage, so what an earlier test
    // registered is cleared before this one is added.
    Packages::RemoveAll();
    Packages::AddFromJson(R"({"format": "vexo-ui-package", "version": 1, "name": "smoke", "images": {
        "flag": {"size": [64, 40], "art": {"shape": "banner", "color": "#2060c0", "gradient": "vertical",
                 "color2": "#103060", "noise": 0.3, "border": 2, "borderColor": "#ffffff"}},
        "missing": {"file": "no-such-file.png", "size": [32, 32]}}})",
                          "smoke");
    auto box = std::make_shared<Graph>();
    box->DrawRect({200, 100}, Color::FromRgba8(255, 0, 0));
    box->SetPosition({10, 10});
    stage.Root().AddChild(box);
    for (const char* item : {"flag", "missing"}) {
        auto image = std::dynamic_pointer_cast<Image>(Packages::CreateObject("smoke", item));
        // The first letter of the item picks the height: "flag" lands at y 10 and covers x 300 to
        // 364 and y 10 to 50, and "missing" lands below it at y 100.
        image->SetPosition({300, item[0] == 'f' ? 10.0f : 100.0f});
        stage.Root().AddChild(image);
    }
    auto text = std::make_shared<TextField>();
    text->SetPosition({10, 200});
    text->SetFontSize(40);
    text->SetTextColor(Color::White());
    text->SetAutoSize(AutoSize::Both);
    text->SetText("港口 Port");
    stage.Root().AddChild(text);
    auto line = std::make_shared<LineMesh>();
    line->SetLineWidth(5);
    line->SetPoints({{400, 300}, {500, 380}, {600, 300}}, true);
    stage.Root().AddChild(line);
    auto pane = std::make_shared<Component>();
    pane->SetPosition({10, 300});
    pane->SetSize({100, 100});
    pane->SetOverflow(Overflow::Scroll);
    // Four times as wide as its pane: unclipped it would cover x 10 to 410, clipped only x 10 to
    // 110. The pixels read at x 60 and x 150 tell the two apart.
    auto wide = std::make_shared<Graph>();
    wide->DrawRect({400, 100}, Color::FromRgba8(0, 255, 0));
    pane->AddChild(wide);
    stage.Root().AddChild(pane);
    stage.Update();
}

TEST(SdlSmokeTest, SoftwareCanvasDrawsTheTree)
{
    Testing::ClockScope clock;
    Backend::SdlCanvas canvas(640, 480);
    ASSERT_TRUE(canvas.Valid());
    // Capturing starts before the tree is built and drawn, so the warning about the missing
    // picture is caught whichever step raises it.
    Engine::LogCapture log;
    {
        Stage stage(canvas.Fonts(), {640, 480});
        BuildScene(stage);
        canvas.Renderer().Clear(Color::Black());
        stage.Draw(canvas.Renderer());
        // A second frame hits the caches.
        stage.Draw(canvas.Renderer());
    }
    // Pixels read as 0xRRGGBBAA, so 0x000000FF is the opaque black of the Clear, meaning nothing
    // was drawn there. The box covers x 10 to 210 and y 10 to 110.
    EXPECT_EQ(canvas.PixelAt(50, 50), 0xFF0000FFu);
    EXPECT_EQ(canvas.PixelAt(60, 350), 0x00FF00FFu) << "inside the pane";
    EXPECT_EQ(canvas.PixelAt(150, 350), 0x000000FFu) << "the pane clips its content";
    EXPECT_NE(canvas.PixelAt(330, 30), 0x000000FFu) << "the generated flag";
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning,
                             "UI image smoke/missing: no-such-file.png cannot be read; a placeholder stands in"));
    // The tree was drawn twice, yet the warning may come only once: a failed picture must not fill
    // the log frame after frame.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning,
                        "UI image smoke/missing: no-such-file.png cannot be read; a placeholder stands in"),
              1u);
    // Without a font only the text goes unchecked. With one, a single pixel off the background is
    // enough, since the exact shapes depend on the font that was found.
    if (canvas.Fonts().Loaded()) {
        EXPECT_GT(canvas.Renderer().CachedTexts(), 0u);
        bool lit = false;
        for (int x = 10; x < 120 && !lit; ++x)
            for (int y = 200; y < 250 && !lit; ++y)
                lit = canvas.PixelAt(x, y) != 0x000000FFu;
        EXPECT_TRUE(lit) << "the text was drawn with " << canvas.Fonts().Path();
    }
    auto file = std::filesystem::temp_directory_path() / "vexo_sdl_smoke.png";
    EXPECT_TRUE(canvas.SavePng(file.string()));
    // This form of file_size throws when the file does not exist, so a picture that was never
    // written cannot pass unnoticed.
    EXPECT_GT(std::filesystem::file_size(file), 0u);
    std::filesystem::remove(file);
    Packages::RemoveAll();
}

TEST(SdlSmokeTest, WindowShowsTheTreeAndSavesAScreenshot)
{
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        GTEST_SKIP() << "no display";
    Testing::ClockScope clock;
    Backend::SdlWindow window;
    if (!window.Open("Vexo smoke test"))
        GTEST_SKIP() << "no window can be opened here";
    EXPECT_EQ(window.Size(), (Vec2{1280, 720}));
    Stage stage(window.Fonts(), window.Size());
    // 2208 × 1242 and 1280 × 720 are both 16:9, so one scale of about 0.58 fits the width and the
    // height alike.
    stage.SetDesignResolution({2208, 1242});
    BuildScene(stage);
    std::vector<Engine::InputEvent> events;
    EXPECT_TRUE(window.PollEvents(events));
    window.Renderer().Clear(Color::Black());
    stage.Draw(window.Renderer());
    auto file = std::filesystem::temp_directory_path() / "vexo_sdl_window.png";
    // Saved before Present, because SDL treats the back buffer as invalid once it has been
    // presented.
    EXPECT_TRUE(window.SaveScreenshot(file.string()));
    window.Present();
    EXPECT_GT(std::filesystem::file_size(file), 0u);
    std::filesystem::remove(file);
    Packages::RemoveAll();
}

} // namespace
#endif
