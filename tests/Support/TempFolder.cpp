/*
 * Gives each test object a scratch folder of its own, through which files are written and read
 * back by relative path.
 */
#include "Support/TempFolder.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <unistd.h>

namespace Kestrola::Vexo::Testing {

namespace fs = std::filesystem;

TempFolder::TempFolder()
{
    // Process id and counter together keep names apart between parallel processes and within one:
    // process 4242 makes vexo-test-4242-0, then vexo-test-4242-1.
    static std::atomic<int> s_Next{0};
    fs::path dir = fs::temp_directory_path() /
                   ("vexo-test-" + std::to_string(::getpid()) + "-" + std::to_string(s_Next++));
    fs::remove_all(dir);
    fs::create_directories(dir);
    m_Path = dir.generic_string() + "/";
}

TempFolder::~TempFolder()
{
    // The error_code overload reports failure without throwing, which a destructor must not do;
    // the result is ignored.
    std::error_code ec;
    fs::remove_all(m_Path, ec);
}

void TempFolder::WriteFile(const std::string& relativePath, const std::string& bytes) const
{
    fs::create_directories(fs::path(m_Path + relativePath).parent_path());
    std::ofstream out(m_Path + relativePath, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out.good())
        throw std::runtime_error("cannot write " + m_Path + relativePath);
}

std::string TempFolder::ReadFile(const std::string& relativePath) const
{
    std::ifstream in(m_Path + relativePath, std::ios::binary);
    if (!in)
        return "<missing>";
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace Kestrola::Vexo::Testing
