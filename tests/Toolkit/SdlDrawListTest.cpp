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
    DrawList Frame()
    {
        stage.Update();
        DrawList list;
        list.Clear(Color::Black());
        stage.Draw(list);
        return list;
    }

    Testing::ClockScope clock;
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
    ASSERT_FALSE(first.Empty());
    EXPECT_TRUE(Frame() == first);
    const std::function<void()> changes[] = {
        [&] { image->SetPosition({11, 10}); }, [&] { image->SetAlpha(0.5f); }, [&] { text->SetText("海图二"); },
        [&] { text->SetTextColor(Color::FromRgba8(200, 0, 0)); }, [&] { image->SetVisible(false); },
    };
    for (size_t i = 0; i < std::size(changes); ++i) {
        const DrawList before = Frame();
        changes[i]();
        EXPECT_FALSE(Frame() == before) << "change " << i;
        EXPECT_TRUE(Frame() == Frame()) << "and at rest again";
    }
    // Another definition under the same key is another image.
    image->SetVisible(true);
    const DrawList before = Frame();
    auto other = std::make_shared<ImageDef>(*def);
    image->SetSource(other);
    EXPECT_FALSE(Frame() == before);
}

TEST_F(SdlDrawListTest, AReplayMakesTheSameCallsInOrder)
{
    const DrawList frame = Frame();
    DrawList copy;
    frame.Replay(copy);
    EXPECT_TRUE(copy == frame);
    copy.Reset();
    EXPECT_TRUE(copy.Empty());
}
#endif
