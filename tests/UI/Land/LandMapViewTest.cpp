/*
 * Drives the map's view through focus moves, flag removals, pinches, the wheel and window resizes,
 * and checks where it ends up and in what order it is drawn. Moves are started by broadcasts and
 * advance with the frames run, so the tests count frames to tell a move under way from one that
 * has ended. What happens at the end of a move, such as a highlight or a flag's removal, is
 * checked apart from the move itself, because a new move can replace it. Zoom is read as the
 * camera size, where a smaller size means a closer view.
 */
#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Engine/Input.h"
#include "Logic/Fight/FightLandData.h"
#include "Support/ChartScope.h"
#include "Toolkit/ScrollPane.h"
#include "Toolkit/Stage.h"
#include "Toolkit/Transition.h"
#include "UI/Land/UI_Land_Flag.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace Kestrola::Vexo;
using Common::MessengerEventDef;
using Toolkit::Vec2;
using UI::Land::UI_Land_Map;

namespace {

class LandMapViewTest : public ::testing::Test {
protected:
    // Asks for a move the way other windows do, by message. The move only starts here; RunFrames
    // carries it on.
    void Focus(int32_t landId) { Common::Messenger<int32_t>::Broadcast(MessengerEventDef::LAND_SELECT_FOCUS, landId); }
    Toolkit::ScrollPane& Pane() { return *chart.Wnd().Scroll(); }
    // Two fingers in one frame, as the window hands them over.
    void Touches(std::initializer_list<Engine::TouchEvent> touches)
    {
        // Opens a new input frame before the touches are applied, so that both fingers belong to
        // the same one and are seen as a pair.
        Engine::GetInput().BeginFrame();
        for (const auto& t : touches) {
            // Each touch goes both to the shared input state and to the stage, and the frame runs
            // only once all fingers are in.
            Engine::GetInput().Apply(t);
            chart.ui.Stage().HandleInput(t);
        }
        chart.RunFrames(1);
    }
    Testing::ChartScope chart;
};

TEST_F(LandMapViewTest, AFocusMoveLastsItsDistanceOverItsSpeedInFramesAndEndsWithTheHighlight)
{
    // Home 6 a thousand units to the right of where it would be in view, at the height it goes to.
    Vec2 centre = chart.Wnd().Page()->GetChild("center6")->Position();
    Vec2 view = Pane().ViewSize();
    // The move ends with the home half a view from the left and a quarter from the top. Starting
    // 1000 to the left of that at the same height leaves a purely horizontal way of 1000.
    Pane().SetPosition({centre.x - view.x / 2 - 1000, centre.y - view.y / 4});
    Focus(6);
    auto& home = chart.Land(6);
    EXPECT_EQ(chart.Wnd().SelectedLand(), &home);
    // One frame short of the 50 that 1000 units take, so the move must still be running and the
    // highlight not yet there.
    chart.RunFrames(49);
    EXPECT_TRUE(chart.Wnd().IsScroll());
    EXPECT_EQ(home.Picture()->Outline().width, 0) << "highlighted only when the move ends";
    chart.RunFrames(1);
    EXPECT_FALSE(chart.Wnd().IsScroll()) << "1000 units at 20 a frame: 50 frames";
    EXPECT_GT(home.Picture()->Outline().width, 0);
    EXPECT_NEAR(Pane().PosX(), centre.x - view.x / 2, 0.01f);
    EXPECT_NEAR(Pane().PosY(), centre.y - view.y / 4, 0.01f);
    EXPECT_LT(Pane().PosX(), centre.x) << "a gentle start, not a jump";
}

TEST_F(LandMapViewTest, ANewMoveStartsCountingAfreshAndOnlyItsEndRuns)
{
    Focus(6);
    chart.RunFrames(10);
    ASSERT_TRUE(chart.Wnd().IsScroll());
    Focus(5);
    // The ten frames of the first move are not carried over; otherwise the second would end ten
    // frames early.
    EXPECT_EQ(chart.Wnd().MoveFrames(), 0);
    // More frames than the move needs, 8000 units' worth at 20 a frame, so the exact distance does
    // not matter here.
    chart.RunFrames(400);
    EXPECT_FALSE(chart.Wnd().IsScroll());
    EXPECT_EQ(chart.Wnd().SelectedLand(), &chart.Land(5));
    EXPECT_GT(chart.Land(5).Picture()->Outline().width, 0);
    EXPECT_EQ(chart.Land(6).Picture()->Outline().width, 0) << "the replaced move's end did not run";
    // Only the six homes have focus points.
    for (int32_t id : {0, 7, 11, -3})
        Focus(id);
    EXPECT_FALSE(chart.Wnd().IsScroll());
}

TEST_F(LandMapViewTest, AFlagRemovalReplacedByAnotherMoveStillTakesTheFlagAtOnce)
{
    chart.StartGame(1);
    auto& land = chart.Land(11);
    // The land has flags of its own from the start, so later counts are measured against this
    // number rather than against zero.
    const size_t natives = land.FlagList().size();
    Common::Messenger<std::shared_ptr<Logic::Player::RoleData>, int32_t>::Broadcast(MessengerEventDef::LAND_REGIME_FLAG, nullptr,
                                                                                    11);
    ASSERT_EQ(land.FlagList().size(), natives + 1);
    auto fight = Logic::Fight::FightLandData::Create(11, true);
    ASSERT_TRUE(fight);
    // Puts the view away from land 11, so that the removal needs a move and can be interrupted on
    // its way.
    chart.map->CentreOn(chart.Wnd().Page()->GetChild("center4")->Position());
    Common::Messenger<std::shared_ptr<Logic::Fight::FightLandData>>::Broadcast(MessengerEventDef::LAND_FLAG_REMOVE, fight);
    ASSERT_TRUE(chart.Wnd().IsScroll());
    chart.RunFrames(2);
    // Replaces the move long before it arrives. Unlike a focus move's highlight, which is dropped
    // when replaced, a removal has to be carried out, or the flag would stay on the land for good.
    Focus(6);
    // The player lost (the tips never said otherwise): the player's flag goes.
    auto transition = land.FlagList().back()->RootComponent()->GetTransition("disappear");
    EXPECT_TRUE(transition->IsPlaying()) << "the replaced move's end ran at once";
    // Time for the disappearing transition to play out; the flag leaves the list only after it,
    // not when it starts.
    chart.RunFrames(60);
    EXPECT_EQ(land.FlagList().size(), natives);
}

TEST_F(LandMapViewTest, APinchZoomsAboutTheFingersWithinTheCameraRange)
{
    auto& stage = chart.ui.Stage();
    Vec2 screen = stage.ScreenSize();
    Vec2 middle = screen * 0.5f;
    float before = chart.map->CameraSize();
    Vec2 pageUnder = chart.Wnd().ViewCentre();
    Touches({{1, Engine::TouchPhase::Began, middle.x - 100, middle.y}, {2, Engine::TouchPhase::Began, middle.x + 100, middle.y}});
    // The gap between the fingers grows from 200 to 300, and that difference of 100 times
    // m_ZoomSpeed is what the camera size loses. Both move equally far, so the point between them
    // stays put.
    Touches({{1, Engine::TouchPhase::Moved, middle.x - 150, middle.y}, {2, Engine::TouchPhase::Moved, middle.x + 150, middle.y}});
    EXPECT_FLOAT_EQ(chart.map->CameraSize(), before - 100 * UI_Land_Map::m_ZoomSpeed) << "spreading zooms in";
    EXPECT_LT((chart.Wnd().ViewCentre() - pageUnder).Length(), 0.5f) << "about the point between the fingers";
    // Spread across the whole screen, far enough to run into the lower limit, where the size must
    // stop exactly.
    Touches({{1, Engine::TouchPhase::Moved, 0, middle.y}, {2, Engine::TouchPhase::Moved, screen.x, middle.y}});
    EXPECT_FLOAT_EQ(chart.map->CameraSize(), UI_Land_Map::m_MinZoom);
    Touches({{1, Engine::TouchPhase::Ended, 0, middle.y}, {2, Engine::TouchPhase::Ended, screen.x, middle.y}});
    // Pinching in, again and again.
    for (int i = 0; i < 12; ++i) {
        // Each round closes the gap from the full width to 20 and then lifts both fingers, so the
        // next starts as a new pinch and the steps add up until the upper limit holds.
        Touches({{1, Engine::TouchPhase::Began, 0, middle.y}, {2, Engine::TouchPhase::Began, screen.x, middle.y}});
        Touches({{1, Engine::TouchPhase::Moved, middle.x - 10, middle.y}, {2, Engine::TouchPhase::Moved, middle.x + 10, middle.y}});
        Touches({{1, Engine::TouchPhase::Ended, middle.x - 10, middle.y}, {2, Engine::TouchPhase::Ended, middle.x + 10, middle.y}});
    }
    EXPECT_LE(chart.map->CameraSize(), UI_Land_Map::m_MaxZoom);
    // The bound in force is MaxZoom(), which may be tighter than the constant m_MaxZoom because
    // the visible map must also fit within m_ViewSize.
    EXPECT_FLOAT_EQ(chart.map->CameraSize(), chart.map->MaxZoom()) << "never past the view's bound";
    EXPECT_LE(chart.map->CurMapSize().x, UI_Land_Map::m_ViewSize.x + 0.01f);
    EXPECT_LE(chart.map->CurMapSize().y, UI_Land_Map::m_ViewSize.y + 0.01f);
}

TEST_F(LandMapViewTest, WithAModalWindowOpenThePinchAndTheWheelChangeNothing)
{
    // Blocks are counted, so this false needs the matching true below; the final check that
    // CannotOperate is 0 shows they cancel out.
    Common::Messenger<bool>::Broadcast(MessengerEventDef::MAP_OPERATE_TOGGLE, false);
    float before = chart.map->CameraSize();
    Vec2 middle = chart.ui.Stage().ScreenSize() * 0.5f;
    Touches({{1, Engine::TouchPhase::Began, middle.x - 100, middle.y}, {2, Engine::TouchPhase::Began, middle.x + 100, middle.y}});
    Touches({{1, Engine::TouchPhase::Moved, middle.x - 200, middle.y}, {2, Engine::TouchPhase::Moved, middle.x + 200, middle.y}});
    chart.ui.Stage().HandleInput(Engine::WheelEvent{middle.x, middle.y, 2});
    EXPECT_FLOAT_EQ(chart.map->CameraSize(), before);
    // The fingers are lifted while the map is still blocked, so that no half-done pinch is left
    // over when it is released.
    Touches({{1, Engine::TouchPhase::Ended, middle.x - 200, middle.y}, {2, Engine::TouchPhase::Ended, middle.x + 200, middle.y}});
    Common::Messenger<bool>::Broadcast(MessengerEventDef::MAP_OPERATE_TOGGLE, true);
    EXPECT_EQ(chart.map->CannotOperate(), 0);
}

TEST_F(LandMapViewTest, TheWheelZoomsAboutThePointUnderThePointer)
{
    auto& stage = chart.ui.Stage();
    // Well away from the middle, so that a zoom about the view's centre would move the page under
    // the pointer and fail.
    Vec2 pointer{stage.ScreenSize().x * 0.25f, stage.ScreenSize().y * 0.75f};
    auto pageAt = [&] {
        // From screen to stage to the map's own coordinates, plus the scroll position, which gives
        // the page point now under the pointer. It must be worked out anew after each zoom, since
        // scale and scroll both change.
        return chart.map->MapCom()->GlobalToLocal(stage.ScreenToStage(pointer)) + Pane().Position();
    };
    Vec2 before = pageAt();
    float size = chart.map->CameraSize();
    stage.HandleInput(Engine::WheelEvent{pointer.x, pointer.y, 1});
    EXPECT_FLOAT_EQ(chart.map->CameraSize(), size * UI_Land_Map::WheelZoom);
    EXPECT_LT((pageAt() - before).Length(), 0.5f);
    stage.HandleInput(Engine::WheelEvent{pointer.x, pointer.y, -3});
    // One notch forward and three back come to two notches back, so the size ends above where it
    // began.
    EXPECT_GT(chart.map->CameraSize(), size);
}

TEST_F(LandMapViewTest, TheChartFillsAnyWindowAndANewSizeMeasuresTheViewAgain)
{
    auto& stage = chart.ui.Stage();
    chart.StartGame(3);
    // Far enough from the page's edges that every window shape can centre it.
    chart.map->CentreOn(UI_Land_Map::StartCentre);
    Vec2 centre = chart.Wnd().ViewCentre();
    float zoom = chart.map->CameraSize();
    // A 4:3 window, a very wide one and a 16:9 one, in turn on the same chart, so an error left by
    // one size would show in the next.
    for (Vec2 window : {Vec2{1024, 768}, Vec2{2560, 1080}, Vec2{1280, 720}}) {
        stage.SetScreenSize(window);
        chart.RunFrames(2);
        Vec2 stageSize = stage.Size();
        EXPECT_EQ(chart.map->Panel()->Size(), stageSize) << window.x;
        EXPECT_EQ(chart.map->StrandSize(), stageSize) << window.x;
        // The map covers the window: its view times its scale is the stage.
        Vec2 covered = chart.map->MapCom()->Size() * chart.map->MapCom()->Scale();
        EXPECT_NEAR(covered.x, stageSize.x, 0.5f) << window.x;
        EXPECT_NEAR(covered.y, stageSize.y, 0.5f) << window.x;
        // A new window shape changes how much of the map fits, but neither the player's zoom nor
        // the point in the middle.
        EXPECT_FLOAT_EQ(chart.map->CameraSize(), zoom) << window.x;
        EXPECT_LT((chart.Wnd().ViewCentre() - centre).Length(), 1.0f) << window.x;
    }
}

TEST(LandMapStartViewTest, AGameStartsWithThePlayersHomeClearOfThePanels)
{
    // A home in the middle sea and one at the page's top left corner.
    for (int32_t country : {6, 1}) {
        // A fresh chart for each country, so the second game does not inherit the first one's view
        // or home.
        Testing::ChartScope game;
        // The country window's move to the home is still under way when the game starts.
        Common::Messenger<int32_t>::Broadcast(MessengerEventDef::LAND_SELECT_FOCUS, country);
        game.RunFrames(1);
        ASSERT_TRUE(game.Wnd().IsScroll());
        game.StartGame(country);
        // Far too few frames for a long move at its normal pace: the start of the game has to take
        // over from the pending focus move instead of letting it finish.
        game.RunFrames(30);
        EXPECT_FALSE(game.Wnd().IsScroll()) << country;
        const int32_t homeId = Logic::Land::LandLogic::CurMainLandId();
        const auto* home = Data::StaticData::LandMgr().GetLandById(homeId);
        ASSERT_TRUE(home) << country;
        Vec2 mark{home->MarkPoint().x, home->MarkPoint().y};
        // From page to stage coordinates, so scroll and zoom are both included and the limits
        // below can be given as shares of the stage. On a 1280 by 720 stage the mark must lie
        // between 256 and 1024 across and between 144 and 432 down.
        Vec2 at = game.Wnd().Page()->LocalToGlobal(mark);
        Vec2 stage = game.ui.Stage().Size();
        ASSERT_GT(stage.y, 0) << country;
        EXPECT_GT(at.y, stage.y * 0.2f) << country << ": below the top panels";
        EXPECT_LT(at.y, stage.y * 0.6f) << country << ": its boats above the fleet's panel";
        EXPECT_GT(at.x, stage.x * 0.2f) << country;
        EXPECT_LT(at.x, stage.x * 0.8f) << country;
    }
}

// Notes the clips in force at each picture drawn.
class ClipDepths final : public Toolkit::IRenderer {
public:
    void Clear(Toolkit::Color) override {}
    void FillRect(const Toolkit::Rect&, Toolkit::Color) override {}
    void DrawImage(const Toolkit::ImageDef& image, const Toolkit::Rect&, const Toolkit::ImageStyle&) override
    {
        drawn.push_back({image.key, depth});
    }
    void DrawText(std::string_view, Vec2, float, Toolkit::Color) override {}
    void DrawPolyline(std::span<const Vec2>, float, Toolkit::Color) override {}
    void PushClip(const Toolkit::Rect&) override { ++depth; }
    void PopClip() override { --depth; }
    std::vector<std::pair<std::string, int>> drawn;
    // Clips pushed and not yet popped; 0 means the picture is drawn outside any clip.
    int depth = 0;
};

TEST_F(LandMapViewTest, ThePageIsDrawnFirstAndOutsideAnyClipThenTheBoats)
{
    // So a window that keeps the pixels of a frame's unchanged first calls keeps the whole
    // page while boats sail over it.
    chart.StartGame(1);
    ClipDepths renderer;
    chart.ui.Stage().Draw(renderer);
    // Starts at the count, which no index can reach, so a frame without boats is told apart from
    // one whose first picture is a boat.
    size_t lastSea = 0, firstBoat = renderer.drawn.size();
    for (size_t i = 0; i < renderer.drawn.size(); ++i) {
        const auto& [key, depth] = renderer.drawn[i];
        if (key.starts_with("package_map/sea_")) {
            EXPECT_EQ(depth, 0) << key;
            lastSea = i;
        }
        if (key.starts_with("package_common/t_boat_"))
            firstBoat = std::min(firstBoat, i);
    }
    ASSERT_LT(firstBoat, renderer.drawn.size()) << "the home's boats are in view";
    EXPECT_LT(lastSea, firstBoat);
    // Covers whatever is drawn before the first boat, lands and fog included, not just the sea
    // checked above.
    for (size_t i = 0; i < firstBoat; ++i)
        EXPECT_EQ(renderer.drawn[i].second, 0) << renderer.drawn[i].first;
}

} // namespace
