/*
 * Checks how UI package sources are found on disk and merged into one JSON text. Each test writes
 * fragments into a temporary folder, runs FindUiPackages over its ui subfolder and, where a
 * package is found, hands the resulting source to MergeUiPackage. Both calls take the same
 * Diagnostics, so a test reads problems from one place after the last call. A package may be one
 * file named after it or a folder of fragments, and the tests cover both forms and their clash.
 */
#include "Data/Authoring/UiPackageSource.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Kestrola::Vexo;
using Data::Authoring::Diagnostics;

namespace {

// components and images are pasted in as raw JSON, so each must be a complete object; name is not
// escaped either.
std::string Fragment(const std::string& name, const std::string& components, const std::string& images = "{}")
{
    return R"({"format": "vexo-ui-package", "version": 1, "name": ")" + name + R"(", "components": )" + components +
           R"(, "images": )" + images + "}";
}

std::string Errors(const Diagnostics& diag)
{
    std::string out;
    for (const auto& d : diag.All())
        out += Data::Authoring::Format(d) + "\n";
    return out;
}

} // namespace

// Fragments merge in file-name order, so screens can keep their components apart and the
// package still lists its items in a fixed order.
TEST(VexoDataPackUiTest, FragmentsMergeInFileNameOrder)
{
    Testing::TempFolder folder;
    // b_windows.json is written before a_main.json so that creation order cannot pass for name
    // order.
    folder.WriteFile("ui/package_game/b_windows.json", Fragment("package_game", R"({"Win": {"size": [10, 10]}})"));
    folder.WriteFile("ui/package_game/a_main.json",
                     Fragment("package_game", R"({"view_home": {"size": [20, 20]}})", R"({"bg": {"size": [4, 4]}})"));
    folder.WriteFile("ui/package_home.json", Fragment("package_home", "{}"));

    Diagnostics diag;
    auto sources = Data::Authoring::FindUiPackages(folder.Path() + "ui", diag);
    ASSERT_EQ(sources.size(), 2u);
    EXPECT_EQ(sources[0].name, "package_game");
    EXPECT_TRUE(sources[0].fragments);
    EXPECT_FALSE(sources[1].fragments);

    auto json = Data::Authoring::MergeUiPackage(sources[0], diag);
    ASSERT_TRUE(json) << Errors(diag);
    // ordered_json keeps the keys in the order of the text. Plain nlohmann::json sorts them, which
    // would put Win before view_home, since W sorts before v, and hide the order under test.
    auto merged = nlohmann::ordered_json::parse(*json);
    EXPECT_EQ(merged["name"], "package_game");
    std::vector<std::string> components;
    for (const auto& [name, def] : merged["components"].items())
        components.push_back(name);
    EXPECT_EQ(components, (std::vector<std::string>{"view_home", "Win"}));
    EXPECT_TRUE(merged["images"].contains("bg"));
    EXPECT_TRUE(diag.All().empty()) << Errors(diag);
}

TEST(VexoDataPackUiTest, ConflictingFragmentsAreRefusedNamingTheFiles)
{
    // second is the content of b.json; a.json stays valid and defines Win, so the refusal comes
    // from b.json.
    struct Case {
        const char* title;
        std::string second;
        const char* expected;
    } cases[] = {
        {"an item defined twice", Fragment("package_game", R"({"Win": {}})"), "already defined in"},
        {"another package's name", Fragment("package_home", "{}"), "must be named \"package_game\""},
        {"not JSON", "{", "not valid JSON"},
    };
    for (const auto& c : cases) {
        Testing::TempFolder folder;
        folder.WriteFile("ui/package_game/a.json", Fragment("package_game", R"({"Win": {}})"));
        folder.WriteFile("ui/package_game/b.json", c.second);
        Diagnostics diag;
        auto sources = Data::Authoring::FindUiPackages(folder.Path() + "ui", diag);
        ASSERT_EQ(sources.size(), 1u) << c.title;
        EXPECT_FALSE(Data::Authoring::MergeUiPackage(sources[0], diag)) << c.title;
        std::string errors = Errors(diag);
        EXPECT_NE(errors.find(c.expected), std::string::npos) << c.title << ": " << errors;
        EXPECT_NE(errors.find("b.json"), std::string::npos) << c.title << ": " << errors;
    }
}

TEST(VexoDataPackUiTest, APackageGivenAsFileAndFolderIsAnError)
{
    Testing::TempFolder folder;
    folder.WriteFile("ui/package_map.json", Fragment("package_map", "{}"));
    folder.WriteFile("ui/package_map/a.json", Fragment("package_map", "{}"));
    Diagnostics diag;
    // Neither form wins: the package is left out of the result and reported.
    EXPECT_TRUE(Data::Authoring::FindUiPackages(folder.Path() + "ui", diag).empty());
    EXPECT_TRUE(diag.HasErrors());
}
