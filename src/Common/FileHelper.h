#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrola::Vexo::Common {

// File and folder chores. Nothing throws: a failure is logged and the call does nothing more.
class FileHelper {
public:
    // Paths ("/"-separated, sorted) of the folder's files whose names match the pattern
    // ("*" any run, "?" one character); with `recursive` also of every sub-folder whose
    // path holds no "/.". None, logged, when the folder does not exist.
    static std::optional<std::vector<std::string>> GetFiles(const std::string& dirPath, std::string_view fileter,
                                                            bool recursive);
    static std::string GetFileName(std::string_view path);   // no folder, no extension
    static std::string GetParentPath(std::string_view path); // up to and including the last "/"
    static void CreateFolder(const std::string& path, bool bRestrist, bool recursive);
    static void CreateFolderDepth(std::string_view fileName);
    static void DeleteFolder(const std::string& path, bool recursive);
    static bool ExistFolder(const std::string& path);
    static void CreateFile(const std::string& path, bool bRestrist);
    static void DeleteFile(const std::string& path);
};

} // namespace Kestrola::Vexo::Common
