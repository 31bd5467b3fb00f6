/*
 * Hands an address to the desktop through SDL and turns its zero-for-success result into true.
 */
#include "Backend/Sdl/SdlBrowser.h"

#include "Engine/Log.h"

#include <SDL.h>

namespace Kestrola::Vexo::Backend {

bool SdlOpenUrl(const std::string& url)
{
    if (SDL_OpenURL(url.c_str()) == 0)
        return true;
    Engine::Log::Warning("The system browser did not open {}: {}", url, SDL_GetError());
    return false;
}

} // namespace Kestrola::Vexo::Backend
