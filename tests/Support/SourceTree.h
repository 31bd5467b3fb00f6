#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace Kestrola::Vexo::Testing {

// A file or folder of the source tree (relative to the project root), for tests that
// check the project's own data files.
inline std::string SourceTreePath(std::string_view relative)
{
    // This header is tests/Support/SourceTree.h.
    auto root = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
    return (root / relative).generic_string();
}

} // namespace Kestrola::Vexo::Testing
