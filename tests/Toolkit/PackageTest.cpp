/*
 * Tests UI packages from JSON text to live objects. A package is added from a string or a file,
 * then CreateObject builds a component with its children, controllers, transitions and gears, and
 * the tests look the parts up by name, url or path. The rest covers branches, rejected packages
 * with their exact reasons, references that lead nowhere, and the bounds that stop components
 * which nest without end or grow too large. Packages are reached through static calls, so a
 * package has to be added before anything can be created from it.
 */
#include "Engine/Log.h"
#include "Support/StageScope.h"
#include "Toolkit/Button.h"
#include "Toolkit/Controller.h"
#include "Toolkit/Image.h"
#include "Toolkit/List.h"
#include "Toolkit/ObjectFactory.h"
#include "Toolkit/Loader.h"
#include "Toolkit/TextField.h"
#include "Toolkit/Transition.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

using namespace Kestrola::Vexo;
using namespace Kestrola::Vexo::Toolkit;

namespace {

// One package shared by several tests. Window1 uses Btn in two ways, as a named child and as the
// list's default item, and has a gear, a group and a transition to resolve. The numbers and names
// here are repeated in the expectations, so a change has to be made in both places.
constexpr const char* Fixture = R"json({
  "format": "vexo-ui-package",
  "version": 1,
  "name": "package_test",
  "images": {
    "flag_1": {"size": [40, 30], "art": {"shape": "banner", "color": "#c03030"}},
    "photo": {"file": "photo.png", "size": [100, 50]}
  },
  "components": {
    "Btn": {
      "kind": "button", "size": [120, 40], "mode": "check",
      "controllers": [{"name": "button", "pages": ["up", "down", "selected"]}],
      "children": [
        {"type": "graph", "name": "bg", "size": [120, 40], "shape": "rect", "color": "#202020"},
        {"type": "text", "name": "title", "size": [120, 40], "fontSize": 20, "align": "center"},
        {"type": "loader", "name": "icon", "size": [40, 40]}
      ]
    },
    "Window1": {
      "size": [600, 400],
      "controllers": [{"name": "state", "pages": ["a", "b"], "selected": 0}],
      "children": [
        {"type": "text", "name": "tips", "xy": [10, 10], "size": [580, 30], "text": "你好 world"},
        {"type": "component", "name": "okBtn", "src": "Btn", "xy": [240, 300], "title": "OK"},
        {"type": "image", "name": "flag", "src": "flag_1", "gear": {"controller": "state", "pages": [1]}},
        {"type": "group", "name": "lock"},
        {"type": "loader", "name": "emblem", "src": "flag_1", "xy": [0, 100], "size": [80, 60], "group": "lock"},
        {"type": "list", "name": "list", "xy": [0, 150], "size": [200, 100], "defaultItem": "Btn", "layout": "row",
         "columnGap": 5, "items": [{"type": "component", "src": "Btn", "name": "first"}]}
      ],
      "transitions": [{"name": "show", "steps": [
        {"target": "tips", "property": "alpha", "time": 0, "duration": 0.5, "from": 0, "to": 1}
      ], "labels": [{"name": "half", "time": 0.25}]}]
    }
  },
  "branches": {
    "EN": {"components": {"Btn": {"kind": "button", "size": [160, 40]}}}
  }
})json";

class PackageTest : public ::testing::Test {
protected:
    Testing::StageScope scope;
};

TEST_F(PackageTest, ComponentsAreMadeWithNamedChildrenControllersAndTransitions)
{
    ASSERT_TRUE(Packages::AddFromJson(Fixture, "fixture"));
    auto object = Packages::CreateObject("package_test", "Window1");
    auto window = std::dynamic_pointer_cast<Component>(object);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->Size(), (Vec2{600, 400}));
    // The object remembers the url of the package item it was made from.
    EXPECT_EQ(window->SourceUrl(), "ui://package_test/Window1");

    auto tips = window->GetChildAs<TextField>("tips");
    ASSERT_TRUE(tips);
    EXPECT_EQ(tips->Text(), "你好 world");
    // The child is declared as a plain component; it becomes a Button because Btn, its source, has
    // the kind button.
    auto ok = window->GetChildAs<Button>("okBtn");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->Title(), "OK");
    // The title given to the child in Window1 is passed on to the text named title inside the
    // button.
    EXPECT_EQ(ok->GetChildAs<TextField>("title")->Text(), "OK");
    EXPECT_EQ(ok->Mode(), ButtonMode::Check);
    // Children keep the order of the JSON array: tips is 0 and okBtn is 1.
    EXPECT_EQ(window->GetChildIndex(*ok), 1);

    ASSERT_TRUE(window->GetController("state"));
    EXPECT_EQ(window->GetController("state")->PageCount(), 2);
    ASSERT_TRUE(window->GetTransition("show"));
    // The only step starts at 0 and lasts 0.5 seconds, which sets the total; the label at 0.25
    // adds nothing.
    EXPECT_FLOAT_EQ(window->GetTransition("show")->TotalDuration(), 0.5f);

    auto flag = window->GetChildAs<Image>("flag");
    ASSERT_TRUE(flag && flag->Source());
    // The child gives no size of its own, so it takes that of the image.
    EXPECT_EQ(flag->Size(), (Vec2{40, 30}));
    EXPECT_FALSE(flag->InternalVisible()) << "geared to page 1 while the controller is on page 0";

    auto list = window->GetChildAs<List>("list");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->ItemCount(), 1);
    // The bare name Btn in the JSON is resolved to a full url within the same package.
    EXPECT_EQ(list->DefaultItem(), "ui://package_test/Btn");

    EXPECT_EQ(Packages::GetItemUrl("package_test", "flag_1"), "ui://package_test/flag_1");
    // An unknown item gives an empty url.
    EXPECT_EQ(Packages::GetItemUrl("package_test", "nothing"), "");
    // A dot in a path steps into a child, and the name after it is looked up there.
    EXPECT_EQ(window->FindByPath("okBtn.title"), ok->GetChild("title"));
    EXPECT_EQ(window->FindByPath("list.[0]"), list->GetChildAt(0)) << "a list's item by its index";
    // These paths must give null: an index past the end, a negative one, none at all, one with
    // trailing letters, one too large for an int, and a number without brackets, which is not
    // taken as an index.
    for (const char* missing : {"list.[1]", "list.[-1]", "list.[]", "list.[0x]", "list.[99999999999]", "list.0"})
        EXPECT_EQ(window->FindByPath(missing), nullptr) << missing;
}

TEST_F(PackageTest, BranchItemsReplaceTheirNamesakes)
{
    ASSERT_TRUE(Packages::AddFromJson(Fixture, "fixture"));
    EXPECT_EQ(Packages::CreateObject("package_test", "Btn")->Width(), 120);
    // The branch is chosen after the package was added and takes effect for objects created from
    // then on; the package is not loaded again.
    Packages::SetBranch("EN");
    EXPECT_EQ(Packages::CreateObject("package_test", "Btn")->Width(), 160);
    Packages::SetBranch("CN");
    // With no items for the branch, the lookup falls back to the base item of width 120.
    EXPECT_EQ(Packages::CreateObject("package_test", "Btn")->Width(), 120) << "a branch the package lacks";
}

TEST_F(PackageTest, PackageFileIsReadFromDiskWithImagePathsBesideIt)
{
    auto dir = std::filesystem::temp_directory_path() / "vexo_package_test";
    std::filesystem::create_directories(dir);
    auto file = dir / "package_test.json";
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // AddFromFile reads it.
    std::ofstream(file) << Fixture;
    auto package = Packages::AddFromFile(file.string());
    ASSERT_TRUE(package);
    EXPECT_EQ(Packages::Get("package_test"), package);
    // The file name in the JSON is relative; the package joins it to the folder of the package
    // file.
    EXPECT_EQ(package->FindImage("photo")->file, (dir / "photo.png").string());
    // An image drawn from an art description has no file, so its path stays empty.
    EXPECT_FALSE(package->FindImage("flag_1")->file.size());
    std::filesystem::remove_all(dir);
}

// One malformed package and the reason expected for it. The text is added under the origin "bad",
// which is why that word appears in the logged prefix.
struct BadPackage {
    const char* text;
    const char* error; // the logged reason after "UI package rejected: bad: "
};

class MalformedPackageTest : public ::testing::TestWithParam<BadPackage> {
protected:
    Testing::StageScope scope;
};

TEST_P(MalformedPackageTest, IsLoggedAndRejected)
{
    Engine::LogCapture log;
    EXPECT_FALSE(Packages::AddFromJson(GetParam().text, "bad"));
    // A rejected package leaves nothing registered, not even the parts before the fault.
    EXPECT_TRUE(Packages::Names().empty());
    // On failure the last logged line is printed to show the actual reason; the check for an empty
    // log is needed because back() on an empty vector is undefined.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, std::string("UI package rejected: bad: ") + GetParam().error))
        << (log.Lines().empty() ? "" : log.Lines().back().text);
}

// The cases go from the outside in: broken JSON, the header fields, then faults deep in components
// and images. A deep reason starts with the path to the fault, so
// components.A.children[0].fontSize is the font size of the first child of A. The gear case names
// the child, children.g, instead of its index. The image case shows that a file name may not climb
// out of the package folder.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedPackageTest,
    ::testing::Values(
        BadPackage{"{\"format\": ", "not valid JSON"}, BadPackage{"[1, 2]", "the top level must be an object"},
        BadPackage{R"({"format": "other", "version": 1, "name": "p"})", "format: must be \"vexo-ui-package\""},
        BadPackage{R"({"format": "vexo-ui-package", "version": 2, "name": "p"})", "version: must be 1"},
        BadPackage{R"({"format": "vexo-ui-package", "version": 1, "name": ""})",
                   "name: a package name is not empty and has no '/'"},
        BadPackage{R"({"format": "vexo-ui-package", "version": 1, "name": "p", "extra": 1})",
                   "unknown field \"extra\""},
        BadPackage{R"({"format": "vexo-ui-package", "version": 1, "name": "p",
                     "components": {"A": {"children": [{"type": "text", "name": "t", "fontSize": "big"}]}}})",
                   "components.A.children[0].fontSize: a number is expected"},
        BadPackage{R"({"format": "vexo-ui-package", "version": 1, "name": "p",
                     "components": {"A": {"children": [{"type": "graph", "color": "red"}]}}})",
                   "components.A.children[0].color: a colour \"#rrggbb\" or \"#rrggbbaa\" is expected"},
        BadPackage{R"({"format": "vexo-ui-package", "version": 1, "name": "p",
                     "components": {"A": {"children": [{"type": "graph", "name": "g",
                       "gear": {"controller": "c", "pages": [0]}}]}}})",
                   "components.A.children.g: gear names no controller of the component"},
        BadPackage{R"({"format": "vexo-ui-package", "version": 1, "name": "p",
                     "components": {"A": {"transitions": [{"name": "t", "steps": [
                       {"property": "alpha", "duration": 1, "to": 1}]}]}}})",
                   "components.A.transitions[0].steps[0]: a step with a duration needs its \"from\" value"},
        BadPackage{R"({"format": "vexo-ui-package", "version": 1, "name": "p",
                     "images": {"i": {"file": "../secret.png"}}})",
                   "images.i.file: a file name relative to the package, without \"..\""}));

TEST_F(PackageTest, MissingReferencesAreLoggedAndStoodInFor)
{
    // Adding succeeds although both sources are missing: references are looked up when an object
    // is created, not when the package is read.
    ASSERT_TRUE(Packages::AddFromJson(R"({"format": "vexo-ui-package", "version": 1, "name": "p",
        "components": {"A": {"children": [
          {"type": "component", "name": "c", "src": "ui://other/Nope"},
          {"type": "loader", "name": "l", "src": "Missing"}]}}})",
                                      "refs"));
    Engine::LogCapture log;
    auto a = std::dynamic_pointer_cast<Component>(Packages::CreateObject("p", "A"));
    ASSERT_TRUE(a);
    // The child is still there under its name, so code that looks it up does not meet null.
    EXPECT_TRUE(a->GetChild("c"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning,
                             "UI component not found: ui://other/Nope in p; an empty one stands in"));
    // The bare name Missing was resolved against package p before the loader failed to find it.
    EXPECT_TRUE(log.ContainsPrefix(Engine::LogLevel::Warning, "Loader l: nothing to show at ui://p/Missing"));
    EXPECT_FALSE(Packages::CreateObject("p", "B"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "UI package p has no item B"));
}

TEST_F(PackageTest, ComponentCyclesAreCutOff)
{
    // A holds B and B holds A, so following the sources would never end.
    ASSERT_TRUE(Packages::AddFromJson(R"({"format": "vexo-ui-package", "version": 1, "name": "p",
        "components": {"A": {"children": [{"type": "component", "name": "b", "src": "B"}]},
                       "B": {"children": [{"type": "component", "name": "a", "src": "A"}]}}})",
                                      "cycle"));
    Engine::LogCapture log;
    // The outer object is still returned; only the nesting beyond the bound is left out.
    EXPECT_TRUE(Packages::CreateObject("p", "A"));
    EXPECT_TRUE(log.ContainsPrefix(Engine::LogLevel::Error, "UI component nesting too deep"));
}

TEST_F(PackageTest, FanOutAndLoaderCyclesAreBounded)
{
    // A self-nesting component stops at the nesting bound; a wide one at the object bound.
    std::string wide = R"({"type": "component", "src": "B"})";
    std::string text = R"({"type": "text", "text": "x"})";
    // Self holds itself twice, so a depth bound alone leaves a tree that doubles at each level. L
    // holds a loader that shows L again. A and B are filled in by the loops below.
    std::string json = R"({"format": "vexo-ui-package", "version": 1, "name": "p", "components": {
        "Self": {"children": [{"type": "component", "src": "Self"}, {"type": "component", "src": "Self"}]},
        "L": {"children": [{"type": "loader", "src": "ui://p/L"}]},
        "A": {"children": [)";
    // A asks for 30 copies of B with 1000 texts each, 30000 objects in all, which passes the limit
    // of 20000 while the nesting stays shallow.
    for (int i = 0; i < 30; ++i)
        json += (i ? ", " : "") + wide;
    json += R"(]}, "B": {"children": [)";
    for (int i = 0; i < 1000; ++i)
        json += (i ? ", " : "") + text;
    json += "]}}}";
    ASSERT_TRUE(Packages::AddFromJson(json, "bounds"));
    Engine::LogCapture log;
    EXPECT_TRUE(Packages::CreateObject("p", "Self"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "UI component nesting too deep at p/Self; the rest is left out"));
    // Many branches of Self can run into the bound, yet one creation logs it a single time.
    EXPECT_EQ(log.Lines().size(), 1u) << "once per creation";
    // Cleared so that the next check sees only the messages of the next creation.
    log.Clear();
    auto a = std::dynamic_pointer_cast<Component>(Packages::CreateObject("p", "A"));
    ASSERT_TRUE(a);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                             "UI component too large at p/B: more than 20000 objects; the rest is left out"));
    // Counts an object and all its descendants. It is a std::function because the lambda has to
    // call itself by name.
    std::function<int(const Object&)> count = [&](const Object& o) {
        int n = 1;
        if (const auto* c = dynamic_cast<const Component*>(&o))
            for (const auto& child : c->Children())
                n += count(*child);
        return n;
    };
    // The total may pass the limit by up to 30, the number of B children that A asks for.
    EXPECT_LE(count(*a), ObjectFactory::MaxObjects + 30);
    log.Clear();
    auto loader = std::make_shared<Loader>();
    // A loader creates its content by url, so the cycle runs through the loader and not through a
    // component source. The nesting bound has to hold on this way too.
    loader->SetUrl("ui://p/L");
    // The first content is kept even though the chain below it was cut.
    EXPECT_TRUE(loader->Content());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "UI component nesting too deep at p/L; the rest is left out"));
}

} // namespace
