/*
 * Wraps std::filesystem in small static calls that list, create and delete files and folders, and
 * that cut names out of paths. The public methods check what exists and then hand the work to the
 * local helpers, which use the error_code overloads and log what went wrong. Listing goes through
 * Collect, which filters names with Matches and calls itself for sub-folders. No state is kept
 * between calls, so each one looks at the disk afresh.
 */
#include "Common/FileHelper.h"

#include "Engine/Log.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace Kestrola::Vexo::Common {

namespace fs = std::filesystem;
namespace Log = Engine::Log;

namespace {

// Works on a copy, so the caller's text keeps its backslashes.
std::string Slashed(std::string_view path)
{
    std::string out(path);
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}

// "*" matches any run of characters, "?" exactly one.
bool Matches(std::string_view name, std::string_view pattern)
{
    // starP and starN remember the latest "*" and where in the name its run currently ends; npos
    // means no star has been met.
    size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            // The star first matches nothing. On a later mismatch its run grows by one character
            // and matching resumes behind it: "*.txt" against "a.b.txt" fails at "b", retries from
            // there and succeeds at the second point.
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // Stars left over match the empty rest, so "a*" accepts "a".
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

void Collect(const fs::path& dir, std::string_view pattern, bool recursive, std::vector<std::string>& out)
{
    std::vector<fs::path> files;
    std::vector<fs::path> folders;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        std::error_code typeError;
        if (entry.is_directory(typeError))
            folders.push_back(entry.path());
        else if (Matches(entry.path().filename().string(), pattern))
            files.push_back(entry.path());
    }
    if (ec)
        Log::Error("GetFiles failed to list {}: {}", dir.generic_string(), ec.message());
    // Directory iteration has no defined order; sorting makes the result repeatable. Files of a
    // folder come before those of its sub-folders, so the order holds per folder, not over the
    // whole list.
    std::sort(files.begin(), files.end());
    std::sort(folders.begin(), folders.end());
    for (const auto& file : files)
        out.push_back(file.generic_string());
    if (!recursive)
        return;
    for (const auto& folder : folders)
        if (folder.generic_string().find("/.") == std::string::npos)
            Collect(folder, pattern, recursive, out);
}

void Remove(const fs::path& path, bool recursive)
{
    std::error_code ec;
    if (recursive)
        fs::remove_all(path, ec);
    else
        fs::remove(path, ec);
    if (ec)
        Log::Error("FileHelper delete failed: {}: {}", path.generic_string(), ec.message());
}

void CreateFolders(const fs::path& path)
{
    std::error_code ec;
    if (!path.empty())
        fs::create_directories(path, ec);
    if (ec)
        Log::Error("FileHelper create folder failed: {}: {}", path.generic_string(), ec.message());
}

} // namespace

std::optional<std::vector<std::string>> FileHelper::GetFiles(const std::string& dirPath, std::string_view fileter,
                                                             bool recursive)
{
    std::error_code ec;
    if (!fs::is_directory(dirPath, ec)) {
        Log::Error("GetFiles failed. Path is not exist: {}", dirPath);
        return std::nullopt;
    }
    std::vector<std::string> out;
    Collect(fs::path(Slashed(dirPath)), fileter, recursive, out);
    return out;
}

std::string FileHelper::GetFileName(std::string_view path)
{
    std::string name = Slashed(path);
    name.erase(0, name.rfind('/') + 1); // npos + 1 is 0: no folder
    // Only the last extension goes: "a/ship.v2.json" gives "ship.v2".
    size_t dot = name.rfind('.');
    if (dot != std::string::npos)
        name.erase(dot);
    return name;
}

std::string FileHelper::GetParentPath(std::string_view path)
{
    size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

void FileHelper::CreateFolder(const std::string& path, bool bRestrist, bool recursive)
{
    // Without recursive, a folder that still has content cannot be removed; that is logged, the
    // folder stays and the creation below is skipped.
    if (bRestrist && ExistFolder(path))
        Remove(path, recursive);
    if (!ExistFolder(path))
        CreateFolders(path);
}

void FileHelper::CreateFolderDepth(std::string_view fileName)
{
    std::string path = Slashed(fileName);
    // "a/b/c.txt" and "a/b/" both create a/b; a bare "c.txt" has an empty parent and creates
    // nothing.
    CreateFolders(path.ends_with('/') ? fs::path(path) : fs::path(path).parent_path());
}

void FileHelper::DeleteFolder(const std::string& path, bool recursive)
{
    if (ExistFolder(path))
        Remove(path, recursive);
}

bool FileHelper::ExistFolder(const std::string& path)
{
    std::error_code ec;
    return fs::is_directory(path, ec);
}

void FileHelper::CreateFile(const std::string& path, bool bRestrist)
{
    std::error_code ec;
    if (bRestrist)
        DeleteFile(path);
    if (fs::exists(path, ec))
        return;
    std::ofstream file(path, std::ios::binary);
    if (!file)
        Log::Error("FileHelper create file failed: {}", path);
}

void FileHelper::DeleteFile(const std::string& path)
{
    std::error_code ec;
    // A folder or a missing path is left alone without a log entry.
    if (fs::is_regular_file(path, ec))
        Remove(path, false);
}

} // namespace Kestrola::Vexo::Common
