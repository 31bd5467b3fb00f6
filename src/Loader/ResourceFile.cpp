/*
 * Maps a resource path to a local file and reads it under the size limit its extension selects.
 * The scheme is stripped before the limit is chosen and the file opened.
 */
#include "Loader/ResourceFile.h"

namespace Kestrola::Vexo::Loader {

namespace {

constexpr std::string_view kFileScheme = "file://";

std::string LocalPath(const std::string& path)
{
    return path.starts_with(kFileScheme) ? path.substr(kFileScheme.size()) : path;
}

} // namespace

uint64_t ResourceSizeLimit(std::string_view path)
{
    size_t slash = path.find_last_of('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // The match is case-sensitive: "a.txt" gets the text limit, "a.TXT" the pack limit.
    if (name.ends_with(".bytes"))
        return kMaxTableBytes;
    if (name.ends_with(".txt"))
        return kMaxTextBytes;
    return kMaxPackBytes;
}

template <typename Bytes>
std::optional<Bytes> ReadLocalFile(const std::string& path, Engine::FileReadError* error)
{
    std::string local = LocalPath(path);
    return Engine::ReadWholeFile<Bytes>(local, ResourceSizeLimit(local), error);
}

// The template's body is visible only here, so another Bytes type needs its own instantiation to
// link.
template std::optional<std::vector<uint8_t>> ReadLocalFile<std::vector<uint8_t>>(const std::string&, Engine::FileReadError*);
template std::optional<Engine::FileBytes> ReadLocalFile<Engine::FileBytes>(const std::string&, Engine::FileReadError*);

} // namespace Kestrola::Vexo::Loader
