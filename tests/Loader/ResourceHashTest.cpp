/*
 * Checks that the hash of a resource folder depends on relative file names and contents, and not
 * on where the folder lies or in which order it was written. Fill writes one fixed set of files
 * into a temporary folder, HashOf hashes it, and the tests compare the results after small
 * changes.
 */
#include "Loader/ResourceHash.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace Kestrola::Vexo;

namespace {

Loader::ContentHash HashOf(const Testing::TempFolder& folder)
{
    std::string error;
    auto hash = Loader::ResourceContentHash(folder.Path(), &error);
    EXPECT_TRUE(hash) << error;
    // A failed hash has already failed the test above; the default value merely lets the helper
    // return.
    return hash.value_or(Loader::ContentHash{});
}

// With reversed set, index 2 - i writes the same three files last to first, which may change the
// order in which the folder lists them.
void Fill(const Testing::TempFolder& folder, bool reversed)
{
    const std::pair<const char*, const char*> files[] = {
        {"StaticData/land.bytes", "lands"}, {"StaticData/systemtips.txt", "a=b\n"}, {"UIs/package_home.ui", "VXPK..."}};
    for (size_t i = 0; i < 3; ++i) {
        const auto& [path, bytes] = files[reversed ? 2 - i : i];
        folder.WriteFile(path, bytes);
    }
}

} // namespace

TEST(ResourceHash, TheSameFilesAnywhereGiveTheSameHash)
{
    Testing::TempFolder a, b;
    Fill(a, false);
    Fill(b, true);
    EXPECT_EQ(HashOf(a), HashOf(b));
    // Guards against two equal but default values passing the comparison above.
    EXPECT_NE(HashOf(a), Loader::ContentHash{});
    EXPECT_EQ(Loader::HashText(HashOf(a)).size(), 64u);
    EXPECT_EQ(Loader::HashText(HashOf(a), 16), Loader::HashText(HashOf(a)).substr(0, 16));
}

TEST(ResourceHash, AByteANameOrAFileMoreMakesAnotherHash)
{
    Testing::TempFolder base;
    Fill(base, false);
    const auto original = HashOf(base);
    struct Case {
        const char* what;
        void (*change)(const Testing::TempFolder&);
    };
    const Case cases[] = {
        {"a byte", [](const Testing::TempFolder& f) { f.WriteFile("StaticData/land.bytes", "landz"); }},
        {"a name", [](const Testing::TempFolder& f) {
             // The new name has the same length and the contents stay, so the name itself has to
             // enter the hash.
             std::filesystem::rename(f.Path() + "UIs/package_home.ui", f.Path() + "UIs/package_homf.ui");
         }},
        {"a file more", [](const Testing::TempFolder& f) { f.WriteFile("Sounds/sea.sound", ""); }},
        {"bytes moved between files", [](const Testing::TempFolder& f) {
             // Joined together, "land" and "sa=b\n" give the same bytes as "lands" and "a=b\n", so
             // a hash over contents without file boundaries would miss this change.
             f.WriteFile("StaticData/land.bytes", "land");
             f.WriteFile("StaticData/systemtips.txt", "sa=b\n");
         }},
    };
    for (const Case& c : cases) {
        Testing::TempFolder changed;
        Fill(changed, false);
        c.change(changed);
        EXPECT_NE(HashOf(changed), original) << c.what;
    }
}

TEST(ResourceHash, AFolderThatCannotBeReadHasNoHash)
{
    std::string error;
    EXPECT_FALSE(Loader::ResourceContentHash("/nonexistent-vexo-folder/", &error));
    EXPECT_NE(error.find("/nonexistent-vexo-folder/"), std::string::npos);
}
