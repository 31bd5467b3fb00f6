/*
 * Asks SDL for the player's data folder and returns it as an ordinary string.
 */
#include "Backend/Sdl/SdlPrefPath.h"

#include "Engine/Log.h"

#include <SDL.h>

namespace Kestrola::Vexo::Backend {

std::string SdlPrefPath()
{
    char* path = SDL_GetPrefPath("", "vexo");
    if (!path) {
        Engine::Log::Warning("No user data folder, settings are not kept: {}", SDL_GetError());
        return {};
    }
    std::string folder = path;
    // SDL allocated the buffer, so SDL_free must release it, and only after the copy.
    SDL_free(path);
    return folder;
}

} // namespace Kestrola::Vexo::Backend
