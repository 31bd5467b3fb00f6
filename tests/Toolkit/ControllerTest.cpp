/*
 * Checks how a controller switches pages and how gears follow it. Setting a page updates the
 * selected and previous index, shows or hides children whose gear names the controller, and calls
 * the changed handler, unless the page is already selected or the set is a silent one. The fixture
 * records each index the handler sees, so the recorded list tells real changes from ignored or
 * silent ones.
 */
#include "Engine/Log.h"
#include "Support/StageScope.h"
#include "Toolkit/Controller.h"
#include "Toolkit/Graph.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;
using namespace Kestrola::Vexo::Toolkit;

namespace {

class ControllerTest : public ::testing::Test {
protected:
    ControllerTest()
    {
        owner = std::make_shared<Component>();
        // Pages are numbered from 0, so "work" is 2; the -1 starts the controller on no page.
        controller = std::make_shared<Controller>("state", std::vector<std::string>{"none", "settle", "work"}, -1);
        onWork = std::make_shared<Graph>();
        // The gear refers to the controller by name and lists the pages on which the child is
        // shown.
        onWork->SetGear({"state", {2}});
        owner->AddChild(onWork);
        owner->AddController(controller);
        controller->SetOnChanged([this](Controller& c) { changes.push_back(c.SelectedIndex()); });
    }
    Testing::StageScope scope;
    ComponentPtr owner;
    std::shared_ptr<Controller> controller;
    std::shared_ptr<Graph> onWork;
    std::vector<int> changes;
};

TEST_F(ControllerTest, HandlerRunsOnlyOnARealChange)
{
    // Traced from -1: 1 is a change, 1 again is not, "work" changes to 2, 2 is then already
    // selected, and -1 is a change.
    controller->SetSelectedIndex(1);
    controller->SetSelectedIndex(1);
    controller->SetSelectedPage("work");
    controller->SetSelectedIndex(2);
    controller->SetSelectedIndex(-1);
    EXPECT_EQ(changes, (std::vector<int>{1, 2, -1}));
    EXPECT_EQ(controller->PreviousIndex(), 2);
}

TEST_F(ControllerTest, SilentSetChangesThePageAndGearsWithoutTheHandler)
{
    controller->SetSelectedIndexSilently(2);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(controller->SelectedIndex(), 2);
    EXPECT_TRUE(onWork->InternalVisible());
    // Back to no page silently, as a window does when it closes; the next set fires again.
    controller->SetSelectedIndexSilently(-1);
    EXPECT_FALSE(onWork->InternalVisible());
    // The silent return to -1 makes this a real change, although 2 was also the page before it.
    controller->SetSelectedIndex(2);
    EXPECT_EQ(changes, (std::vector<int>{2}));
}

TEST_F(ControllerTest, GearsShowChildrenOnTheirPagesOnly)
{
    EXPECT_FALSE(onWork->InternalVisible()) << "no page";
    for (int page : {0, 1, 2}) {
        controller->SetSelectedIndex(page);
        EXPECT_EQ(onWork->InternalVisible(), page == 2) << page;
    }
    // InternalVisible includes the gear's verdict, while Visible is only what was set on the
    // object.
    EXPECT_TRUE(onWork->Visible()) << "the gear does not touch the object's own flag";
}

TEST_F(ControllerTest, PagesOutsideTheControllerAreLoggedAndIgnored)
{
    Engine::LogCapture log;
    controller->SetSelectedIndex(1);
    // 3 is one past the last page and -2 lies below the valid "no page" of -1; both leave the
    // selection at 1.
    controller->SetSelectedIndex(3);
    controller->SetSelectedIndex(-2);
    controller->SetSelectedPage("missing");
    EXPECT_EQ(controller->SelectedIndex(), 1);
    EXPECT_EQ(changes, (std::vector<int>{1}));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Controller state: no page 3"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Controller state: no page missing"));
}

} // namespace
