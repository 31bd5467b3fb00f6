#include "Engine/FileRead.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Kestrola::Vexo::Engine {

namespace {

class Fd {
public:
    explicit Fd(int fd) : m_Fd(fd) {}
    ~Fd()
    {
        if (m_Fd >= 0)
            ::close(m_Fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int Get() const { return m_Fd; }

private:
    int m_Fd;
};

// Reads up to n bytes, retrying after signals; what it got, or -1 on an error.
ssize_t ReadFully(int fd, uint8_t* out, size_t n)
{
    size_t got = 0;
    while (got < n) {
        ssize_t r = ::read(fd, out + got, n - got);
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0)
            return -1;
        if (r == 0)
            break;
        got += static_cast<size_t>(r);
    }
    return static_cast<ssize_t>(got);
}

std::nullopt_t Fail(FileReadError* error, std::string reason, bool missing = false)
{
    if (error)
        *error = {missing, std::move(reason)};
    return std::nullopt;
}

} // namespace

template <typename Bytes>
std::optional<Bytes> ReadWholeFile(const std::string& path, uint64_t maxBytes, FileReadError* error)
{
    maxBytes = std::min<uint64_t>(maxBytes, uint64_t{1} << 40);
    // Non-blocking, so opening a pipe with no writer returns at once (and is refused below).
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (fd.Get() < 0)
        return errno == ENOENT ? Fail(error, "not found", true) : Fail(error, std::strerror(errno));
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0)
        return Fail(error, std::strerror(errno));
    if (!S_ISREG(st.st_mode))
        return Fail(error, S_ISDIR(st.st_mode) ? "a folder, not a file" : "not a regular file");
    const auto size = static_cast<uint64_t>(st.st_size);
    if (size > maxBytes)
        return Fail(error, fmt::format("larger than {} bytes", maxBytes));
    // One byte more than the size tells a file that grew since (or reports no size) from
    // a whole one; such a file is read on up to the limit.
    Bytes bytes(static_cast<size_t>(size) + 1);
    size_t got = 0;
    for (;;) {
        ssize_t r = ReadFully(fd.Get(), bytes.data() + got, bytes.size() - got);
        if (r < 0)
            return Fail(error, std::strerror(errno));
        got += static_cast<size_t>(r);
        if (got < bytes.size())
            break;
        if (got > maxBytes)
            return Fail(error, fmt::format("larger than {} bytes", maxBytes));
        bytes.resize(static_cast<size_t>(std::min<uint64_t>(maxBytes + 1, bytes.size() * 2)));
    }
    bytes.resize(got);
    return bytes;
}

template std::optional<std::vector<uint8_t>> ReadWholeFile<std::vector<uint8_t>>(const std::string&, uint64_t, FileReadError*);
template std::optional<FileBytes> ReadWholeFile<FileBytes>(const std::string&, uint64_t, FileReadError*);

} // namespace Kestrola::Vexo::Engine
