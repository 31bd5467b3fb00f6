#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct SDL_Surface;

namespace Kestrola::Vexo::Backend {

// Pictures kept on disk between runs, so a start draws the chart's large pictures and the
// code-drawn art from their pixels instead of drawing them again. A picture is found by a
// hash of its source (an SVG's bytes, or the recipe of code-drawn art, which holds its
// drawing's version) and its pixel size; the file says both again and its length must
// match, else it is not used (and removed). The folder holds at most maxBytes: past that
// the pictures used longest ago go. Only pictures of at least MinPixels, or drawn from a
// source of at least MinSvgBytes, are kept: smaller ones draw faster than a file is opened,
// but a long drawing costs its reading whatever the size it is drawn at.
class RasterStore {
public:
    static constexpr size_t DefaultBytes = size_t{64} << 20;
    static constexpr int64_t MinPixels = 128 * 128;
    static constexpr size_t MinSvgBytes = 4096;

    // An empty folder keeps nothing.
    explicit RasterStore(std::string folder = {}, size_t maxBytes = DefaultBytes);

    bool Enabled() const { return !m_Folder.empty(); }
    // The picture's RGBA32 pixels at that size, or nullptr when none is kept. Given memory,
    // they are read into it (grown as needed) and the surface shows them there: it is freed
    // before that memory changes or goes.
    SDL_Surface* Find(std::span<const uint8_t> source, int width, int height, std::vector<uint8_t>* memory = nullptr);
    // Keeps an RGBA32 picture drawn from source; a failure to write only turns the store off.
    void Keep(std::span<const uint8_t> source, SDL_Surface* rgba);

    // The file a picture is kept in (for tests).
    std::string PathOf(std::span<const uint8_t> source, int width, int height) const;

private:
    static bool WorthKeeping(size_t sourceBytes, int width, int height);
    std::string PathOf(uint64_t key, int width, int height) const;
    void Trim();

    std::string m_Folder;
    size_t m_MaxBytes;
};

} // namespace Kestrola::Vexo::Backend
