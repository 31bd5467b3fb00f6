/*
 * Creates the shared music loader on the first Instance call.
 */
#include "Loader/MusicLoader.h"

namespace Kestrola::Vexo::Loader {

MusicLoader& MusicLoader::Instance()
{
    static MusicLoader instance;
    return instance;
}

} // namespace Kestrola::Vexo::Loader
