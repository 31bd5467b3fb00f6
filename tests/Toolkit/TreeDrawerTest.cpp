/*
 * Checks what DrawTree sends to a renderer for small component trees: where pictures and lines
 * land, which way they are flipped and which clips are opened. Each test builds a tree, hands its
 * root, the fixture's Recorder and a scale to DrawTree, then reads back the recorded calls. The
 * Recorder stands in for the renderer and appends to plain lists, so a second draw in the same
 * test adds to what the first one left unless the list is cleared in between.
 */
#include "Support/StageScope.h"
#include "Toolkit/Component.h"
#include "Toolkit/Image.h"
#include "Toolkit/LineMesh.h"
#include "Toolkit/TreeDrawer.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Kestrola::Vexo;
using namespace Kestrola::Vexo::Toolkit;

namespace {

// Keeps what it is asked to draw.
class Recorder final : public IRenderer {
public:
    struct Drawn {
        Rect rect;
        ImageStyle style;
    };
    void Clear(Color) override {}
    void FillRect(const Rect&, Color) override {}
    void DrawImage(const ImageDef&, const Rect& rect, const ImageStyle& style) override { images.push_back({rect, style}); }
    void DrawText(std::string_view, Vec2, float, Color) override {}
    // The span only refers to the caller's points, so they are copied to still be there when the
    // test reads them.
    void DrawPolyline(std::span<const Vec2> points, float, Color) override { lines.emplace_back(points.begin(), points.end()); }
    // Pops are ignored, so this list holds the clips in the order they were opened and says
    // nothing about how they nest.
    void PushClip(const Rect& rect) override { clips.push_back(rect); }
    void PopClip() override {}
    std::vector<Drawn> images;
    std::vector<Rect> clips;
    std::vector<std::vector<Vec2>> lines;
};

// The picture takes its size from the definition, which is filled in by hand, so no package is
// needed.
std::shared_ptr<Image> Picture(Vec2 pos, Vec2 size)
{
    auto def = std::make_shared<ImageDef>();
    def->key = "t/p";
    def->size = size;
    auto image = std::make_shared<Image>();
    image->SetSource(def);
    image->SetPosition(pos);
    return image;
}

class TreeDrawerTest : public ::testing::Test {
protected:
    Testing::StageScope scope;
    Recorder recorder;
};

TEST_F(TreeDrawerTest, AMirroredComponentMirrorsItsChildrenAndFlagsThem)
{
    auto holder = std::make_shared<Component>();
    holder->SetPosition({100, 0});
    holder->SetSize({100, 50});
    // The mirror axis runs through the pivot, at 50 of the holder's 100 units. A child edge at 10
    // goes to 90 and one at 30 to 70; adding the position 100 and doubling gives 380 and 340,
    // hence a rect at 340 that is 40 wide.
    holder->SetPivot({0.5f, 0});
    holder->SetScale({-1, 1});
    holder->AddChild(Picture({10, 0}, {20, 10}));
    auto line = std::make_shared<LineMesh>();
    line->SetPoints({{0, 0}, {30, 0}}, false);
    holder->AddChild(line);
    DrawTree(*holder, recorder, 2);

    ASSERT_EQ(recorder.images.size(), 1u);
    const auto& drawn = recorder.images[0];
    // The holder spans 200..400 on the screen; a child 10..30 from its left sits 10..30
    // from its right, the right way round and flagged as mirrored.
    EXPECT_EQ(drawn.rect, (Rect{340, 0, 40, 20}));
    EXPECT_TRUE(drawn.style.flipX);
    EXPECT_FALSE(drawn.style.flipY);
    EXPECT_FLOAT_EQ(drawn.style.pixelsPerUnit, 2);
    ASSERT_EQ(recorder.lines.size(), 1u);
    // The points keep their order and are mirrored one by one: 0 becomes (100 + 100) * 2 = 400 and
    // 30 becomes (70 + 100) * 2 = 340.
    EXPECT_EQ(recorder.lines[0], (std::vector<Vec2>{{400, 0}, {340, 0}}));
}

TEST_F(TreeDrawerTest, MirroringTwiceDrawsTheRightWayRound)
{
    auto image = Picture({0, 0}, {20, 10});
    image->SetScale({-1, -1});
    auto holder = std::make_shared<Component>();
    holder->SetScale({-1, 1});
    holder->AddChild(image);
    DrawTree(*holder, recorder, 1);
    ASSERT_EQ(recorder.images.size(), 1u);
    // Signs multiply down the tree: -1 * -1 leaves x unflipped, while 1 * -1 leaves y flipped and
    // puts the picture above the origin, from -10 to 0.
    EXPECT_FALSE(recorder.images[0].style.flipX);
    EXPECT_TRUE(recorder.images[0].style.flipY);
    EXPECT_EQ(recorder.images[0].rect, (Rect{0, -10, 20, 10}));
}

TEST_F(TreeDrawerTest, AClipThatWouldHideNothingOfTheScreenIsNotMade)
{
    // A full-screen pane hiding its overflow, a smaller one inside it, and inside that one
    // a pane larger than it.
    auto screenPane = std::make_shared<Component>();
    screenPane->SetSize({400, 300});
    screenPane->SetOverflow(Overflow::Hidden);
    auto smaller = std::make_shared<Component>();
    smaller->SetPosition({10, 20});
    smaller->SetSize({100, 50});
    smaller->SetOverflow(Overflow::Hidden);
    auto larger = std::make_shared<Component>();
    larger->SetPosition({-5, -5});
    larger->SetSize({200, 200});
    larger->SetOverflow(Overflow::Hidden);
    larger->AddChild(Picture({0, 0}, {20, 10}));
    smaller->AddChild(larger);
    screenPane->AddChild(smaller);
    // The last argument bounds what can be seen. The outer pane equals it and needs no clip. The
    // largest pane starts at (5, 15) and spans 200 units each way, so it covers the whole clip at
    // (10, 20, 100, 50) already in force and adds nothing.
    DrawTree(*screenPane, recorder, 1, Rect{0, 0, 400, 300});
    ASSERT_EQ(recorder.clips.size(), 1u) << "only the smaller pane clips: the larger one in it needs none";
    EXPECT_EQ(recorder.clips[0], (Rect{10, 20, 100, 50}));
    ASSERT_EQ(recorder.images.size(), 1u);

    recorder.clips.clear();
    DrawTree(*screenPane, recorder, 1);
    ASSERT_EQ(recorder.clips.size(), 2u) << "without the screen's bounds the outer pane clips too";
    EXPECT_EQ(recorder.clips[0], (Rect{0, 0, 400, 300}));
}

} // namespace
