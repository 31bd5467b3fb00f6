/*
 * Rasterises the built-in SVG into tightly packed RGBA bytes and hands them to SDL as a window's
 * icon. DrawIcon does the decoding and owns every SDL object it makes; SetWindowIcon wraps its
 * bytes in a temporary surface. An empty vector is the failure signal between them, and then the
 * window is left untouched.
 */
#include "Backend/Sdl/WindowIcon.h"

#include "Engine/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace Kestrola::Vexo::Backend {

namespace {

// Large enough for a title bar and a task switcher; the desktop scales it down.
constexpr int kWindowIconSize = 64;

} // namespace

std::vector<uint8_t> DrawIcon(int size)
{
    std::vector<uint8_t> pixels;
    SDL_RWops* bytes = SDL_RWFromConstMem(IconSvg, static_cast<int>(std::strlen(IconSvg)));
    SDL_Surface* drawn = bytes ? IMG_LoadSizedSVG_RW(bytes, size, size) : nullptr;
    // The SVG loader leaves the stream open, so it is closed here whether or not drawing
    // succeeded.
    if (bytes)
        SDL_RWclose(bytes);
    SDL_Surface* rgba = drawn ? SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (rgba && rgba->w == size && rgba->h == size && SDL_LockSurface(rgba) == 0) {
        pixels.resize(static_cast<size_t>(size) * size * 4);
        // Rows are copied one at a time because a surface's pitch may exceed size * 4 bytes.
        for (int y = 0; y < size; ++y)
            std::memcpy(pixels.data() + static_cast<size_t>(y) * size * 4, static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch,
                        static_cast<size_t>(size) * 4);
        SDL_UnlockSurface(rgba);
    } else {
        Engine::Log::Warning("The game's icon cannot be drawn: {}", SDL_GetError());
    }
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(drawn);
    return pixels;
}

void SetWindowIcon(SDL_Window* window)
{
    std::vector<uint8_t> pixels = DrawIcon(kWindowIconSize);
    if (pixels.empty())
        return;
    // This surface borrows the vector's memory, so pixels must outlive it; SDL keeps its own copy
    // of the icon.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kWindowIconSize, kWindowIconSize, 32,
                                                           kWindowIconSize * 4, SDL_PIXELFORMAT_RGBA32);
    if (icon)
        SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

} // namespace Kestrola::Vexo::Backend
