/*
 * Finds one usable font, opens it at whole pixel sizes on demand and measures text with it. The
 * constructor settles m_Path and tries to map the file; Face opens and caches a face per size from
 * that mapping, or from the path when there is none. LineHeight and Advance measure at the whole
 * size and scale the result to the size asked for. Without a font they fall back to estimates, so
 * layout still works.
 */
#include "Backend/Sdl/SdlFonts.h"

#include "Engine/Log.h"
#include "Toolkit/Utf8.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Kestrola::Vexo::Backend {

namespace {

// Faces exist at whole sizes from 4 to 256 only: 15.6 becomes 16, 2 becomes 4, and a size that is
// not finite counts as 24. Face, LineHeight and Advance must all round through here, or their
// scaling would not match the face used.
int PixelSize(float size)
{
    return std::clamp(static_cast<int>(std::lround(std::isfinite(size) ? size : 24.0f)), 4, 256);
}

bool CanOpen(const std::string& path)
{
    if (path.empty())
        return false;
    TTF_Font* probe = TTF_OpenFont(path.c_str(), 16);
    if (!probe)
        return false;
    TTF_CloseFont(probe);
    return true;
}

} // namespace

std::string SdlFonts::FindSystemFont()
{
    static constexpr std::array<const char*, 5> preferred{
        "wqy-microhei.ttc", "wqy-zenhei.ttc", "NotoSansCJK-Regular.ttc", "DroidSansFallbackFull.ttf", "DejaVuSans.ttf"};
    static constexpr std::array<const char*, 2> folders{"/usr/share/fonts", "/usr/local/share/fonts"};
    // Names are the outer loop, so a preferred font in the second folder beats a lesser one in the
    // first. A folder that cannot be read sets ec and is passed over.
    for (const char* name : preferred)
        for (const char* folder : folders) {
            std::error_code ec;
            for (std::filesystem::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
                if (it->path().filename() == name)
                    return it->path().string();
        }
    return {};
}

SdlFonts::SdlFonts(const std::string& fontPath)
{
    if (TTF_Init() != 0) {
        Engine::Log::Error("SDL_ttf cannot start: {}", TTF_GetError());
        return;
    }
    if (CanOpen(fontPath)) {
        m_Path = fontPath;
    } else {
        if (!fontPath.empty())
            Engine::Log::Warning("Font cannot be opened: {}; searching the system fonts", fontPath);
        std::string found = FindSystemFont();
        if (CanOpen(found))
            m_Path = found;
    }
    if (m_Path.empty()) {
        Engine::Log::Error("No font found; texts are not drawn");
        return;
    }
    Engine::Log::Debug("Font: {}", m_Path);
    // Read through a file, each face's every glyph costs a seek and a read of the system;
    // mapped, the faces read the font's pages in place (only those they touch come in).
    if (int fd = open(m_Path.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
        struct stat st {};
        // The upper limit is there because SDL_RWFromConstMem takes the length as an int.
        if (fstat(fd, &st) == 0 && st.st_size > 0 && st.st_size <= INT32_MAX) {
            void* mapped = mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (mapped != MAP_FAILED) {
                // Glyphs lie all over the file: no page is brought in for its neighbours.
                madvise(mapped, static_cast<size_t>(st.st_size), MADV_RANDOM);
                m_Mapped = mapped;
                m_MappedBytes = static_cast<size_t>(st.st_size);
            }
        }
        // The mapping stays valid after the descriptor is closed.
        close(fd);
    }
}

SdlFonts::~SdlFonts()
{
    // Faces opened from the mapping still read from it, so they close before it is unmapped, and
    // both before the library quits. A face may be null where opening failed.
    for (auto& [size, face] : m_Faces)
        TTF_CloseFont(face);
    m_Faces.clear();
    if (m_Mapped)
        munmap(m_Mapped, m_MappedBytes);
    if (TTF_WasInit())
        TTF_Quit();
}

_TTF_Font* SdlFonts::Face(float pixelSize) const
{
    if (m_Path.empty())
        return nullptr;
    int size = PixelSize(pixelSize);
    auto it = m_Faces.find(size);
    if (it != m_Faces.end())
        return it->second;
    SDL_RWops* mapped = m_Mapped ? SDL_RWFromConstMem(m_Mapped, static_cast<int>(m_MappedBytes)) : nullptr;
    // The 1 makes the font close its stream along with itself; the mapped bytes stay with this
    // object and serve the next size.
    TTF_Font* face = mapped ? TTF_OpenFontRW(mapped, 1, size) : TTF_OpenFont(m_Path.c_str(), size);
    // A null face is stored as well, so a size that failed is not tried again.
    m_Faces.emplace(size, face);
    return face;
}

float SdlFonts::LineHeight(float fontSize) const
{
    TTF_Font* face = Face(fontSize);
    // At 15.6 the face is 16 pixels; a line skip of 20 gives 20 * 15.6 / 16 = 19.5.
    return face ? static_cast<float>(TTF_FontLineSkip(face)) * fontSize / static_cast<float>(PixelSize(fontSize))
                : fontSize * 1.25f;
}

float SdlFonts::Advance(char32_t codePoint, float fontSize) const
{
    int size = PixelSize(fontSize);
    // The size fills the upper 32 bits and the code point the lower, so pairs cannot collide: size
    // 16 with U+0041 is 0x1000000041.
    uint64_t key = (static_cast<uint64_t>(size) << 32) | codePoint;
    if (auto it = m_Advances.find(key); it != m_Advances.end())
        return it->second * fontSize / static_cast<float>(size);
    // The estimate used when there is no face or no metrics: a full square for CJK, half for
    // others. It is cached like a measured advance.
    float advance = Toolkit::IsCjk(codePoint) ? static_cast<float>(size) : static_cast<float>(size) * 0.5f;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
    if (TTF_Font* face = Face(fontSize);
        face && TTF_GlyphMetrics32(face, static_cast<Uint32>(codePoint), &minx, &maxx, &miny, &maxy, &adv) == 0)
        advance = static_cast<float>(adv);
    m_Advances.emplace(key, advance);
    return advance * fontSize / static_cast<float>(size);
}

} // namespace Kestrola::Vexo::Backend
