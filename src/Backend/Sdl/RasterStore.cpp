/*
 * Saves finished pictures as raw pixel files and reads them back in later runs. Keep and Find both
 * hash the source, library version and size into one key, which names the file and is repeated in
 * its header, so a lookup needs no index. Keep writes a file and then calls Trim, which frees
 * space by file time; Find refreshes that time on a hit, which ties the two together. An empty
 * m_Folder is the off switch: the constructor and Keep clear it on failure, and later calls then
 * return early.
 */
#include "Backend/Sdl/RasterStore.h"

#include "Engine/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

namespace Kestrola::Vexo::Backend {

namespace fs = std::filesystem;

namespace {

// Find refuses a file that does not begin with these bytes.
constexpr std::array<char, 8> kMagic{'V', 'X', 'R', 'A', 'S', 'T', 'R', '1'};
// Trim counts and deletes files with this ending only, so it must stay the last part of what
// PathOf builds.
constexpr const char* kSuffix = ".rgba";

// What a file says of its picture before the pixels (this machine's byte order: the files
// never leave it).
struct Header {
    // The struct is written and read as raw memory, so the order and widths of its fields are the
    // file format: 8 + 8 + 8 + 4 + 4 = 32 bytes ahead of the pixels.
    std::array<char, 8> magic = kMagic;
    uint64_t key = 0;
    uint64_t sourceBytes = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// FNV-1a over the source, the SVG rasteriser's version (a new one may draw other pixels) and
// the size.
uint64_t KeyOf(std::span<const uint8_t> source, int width, int height)
{
    uint64_t h = 14695981039346656037ull;
    auto mix = [&h](const void* data, size_t n) {
        const auto* p = static_cast<const uint8_t*>(data);
        for (size_t i = 0; i < n; ++i)
            h = (h ^ p[i]) * 1099511628211ull;
    };
    // The linked version is asked for at run time, so swapping the shared library changes each key
    // and older files are simply not found.
    const SDL_version* linked = IMG_Linked_Version();
    const std::array<int32_t, 5> tail{linked->major, linked->minor, linked->patch, width, height};
    mix(source.data(), source.size());
    mix(tail.data(), sizeof(tail));
    return h;
}

uint64_t PixelBytes(int width, int height)
{
    // Widened before multiplying, as an int product could overflow. 128 x 128 gives 65536 bytes.
    return static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * 4;
}

bool Readable(int width, int height)
{
    // With both sides capped at 16384, width * 4 fits an int and a picture takes at most 1 GiB.
    return width > 0 && height > 0 && width <= 16384 && height <= 16384;
}

// Rows of width * 4 bytes each, pitch apart, moved by one call when they lie back to back
// (as SDL lays out RGBA32): stdio reads a large block straight into place, a row at a time
// costs a system call or two per row.
template <typename Move>
bool EachBlock(size_t row, size_t pitch, int rows, Move move)
{
    // Example: width 3 makes a row of 12 bytes. With pitch 12 and 2 rows one call moves 24 bytes;
    // with pitch 16 two calls move 12 bytes each, at 0 and 16, leaving out the padding.
    if (pitch == row)
        return move(0, row * static_cast<size_t>(rows));
    bool good = true;
    for (int y = 0; y < rows && good; ++y)
        good = move(static_cast<size_t>(y) * pitch, row);
    return good;
}

} // namespace

RasterStore::RasterStore(std::string folder, size_t maxBytes) : m_Folder(std::move(folder)), m_MaxBytes(maxBytes)
{
    if (m_Folder.empty())
        return;
    if (!m_Folder.ends_with('/'))
        m_Folder += '/';
    std::error_code ec;
    fs::create_directories(m_Folder, ec);
    if (ec || !fs::is_directory(m_Folder, ec)) {
        Engine::Log::Warning("Pictures are not kept between runs: {} cannot be made", m_Folder);
        m_Folder.clear();
    }
}

std::string RasterStore::PathOf(std::span<const uint8_t> source, int width, int height) const
{
    return PathOf(KeyOf(source, width, height), width, height);
}

bool RasterStore::WorthKeeping(size_t sourceBytes, int width, int height)
{
    // Either limit is enough: 128 x 128 passes from a tiny source, and 20 x 20 passes from one of
    // 4096 bytes. Find and Keep must ask the same question, or Find would look for files that are
    // not written.
    return static_cast<int64_t>(width) * height >= MinPixels || sourceBytes >= MinSvgBytes;
}

std::string RasterStore::PathOf(uint64_t key, int width, int height) const
{
    // Key 0x1f at 200 x 100 becomes 000000000000001f-200x100.rgba; padding to 16 digits keeps the
    // names uniform.
    return fmt::format("{}{:016x}-{}x{}{}", m_Folder, key, width, height, kSuffix);
}

SDL_Surface* RasterStore::Find(std::span<const uint8_t> source, int width, int height, std::vector<uint8_t>* memory)
{
    if (!Enabled() || !Readable(width, height) || !WorthKeeping(source.size(), width, height))
        return nullptr;
    const uint64_t key = KeyOf(source, width, height);
    const std::string path = PathOf(key, width, height);
    std::error_code ec;
    if (!fs::is_regular_file(path, ec))
        return nullptr;
    // The length is checked before anything is opened, so a cut-off file is refused without
    // allocating for it. A 128 x 128 picture must be 32 + 65536 = 65568 bytes long.
    const uint64_t expected = sizeof(Header) + PixelBytes(width, height);
    bool good = fs::file_size(path, ec) == expected && !ec;
    SDL_Surface* s = nullptr;
    if (std::FILE* f = good ? std::fopen(path.c_str(), "rb") : nullptr) {
        Header header;
        good = std::fread(&header, sizeof(header), 1, f) == 1 && header.magic == kMagic &&
               header.key == key && header.sourceBytes == source.size() &&
               header.width == width && header.height == height;
        if (good && memory) {
            // The buffer grows but does not shrink, so a caller reusing it for pictures of several
            // sizes settles at the largest. The surface made from it does not own the pixels, and
            // freeing the surface leaves them in place.
            memory->resize(std::max(memory->size(), PixelBytes(width, height)));
            s = SDL_CreateRGBSurfaceWithFormatFrom(memory->data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
        } else if (good) {
            s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        }
        if (s) {
            auto* pixels = static_cast<uint8_t*>(s->pixels);
            // The surface's own pitch is used, as SDL may pad the rows of a surface it allocates.
            good = EachBlock(static_cast<size_t>(width) * 4, static_cast<size_t>(s->pitch), height,
                             [&](size_t at, size_t n) { return std::fread(pixels + at, 1, n, f) == n; });
        }
        std::fclose(f);
    }
    if (s && good) {
        // Its time is its last use: the store lets go of the oldest first.
        fs::last_write_time(path, fs::file_time_type::clock::now(), ec);
        return s;
    }
    // Reached with or without a surface; SDL_FreeSurface accepts null.
    SDL_FreeSurface(s);
    Engine::Log::Warning("A kept picture does not match its name and is removed: {}", path);
    fs::remove(path, ec);
    return nullptr;
}

void RasterStore::Keep(std::span<const uint8_t> source, SDL_Surface* rgba)
{
    // The format must be RGBA32 because the pixels are written unconverted and Find labels them
    // so.
    if (!Enabled() || !rgba || rgba->format->format != SDL_PIXELFORMAT_RGBA32 || !Readable(rgba->w, rgba->h) ||
        !WorthKeeping(source.size(), rgba->w, rgba->h))
        return;
    const uint64_t key = KeyOf(source, rgba->w, rgba->h);
    const std::string path = PathOf(key, rgba->w, rgba->h);
    // Written beside it and renamed, so a picture is there whole or not at all.
    const std::string part = path + ".part";
    Header header;
    header.key = key;
    header.sourceBytes = source.size();
    header.width = rgba->w;
    header.height = rgba->h;
    bool good = false;
    if (std::FILE* f = std::fopen(part.c_str(), "wb")) {
        const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);
        good = std::fwrite(&header, sizeof(header), 1, f) == 1 &&
               EachBlock(static_cast<size_t>(rgba->w) * 4, static_cast<size_t>(rgba->pitch), rgba->h,
                         [&](size_t at, size_t n) { return std::fwrite(pixels + at, 1, n, f) == n; });
        // fclose comes first so that it runs even after a failed write. Its result counts too,
        // since buffered bytes may only reach the disk here.
        good = std::fclose(f) == 0 && good;
    }
    std::error_code ec;
    if (good)
        fs::rename(part, path, ec);
    if (!good || ec) {
        // This also resets ec, so the test above has to come first.
        fs::remove(part, ec);
        Engine::Log::Warning("Pictures are not kept between runs: {} cannot be written", path);
        // Turns the store off for the rest of this object's life, so a full or read-only disk is
        // reported once and not for each picture.
        m_Folder.clear();
        return;
    }
    Trim();
}

// Brings the folder back under m_MaxBytes. The sizes are summed afresh from disk on each call, so
// files left by earlier runs count as well.
void RasterStore::Trim()
{
    struct Kept {
        fs::path path;
        fs::file_time_type time;
        uintmax_t bytes;
    };
    std::vector<Kept> kept;
    uintmax_t total = 0;
    std::error_code ec;
    for (fs::directory_iterator it(m_Folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code e;
        // A ".part" file has another extension and is passed over, so a half-written picture is
        // neither counted nor removed here.
        if (it->path().extension() != kSuffix || !it->is_regular_file(e))
            continue;
        Kept k{it->path(), it->last_write_time(e), it->file_size(e)};
        if (e)
            continue;
        total += k.bytes;
        kept.push_back(std::move(k));
    }
    std::sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) { return a.time < b.time; });
    for (const Kept& k : kept) {
        if (total <= m_MaxBytes)
            break;
        // Only a file really removed lowers the total; when one cannot be deleted, the next oldest
        // goes instead.
        if (fs::remove(k.path, ec))
            total -= k.bytes;
    }
}

} // namespace Kestrola::Vexo::Backend
