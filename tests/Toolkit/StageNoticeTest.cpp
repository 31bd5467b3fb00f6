/*
 * Checks which objects a stage reports to its notice handlers when buttons are clicked and windows
 * are shown. The fixture puts a small tree on the stage and registers one handler that writes each
 * notice as a line into a shared list. The tests then click by path through the driver or show a
 * window, and compare that list with what should have been heard, in order.
 */
#include "Support/StageScope.h"
#include "Toolkit/Button.h"
#include "Toolkit/Graph.h"
#include "Toolkit/Window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Kestrola::Vexo;
using namespace Kestrola::Vexo::Toolkit;

namespace {

// A row of a list that is itself a button and holds a button, beside a plain box.
class StageNoticeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        row->SetName("row");
        row->SetSize({600, 100});
        inner->SetName("inner");
        inner->SetSize({100, 100});
        inner->SetPosition({400, 0});
        label->SetName("label");
        label->DrawRect({200, 100}, Color::White());
        row->AddChild(label);
        row->AddChild(inner);
        box->SetName("box");
        box->DrawRect({100, 100}, Color::White());
        box->SetPosition({0, 300});
        scope.Root().AddChild(row);
        scope.Root().AddChild(box);
        // The handler captures the fixture, so TearDown has to take it off the stage. The second
        // test has removed it by then, so removing the same id twice must do no harm.
        handler = scope.Stage().AddNoticeHandler([this](StageNotice notice, const Object& object) {
            heard.push_back((notice == StageNotice::ButtonClick ? "click " : "shown ") + object.Name());
        });
    }
    void TearDown() override { scope.Stage().RemoveNoticeHandler(handler); }

    // Declared first, so the stage exists before the objects and is destroyed after the fixture
    // has let go of them.
    Testing::StageScope scope;
    std::shared_ptr<Button> row = std::make_shared<Button>();
    std::shared_ptr<Button> inner = std::make_shared<Button>();
    std::shared_ptr<Graph> label = std::make_shared<Graph>();
    std::shared_ptr<Graph> box = std::make_shared<Graph>();
    std::vector<std::string> heard;
    int handler = 0;
};

} // namespace

TEST_F(StageNoticeTest, AClickTellsTheInnermostEnabledButtonOnce)
{
    ASSERT_TRUE(scope.Driver().Click("row.inner").ok);
    ASSERT_TRUE(scope.Driver().Click("row.label").ok);
    ASSERT_TRUE(scope.Driver().Click("box").ok);
    // The label is no button, so its click counts for the row around it. The box has no button
    // above it: the click succeeds but nothing is heard.
    EXPECT_EQ(heard, (std::vector<std::string>{"click inner", "click row"}));

    heard.clear();
    inner->SetGrayed(true);
    ASSERT_TRUE(scope.Driver().Click("row.inner").ok);
    EXPECT_EQ(heard, std::vector<std::string>{"click row"});
}

TEST_F(StageNoticeTest, AShownWindowIsToldOnceAndARemovedHandlerHearsNothing)
{
    auto window = std::make_shared<Window>();
    window->SetName("ResultWindow");
    window->Show();
    // Showing a window that is already shown brings no second notice.
    window->Show();
    EXPECT_EQ(heard, std::vector<std::string>{"shown ResultWindow"});
    window->Hide();

    scope.Stage().RemoveNoticeHandler(handler);
    window->Show();
    ASSERT_TRUE(scope.Driver().Click("row.inner").ok);
    EXPECT_EQ(heard, std::vector<std::string>{"shown ResultWindow"});
    window->Hide();
}
