#include "Engine/Log.h"
#include "Loader/ResourceFile.h"
#include "Loader/TextLoader.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace Kestrola::Vexo;
using Engine::LogCapture;
using Engine::LogLevel;

namespace {

// A sparse file of the given size: no bytes written, so a huge one costs nothing.
void MakeSparse(const std::string& path, uint64_t size)
{
    std::ofstream(path, std::ios::binary).close();
    std::filesystem::resize_file(path, size);
}

} // namespace

// Each kind has its limit: one byte past it is refused without reading, whatever the
// file holds (a 300 MB table is the case that was read whole before).
TEST(ResourceFileTest, EachKindIsBoundedByItsLimit)
{
    Testing::TempFolder folder;
    struct Case {
        std::string name;
        uint64_t limit;
    };
    const Case cases[] = {{"land.bytes", Loader::kMaxTableBytes},
                          {"systemtips.txt", Loader::kMaxTextBytes},
                          {"package_home.ui", Loader::kMaxPackBytes},
                          {"shaders_all.shader", Loader::kMaxPackBytes}};
    for (const Case& c : cases) {
        const std::string path = folder.Path() + c.name;
        EXPECT_EQ(Loader::ResourceSizeLimit("file://" + path), c.limit) << c.name;
        MakeSparse(path, c.limit + 1);
        Engine::FileReadError error;
        EXPECT_EQ(Loader::ReadLocalFile("file://" + path, &error), std::nullopt) << c.name;
        EXPECT_EQ(error.reason, "larger than " + std::to_string(c.limit) + " bytes") << c.name;
    }
    MakeSparse(folder.Path() + "big.bytes", 300u << 20);
    EXPECT_EQ(Loader::ReadLocalFile(folder.Path() + "big.bytes"), std::nullopt);
}

// A folder, a never-ending device or an oversized file in place of a resource is one error
// line naming the file and reading nothing; never an exception, never a hang.
TEST(ResourceFileTest, AnUnreadableResourceIsOneErrorLineNamingTheFile)
{
    Testing::TempFolder folder;
    auto& loader = Loader::TextLoader::Instance();
    const std::string before = loader.m_strBundlePath;
    loader.InitTextLoader(folder.Path());
    std::filesystem::create_directory(folder.Path() + "folder.txt");
    std::filesystem::create_symlink("/dev/zero", folder.Path() + "zero.txt");
    std::filesystem::create_symlink("/dev/urandom", folder.Path() + "random.txt");
    MakeSparse(folder.Path() + "huge.txt", Loader::kMaxTextBytes + 1);
    const std::pair<const char*, std::string> cases[] = {
        {"folder", "a folder, not a file"},
        {"zero", "not a regular file"},
        {"random", "not a regular file"},
        {"huge", "larger than " + std::to_string(Loader::kMaxTextBytes) + " bytes"},
    };
    for (const auto& [name, reason] : cases) {
        LogCapture log;
        loader.LoadText(name, "txt");
        EXPECT_EQ(loader.GetBuffer(name), nullptr) << name;
        ASSERT_EQ(log.Lines().size(), 1u) << name;
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
        EXPECT_EQ(log.Lines()[0].text, "TxtAssetPack LoadAssetPack, File cannot be read (" + reason + ") : file://" +
                                           folder.Path() + name + ".txt");
        loader.UnloadText(name);
    }
    loader.InitTextLoader(before);
}
