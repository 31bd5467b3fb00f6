#include "Support/StageScope.h"
#include "Toolkit/Packages.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;
using namespace Kestrola::Vexo::Toolkit;

namespace {

constexpr const char* Fixture = R"json({
  "format": "vexo-ui-package",
  "version": 1,
  "name": "package_layout",
  "components": {
    "view": {
      "size": [1000, 500],
      "children": [
        {"type": "graph", "name": "free", "xy": [10, 20], "size": [100, 50]},
        {"type": "graph", "name": "top", "xy": [450, 0], "size": [100, 50], "anchor": "top"},
        {"type": "graph", "name": "corner", "xy": [900, 450], "size": [100, 50], "anchor": "bottomRight"},
        {"type": "graph", "name": "middle", "xy": [450, 225], "size": [100, 50], "anchor": "center"},
        {"type": "graph", "name": "dim", "size": [1000, 500], "stretch": "both"},
        {"type": "graph", "name": "bar", "xy": [0, 450], "size": [1000, 50], "anchor": "bottom", "stretch": "width"}
      ]
    }
  }
})json";

struct Case {
    const char* child;
    Vec2 position;
    Vec2 size;
};

} // namespace

// A view made full-screen on a window of another shape keeps each panel at its anchor and
// grows the stretched layers, so no band stays empty.
TEST(RelationTest, ChildrenFollowTheirAnchorsWhenTheParentResizes)
{
    Testing::StageScope scope;
    ASSERT_TRUE(Packages::AddFromJson(Fixture, "layout.json"));
    auto view = std::dynamic_pointer_cast<Component>(Packages::CreateObject("package_layout", "view"));
    ASSERT_TRUE(view);
    view->SetSize({1400, 700});

    const Case cases[] = {
        {"free", {10, 20}, {100, 50}},       {"top", {650, 0}, {100, 50}},      {"corner", {1300, 650}, {100, 50}},
        {"middle", {650, 325}, {100, 50}},  {"dim", {0, 0}, {1400, 700}},     {"bar", {0, 650}, {1400, 50}},
    };
    for (const auto& c : cases) {
        auto child = view->GetChild(c.child);
        ASSERT_TRUE(child) << c.child;
        EXPECT_EQ(child->Position(), c.position) << c.child;
        EXPECT_EQ(child->Size(), c.size) << c.child;
    }

    // Back to the design size: everything is where the package put it.
    view->SetSize({1000, 500});
    EXPECT_EQ(view->GetChild("corner")->Position(), (Vec2{900, 450}));
    EXPECT_EQ(view->GetChild("dim")->Size(), (Vec2{1000, 500}));
}

// A child added at run time follows from the size its parent had when it joined.
TEST(RelationTest, AChildAddedLaterFollowsFromTheSizeAtJoining)
{
    Testing::StageScope scope;
    auto parent = std::make_shared<Component>();
    parent->SetSize({800, 600});
    auto child = std::make_shared<Object>();
    child->SetPosition({700, 500});
    child->SetRelation({{1, 1}});
    parent->AddChild(child);
    parent->SetSize({1000, 600});
    EXPECT_EQ(child->Position(), (Vec2{900, 500}));
}

TEST(RelationTest, AnUnknownAnchorRejectsThePackage)
{
    Testing::StageScope scope;
    std::string bad = Fixture;
    bad.replace(bad.find("\"top\"}"), 6, "\"upper\"}");
    EXPECT_FALSE(Packages::AddFromJson(bad, "layout.json"));
}
