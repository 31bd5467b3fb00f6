/*
 * Checks that a component with a cull rect shows only the children meeting it, and that the fast
 * lookup agrees with the plain one. Expected asks about every child in turn, while InView uses the
 * page's own query; the tests compare the two after children move, grow, are added, removed or
 * reordered, and after the rect itself moves. The last test works on the spatial grid alone.
 */
#include "Backend/Null/NullBackend.h"
#include "Support/StageScope.h"
#include "Toolkit/Component.h"
#include "Toolkit/Graph.h"
#include "Toolkit/SpatialGrid.h"
#include "Toolkit/Stage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace Kestrola::Vexo;
using namespace Kestrola::Vexo::Toolkit;

namespace {

// A page of boxes far larger than its view, culled to the view (as the chart's page).
class CullRectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        page->SetSize({20000, 20000});
        // An opaque page would itself be hit in its empty areas, and the test that hits nothing
        // outside the rect would fail.
        page->SetOpaque(false);
        // Twenty columns by twenty rows, 1000 apart, so child row × 20 + column sits at (column ×
        // 1000, row × 1000). Child 63 is at (3000, 3000).
        for (int i = 0; i < 400; ++i)
            page->AddChild(Box({static_cast<float>(i % 20) * 1000, static_cast<float>(i / 20) * 1000}, {40, 40}));
        scope.Stage().Root().AddChild(page);
        page->SetCullRect(view);
    }
    static std::shared_ptr<Graph> Box(Vec2 at, Vec2 size)
    {
        auto box = std::make_shared<Graph>();
        box->SetShape(GraphShape::Rect);
        box->SetFillColor(Color::White());
        box->SetPosition(at);
        box->SetSize(size);
        return box;
    }
    // What the page shows, by what every child's box says.
    std::vector<int> Expected() const
    {
        std::vector<int> shown;
        for (int i = 0; i < page->ChildCount(); ++i)
            if (!page->IsCulled(*page->GetChildAt(i)))
                shown.push_back(i);
        return shown;
    }
    std::vector<int> InView() const
    {
        std::vector<int> shown;
        page->ChildrenInView(shown);
        return shown;
    }
    // The page draws no rect of its own, so the count equals the number of boxes drawn.
    size_t Drawn()
    {
        Backend::NullRenderer renderer;
        scope.Stage().Draw(renderer);
        return renderer.Drawn().rects;
    }

    Testing::StageScope scope;
    std::shared_ptr<Component> page = std::make_shared<Component>();
    // Covers x from 2500 to 5500 and y from 2500 to 4500.
    Rect view{2500, 2500, 3000, 2000};
};

TEST_F(CullRectTest, OnlyTheChildrenMeetingTheRectAreLaidOutDrawnAndHitInOrder)
{
    // 3 columns (3000, 4000, 5000) by 2 rows (3000, 4000).
    auto shown = InView();
    EXPECT_EQ(shown, Expected());
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_EQ(Drawn(), 6u);
    EXPECT_EQ(scope.Stage().HitTest({3010, 3010}), page->GetChildAt(3 * 20 + 3));
    // Child 21 covers (1010, 1010), so it is the culling that leaves nothing to hit.
    EXPECT_EQ(scope.Stage().HitTest({1010, 1010}), nullptr) << "outside the rect nothing is hit";
}

TEST_F(CullRectTest, AChildMovingInAppearsAndOneMovingOutIsHidden)
{
    auto far = page->GetChildAt(0);
    auto near = page->GetChildAt(3 * 20 + 3);
    // Child 0 comes from the corner into the rect, and child 63 leaves it sideways.
    far->SetPosition({3500, 3500});
    near->SetX(15000);
    auto shown = InView();
    EXPECT_EQ(shown, Expected());
    EXPECT_NE(std::find(shown.begin(), shown.end(), 0), shown.end()) << "moved in";
    EXPECT_EQ(std::find(shown.begin(), shown.end(), 3 * 20 + 3), shown.end()) << "moved out";
    // Growing into the rect counts as much as moving into it.
    auto wide = page->GetChildAt(20 * 19);
    wide->SetSize({20000, 40});
    // Child 380 now spans the page's width with its top exactly on the rect's lower edge, 2500 +
    // 2000 = 4500. The lookup and the per-child answer have to agree there too.
    wide->SetY(4500);
    EXPECT_EQ(InView(), Expected());
    EXPECT_EQ(Drawn(), Expected().size());
}

TEST_F(CullRectTest, ChildrenAddedRemovedAndReorderedKeepTheirOrder)
{
    auto top = page->GetChildAt(3 * 20 + 4);
    page->SetChildIndex(*top, page->ChildCount() - 1);
    // Inserting at 0 moves every index up by one, and the removal then moves those above 5 down
    // again, so indices remembered from before would now be wrong.
    page->AddChildAt(Box({3100, 3100}, {10, 10}), 0);
    page->RemoveChildAt(5);
    // A box over very many cells is kept aside and still found.
    page->AddChild(Box({0, 0}, {20000, 20000}));
    EXPECT_EQ(InView(), Expected());
    EXPECT_EQ(InView().front(), 0);
    // The large box was added last and must come last, though it is kept apart from the others.
    EXPECT_EQ(InView().back(), page->ChildCount() - 1);
    // The large box was added after top had been moved to the end, so top is now second to last.
    EXPECT_EQ(page->GetChildIndex(*top), page->ChildCount() - 2);
    // The view moves; without a rect every child counts.
    view = {14500, 14500, 1000, 1000};
    // From 14500 to 15500 both ways, which meets the box at (15000, 15000) and the large one.
    page->SetCullRect(view);
    EXPECT_EQ(InView(), Expected());
    page->SetCullRect(std::nullopt);
    EXPECT_EQ(InView().size(), static_cast<size_t>(page->ChildCount()));
}

TEST(SpatialGridTest, AQueryFindsEveryKeyWhoseBoxMeetsItOnceAndForgetsRemovedOnes)
{
    SpatialGrid<int> grid(100, 16);
    grid.Place(1, {10, 10, 0, 0});       // a point
    grid.Place(2, {150, 150, 300, 300}); // over several cells
    grid.Place(3, {0, 0, 5000, 5000});   // over too many: aside
    grid.Place(4, {900, 900, 10, 10});
    auto found = [&](const Rect& rect) {
        std::vector<int> keys;
        grid.Query(rect, keys);
        // Sorted because the keys are compared as a set; a key reported twice would still show up
        // as a double.
        std::sort(keys.begin(), keys.end());
        return keys;
    };
    EXPECT_EQ(found({0, 0, 50, 50}), (std::vector<int>{1, 3}));
    EXPECT_EQ(found({400, 400, 10, 10}), (std::vector<int>{2, 3}));
    // Key 1 at (10, 10) lies before the rect and key 4 at 900 beyond its end at 500.
    EXPECT_EQ(found({100, 100, 400, 400}), (std::vector<int>{2, 3})) << "once, though over many cells";
    EXPECT_EQ(found({-1e6f, -1e6f, 2e6f, 2e6f}), (std::vector<int>{1, 2, 3, 4})) << "a rect over more cells than are used";
    // Placing a known key again moves it: it is no longer found near the origin, is found at (950,
    // 950), and the size counts it once.
    grid.Place(1, {950, 950, 0, 0});
    grid.Remove(4);
    EXPECT_EQ(found({0, 0, 50, 50}), (std::vector<int>{3}));
    EXPECT_EQ(found({900, 900, 60, 60}), (std::vector<int>{1, 3}));
    EXPECT_EQ(grid.Size(), 3u);
}

} // namespace
