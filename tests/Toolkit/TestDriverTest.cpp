/*
 * Checks that the test driver clicks only what a player could reach, and says why when it refuses.
 * The fixture builds a view from JSON in which each child has its own obstacle: one is covered,
 * one lies off the screen, one is untouchable. The parameterised test compares the refusals word
 * for word. The others clear the obstacles or hide the parent, read texts by path and look for
 * lines in the dumped tree.
 */
#include "Support/StageScope.h"
#include "Toolkit/Button.h"
#include "Toolkit/Graph.h"
#include "Toolkit/TextField.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;
using namespace Kestrola::Vexo::Toolkit;

namespace {

class TestDriverTest : public ::testing::Test {
protected:
    TestDriverTest()
    {
        // "cover" spans 50 to 200 both ways and comes after "ok", so it lies over that button's
        // middle at (150, 125). "far" starts at x 3000, beyond the view's width of 2208.
        EXPECT_TRUE(Packages::AddFromJson(R"({"format": "vexo-ui-package", "version": 1, "name": "p", "components": {
            "Btn": {"kind": "button", "size": [100, 50], "children": [
              {"type": "text", "name": "title", "size": [100, 50]}]},
            "View": {"size": [2208, 1242], "opaque": false, "children": [
              {"type": "component", "name": "ok", "src": "Btn", "xy": [100, 100], "title": "确定"},
              {"type": "graph", "name": "cover", "xy": [50, 50], "size": [150, 150], "shape": "rect", "color": "#000000"},
              {"type": "component", "name": "far", "src": "Btn", "xy": [3000, 100]},
              {"type": "component", "name": "panel", "src": "Btn", "xy": [500, 500], "touchable": false},
              {"type": "text", "name": "label", "xy": [800, 800], "size": [200, 40], "text": "港口"}]}}})",
                                          "driver"));
        view = std::dynamic_pointer_cast<Component>(Packages::CreateObject("p", "View"));
        view->SetName("view_home");
        scope.Root().AddChild(view);
    }
    Testing::StageScope scope;
    ComponentPtr view;
};

struct Refusal {
    const char* path;
    const char* reason;
};

class TestDriverRefusalTest : public TestDriverTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(TestDriverRefusalTest, RefusesWithTheReason)
{
    // Hidden for every case, though only the label's own case depends on it.
    view->GetChild("label")->SetVisible(false);
    auto result = scope.Driver().Click(GetParam().path);
    EXPECT_FALSE(result);
    EXPECT_EQ(result.reason, GetParam().reason);
}

// The point in the "far" case is the button's middle: 3000 + 100 / 2 and 100 + 50 / 2. The title
// inside "panel" is refused for its parent's sake, and the reason names that parent.
INSTANTIATE_TEST_SUITE_P(
    Cases, TestDriverRefusalTest,
    ::testing::Values(Refusal{"view_home.ok", "covered by view_home.cover: view_home.ok"},
                      Refusal{"view_home.far", "outside the screen: view_home.far at (3050, 125)"},
                      Refusal{"view_home.panel", "untouchable: view_home.panel"},
                      Refusal{"view_home.panel.title",
                              "untouchable: view_home.panel.title (inside untouchable view_home.panel)"},
                      Refusal{"view_home.label", "invisible: view_home.label"},
                      Refusal{"view_home.nothing", "not found: view_home.nothing"}));

TEST_F(TestDriverTest, ClicksWhatIsReachableAndReadsTexts)
{
    int clicks = 0;
    view->GetChild("ok")->OnClick([&](Event&) { ++clicks; });
    // With the cover gone, the same click that the refusal cases see turned down goes through.
    view->GetChild("cover")->SetVisible(false);
    auto result = scope.Driver().Click("view_home.ok");
    EXPECT_TRUE(result) << result.reason;
    EXPECT_EQ(clicks, 1);
    // A button answers with the text of its title child, so both paths read the same. A graph
    // holds no text and gives nullopt, not an empty string.
    EXPECT_EQ(scope.Driver().Text("view_home.ok"), "确定");
    EXPECT_EQ(scope.Driver().Text("view_home.ok.title"), "确定");
    EXPECT_EQ(scope.Driver().Text("view_home.label"), "港口");
    EXPECT_EQ(scope.Driver().Text("view_home.cover"), std::nullopt);
}

TEST_F(TestDriverTest, HiddenParentsAreNamed)
{
    view->SetVisible(false);
    auto result = scope.Driver().Click("view_home.ok");
    EXPECT_EQ(result.reason, "invisible: view_home.ok (hidden by view_home)");
}

TEST_F(TestDriverTest, DumpShowsTheTree)
{
    std::string dump = scope.Driver().Dump();
    EXPECT_NE(dump.find("root [component]"), std::string::npos);
    // Each level is indented by two more spaces. A newline at the end of a searched text also
    // proves that no further mark, such as "untouchable", follows on that line.
    EXPECT_NE(dump.find("\n  view_home [component] xy=(0,0) size=(2208,1242)\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("    ok [button] xy=(100,100) size=(100,50) title=\"确定\"\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("    panel [button] xy=(500,500) size=(100,50) untouchable"), std::string::npos) << dump;
    EXPECT_NE(dump.find("      title [text] xy=(0,0) size=(100,50) \"确定\""), std::string::npos) << dump;
}

} // namespace
