/*
 * Keeps one process-wide opener function, built on first use so start-up order does not matter,
 * and hands each address to it.
 */
#include "Engine/Browser.h"

#include "Engine/Log.h"

namespace Kestrola::Vexo::Engine {

namespace {
UrlOpener& Opener()
{
    static UrlOpener opener;
    return opener;
}
} // namespace

void SetUrlOpener(UrlOpener opener)
{
    Opener() = std::move(opener);
}

bool OpenUrl(const std::string& url)
{
    if (!Opener()) {
        Log::Warning("No system browser to open {}", url);
        return false;
    }
    return Opener()(url);
}

} // namespace Kestrola::Vexo::Engine
