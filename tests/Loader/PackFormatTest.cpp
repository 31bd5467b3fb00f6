/*
 * Builds small packs in memory with the writer and feeds them to the reader, whole, cut short,
 * patched or made by hand. SamplePack is the shared input: tests either open it as a bundle and
 * take objects out by position, or damage its bytes and read just the index. Failures reach the
 * caller in two ways, as an error string from the reader and as log lines from the writer, so the
 * tests check both channels.
 */
#include "Engine/Log.h"
#include "Loader/PackBundle.h"
#include "Loader/PackFormat.h"
#include "Loader/PackWriter.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;
using Engine::LogCapture;
using Engine::LogLevel;
using Loader::PackWriter;

namespace {
std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

// The three objects cover a plain name, an object without bytes and a name outside ASCII. Other
// tests rely on main.json coming first, since they patch its entry by byte position.
std::vector<uint8_t> SamplePack()
{
    PackWriter writer;
    EXPECT_TRUE(writer.Add("main.json", Bytes("{\"a\":1}")));
    EXPECT_TRUE(writer.Add("empty", {}));
    EXPECT_TRUE(writer.Add("图集.png", Bytes("PNG")));
    return *writer.Bytes();
}
} // namespace

TEST(PackFormat, WriterAndReaderAgree)
{
    const auto bytes = SamplePack();
    std::string error;
    auto bundle = Loader::PackBundle::Read(bytes, error);
    ASSERT_TRUE(bundle) << error;
    ASSERT_EQ(bundle->Count(), 3u);
    auto all = bundle->LoadAllAssets();
    EXPECT_EQ(all[0]->Name(), "main.json");
    EXPECT_EQ(all[0]->Bytes(), Bytes("{\"a\":1}"));
    EXPECT_TRUE(all[1]->Bytes().empty());
    EXPECT_EQ(all[2]->Name(), "图集.png");
    EXPECT_EQ(all[2]->Bytes(), Bytes("PNG"));
    EXPECT_EQ(bundle->LoadAsset(0), all[0]); // taken out once, then shared
    // Positions run from 0 to 2, so 3 is the first one past the end and gives null instead of an
    // error.
    EXPECT_EQ(bundle->LoadAsset(3), nullptr);
}

TEST(PackFormat, UnloadKeepsOrEmptiesTheObjectsTakenOut)
{
    for (bool unloadObjects : {false, true}) {
        std::string error;
        auto bundle = Loader::PackBundle::Read(SamplePack(), error);
        // Taken out before the unload, because afterwards the bundle is empty and LoadAsset gives
        // null for either flag. The flag decides just what happens to objects already held.
        auto main = bundle->LoadAsset(0);
        bundle->Unload(unloadObjects);
        EXPECT_EQ(bundle->Count(), 0u);
        EXPECT_EQ(bundle->LoadAsset(0), nullptr);
        EXPECT_EQ(main->IsLoaded(), !unloadObjects);
        EXPECT_EQ(main->Bytes().empty(), unloadObjects);
    }
}

TEST(PackFormat, EveryCutOfAPackIsRejected)
{
    const auto bytes = SamplePack();
    // Every prefix short of the whole file misses part of the index or of an object.
    for (size_t n = 0; n < bytes.size(); ++n) {
        std::string error;
        EXPECT_FALSE(Loader::ReadPackIndex(std::span(bytes).first(n), error)) << n;
        EXPECT_FALSE(error.empty());
    }
}

TEST(PackFormat, DamagedHeadersAreNamed)
{
    struct Case {
        size_t at;
        std::vector<uint8_t> put;
        const char* error;
    };
    // Positions follow the little-endian layout: four leading bytes, a 16-bit version at 4, a
    // 32-bit count at 6, entries from 10. An entry is a 16-bit name length, the name, a 32-bit
    // offset and a 32-bit size, so main.json has its offset at 10 + 2 + 9 = 21 and its size at 25.
    // The size 0xFFFFFFFF matters because offset plus size would wrap in 32-bit arithmetic and
    // look small.
    const Case cases[] = {
        {0, {'X'}, "not a pack file"},
        {4, {2, 0}, "unsupported pack version 2"},
        {6, {0xFF, 0xFF, 0xFF, 0x7F}, "pack index cut short"},
        {10 + 2 + 9, {0xF0, 0xFF, 0, 0}, "pack object outside the file: main.json"},
        {10 + 2 + 9 + 4, {0xFF, 0xFF, 0xFF, 0xFF}, "pack object outside the file: main.json"},
        {10, {0xFF, 0xFF}, "pack index cut short"},
    };
    for (const auto& c : cases) {
        auto bytes = SamplePack();
        std::copy(c.put.begin(), c.put.end(), bytes.begin() + static_cast<std::ptrdiff_t>(c.at));
        std::string error;
        EXPECT_FALSE(Loader::ReadPackIndex(bytes, error)) << c.error;
        EXPECT_EQ(error, c.error);
    }
}

TEST(PackFormat, WriterRefusesNamesItCannotStore)
{
    PackWriter writer;
    LogCapture log;
    EXPECT_TRUE(writer.Add("a", {}));
    EXPECT_FALSE(writer.Add("a", Bytes("again")));
    EXPECT_FALSE(writer.Add("", {}));
    // 40000 would still fit the 16-bit length field, so the writer's own limit is what refuses it.
    EXPECT_FALSE(writer.Add(std::string(40000, 'n'), {}));
    EXPECT_FALSE(writer.Add("\xFF", {}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "PackWriter Add, object already in the pack : a"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "PackWriter Add, object name too long : 40000 bytes"));
    // Four refused names, one line each; the two accepted or refused calls for "a" must not add
    // more than the duplicate's line.
    EXPECT_EQ(log.Lines().size(), 4u);
    std::string error;
    auto index = Loader::ReadPackIndex(*writer.Bytes(), error);
    ASSERT_TRUE(index);
    EXPECT_EQ(index->size(), 1u);
}

TEST(PackFormat, ReaderKeepsDuplicateNamesOfForeignPacks)
{
    // Another writer may repeat a name; the reader keeps both, the pack user decides.
    std::vector<uint8_t> twice = {'V', 'X', 'P', 'K', 1, 0, 2, 0, 0, 0};
    for (int i = 0; i < 2; ++i) {
        // Both entries point at the same byte: the header takes 10 and two entries of 11 bytes end
        // at 32, where the single '1' is put.
        const std::vector<uint8_t> entry = {1, 0, 'x', 32, 0, 0, 0, 1, 0, 0, 0};
        twice.insert(twice.end(), entry.begin(), entry.end());
    }
    twice.push_back('1');
    ASSERT_EQ(twice.size(), 33u);
    std::string error;
    auto index = Loader::ReadPackIndex(twice, error);
    ASSERT_TRUE(index) << error;
    EXPECT_EQ(index->size(), 2u);
}

TEST(PackFormat, SaveWritesTheSameBytesToAFile)
{
    Testing::TempFolder folder;
    PackWriter writer;
    ASSERT_TRUE(writer.Add("main", Bytes("M")));
    folder.WriteFile("p.ui", "older and longer contents");
    ASSERT_TRUE(writer.Save(folder.Path() + "p.ui"));
    const auto bytes = *writer.Bytes();
    EXPECT_EQ(folder.ReadFile("p.ui"), std::string(bytes.begin(), bytes.end()));
    LogCapture log;
    EXPECT_FALSE(writer.Save(folder.Path() + "no/such/folder/p.ui"));
    EXPECT_TRUE(log.ContainsPrefix(LogLevel::Error, "PackWriter Save failed : "));
}
