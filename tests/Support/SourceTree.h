#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace Kestrola::Vexo::Testing {

// A file or folder of the source tree (relative to the project root), for tests that
// check the project's own data files.
inline std::string SourceTreePath(std::string_view relative)
{
    return (std::filesystem::path(VEXO_SOURCE_DIR) / relative).generic_string();
}

} // namespace Kestrola::Vexo::Testing
