#include "Support/PackFolder.h"

#include "Loader/PackWriter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace Kestrola::Vexo::Testing {

namespace fs = std::filesystem;

PackFolder::PackFolder()
{
    static std::atomic<int> s_Next{0};
    fs::path dir = fs::temp_directory_path() /
                   ("vexo-packs-" + std::to_string(::getpid()) + "-" + std::to_string(s_Next++));
    fs::remove_all(dir);
    fs::create_directories(dir);
    m_Path = dir.string() + "/";
}

PackFolder::~PackFolder()
{
    std::error_code ec;
    fs::remove_all(m_Path, ec);
}

void PackFolder::WritePack(const std::string& relativePath,
                           const std::vector<std::pair<std::string, std::string>>& objects) const
{
    Loader::PackWriter writer;
    for (const auto& [name, text] : objects)
        ASSERT_TRUE(writer.Add(name, std::vector<uint8_t>(text.begin(), text.end())));
    fs::create_directories(fs::path(m_Path + relativePath).parent_path());
    ASSERT_TRUE(writer.Save(m_Path + relativePath));
}

void PackFolder::WriteFile(const std::string& relativePath, const std::string& bytes) const
{
    fs::create_directories(fs::path(m_Path + relativePath).parent_path());
    std::ofstream out(m_Path + relativePath, std::ios::binary | std::ios::trunc);
    out << bytes;
    ASSERT_TRUE(out.good());
}

void PackFolder::Remove(const std::string& relativePath) const { fs::remove(m_Path + relativePath); }

} // namespace Kestrola::Vexo::Testing
