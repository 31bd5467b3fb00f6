#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Data/StaticData.h"
#include "Logic/Boat/BoatData.h"
#include "Logic/Boat/BoatLogic.h"
#include "Logic/Boat/BoatWorkData.h"
#include "Logic/Land/LandLogic.h"
#include "Support/ChartScope.h"
#include "Toolkit/Loader.h"
#include "UI/Land/UI_Land_BoatItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace Kestrola::Vexo;
using Common::BoatState;
using Logic::Boat::BoatLogic;
using UI::Land::UI_LandMap_Wnd;

namespace {

Toolkit::Vec2 Mark(int32_t landId)
{
    auto p = Data::StaticData::LandMgr().GetLandPos(landId);
    return {p.x, p.y};
}

// The chart of a game with more boats than are followed out of sight in a frame (their
// row at home short enough to stay out of a view on the far side of the sea).
class LandMapCullTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        chart.StartGame(1);
        for (int32_t i = 0; i < 20; ++i)
            Common::Messenger<std::shared_ptr<Logic::Boat::BoatData>>::Broadcast(
                Common::MessengerEventDef::MAINLAND_REFRESH_BOAT, std::make_shared<Logic::Boat::BoatData>(1, 100 + i));
        // Known, so boats may sail there.
        const int32_t far[] = {kFar};
        Logic::Land::LandLogic::OnUnlockLandList(far);
        chart.RunFrames(1);
    }
    // Whether the layer draws the object this frame.
    static bool Shown(const Toolkit::Component& layer, const Toolkit::Object& object)
    {
        std::vector<int> shown;
        layer.ChildrenInView(shown);
        return std::find(shown.begin(), shown.end(), layer.GetChildIndex(object)) != shown.end();
    }
    void LookAt(Toolkit::Vec2 point)
    {
        chart.map->CentreOn(point);
        chart.RunFrames(1);
    }
    // A land on the far side of the sea from the first country's home.
    static constexpr int32_t kFar = 88;
    Testing::ChartScope chart;
};

TEST_F(LandMapCullTest, ALandComingIntoViewIsDrawnAndOneLeavingItIsNot)
{
    const auto& page = *chart.Wnd().Page();
    const auto& far = *chart.Land(kFar).LandLoader();
    const auto& home = *chart.Land(1).LandLoader();
    ASSERT_FALSE(far.BoxInParent().Meets(chart.Wnd().ViewRect())) << "the game opens on the home";
    EXPECT_TRUE(Shown(page, home));
    EXPECT_FALSE(Shown(page, far));
    LookAt(Mark(kFar));
    EXPECT_TRUE(Shown(page, far));
    EXPECT_FALSE(Shown(page, home));
}

TEST_F(LandMapCullTest, ABoatSailingIntoViewIsWhereItsVoyageHasItWheneverItIsInView)
{
    auto boat = BoatLogic::CurAllBoatDataList().at(0);
    ASSERT_TRUE(BoatLogic::OnBoatTaskEvent(boat, BoatState::Free, kFar));
    auto& marker = *chart.Wnd().BoatItem(*boat);
    const auto& top = *chart.Wnd().Top();
    // The view waits at the far end of the voyage.
    LookAt(Mark(kFar));
    const Toolkit::Rect view = chart.Wnd().ViewRect();
    ASSERT_FALSE(view.Contains(marker.Root()->Position())) << "it sets out out of sight";
    EXPECT_FALSE(Shown(top, *marker.Root()));
    EXPECT_LE(chart.Wnd().BoatsUpdated(), UI_LandMap_Wnd::kFarBoatsPerFrame) << "the boats out of sight wait their turn";
    const float voyage = boat->CurWorkData()->DurationTime();
    size_t seen = 0;
    for (int frame = 0; frame < static_cast<int>(voyage * 60) + 60 && marker.IsSail(); ++frame) {
        chart.RunFrames(1);
        const auto& task = boat->CurWorkData();
        if (!task || !task->IsSail() || !marker.IsSail())
            break;
        Toolkit::Vec2 expected = marker.VoyagePosition(boat->CustomTimer().Progress());
        if (!view.Contains(expected))
            continue;
        ++seen;
        EXPECT_NEAR(marker.Root()->Position().x, expected.x, 0.5f) << frame;
        EXPECT_NEAR(marker.Root()->Position().y, expected.y, 0.5f) << frame;
        EXPECT_TRUE(Shown(top, *marker.Root())) << frame;
    }
    EXPECT_GT(seen, 10u) << "it sailed into the view";
    // The view leaves it: it is drawn no more.
    LookAt(Mark(1));
    EXPECT_FALSE(Shown(top, *marker.Root()));
}

} // namespace
