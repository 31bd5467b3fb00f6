/*
 * Settles where a run reads its resources and where it keeps the player's data. The resource
 * folder is only computed and returned, while choosing the user folder also changes a GameFunc
 * static that the whole program shares.
 */
#include "Run.h"

#include "Common/GameFunc.h"

#ifdef VEXO_HAS_SDL
#include "Backend/Sdl/SdlPrefPath.h"
#endif

#include <cstdlib>
#include <filesystem>

namespace Kestrola::Vexo::App {

namespace fs = std::filesystem;

std::string DefaultResourceFolder()
{
    const fs::path app = Common::GameFunc::GetAppDir();
    const fs::path buildTree = (app / "../Res_Android/").lexically_normal();
    // With an error_code, is_directory answers false for a path it cannot examine instead of
    // throwing.
    std::error_code ec;
    if (fs::is_directory(buildTree, ec))
        return buildTree.generic_string();
    // VEXO_INSTALLED_RES: the installed resources relative to the installed program.
    return (app / VEXO_INSTALLED_RES).lexically_normal().generic_string();
}

std::string UseUserFolder(const Options& options, bool playedByPerson)
{
    std::string folder = options.userDir;
    if (folder.empty())
        if (const char* env = std::getenv("VEXO_USER_DIR"); env && *env)
            folder = env;
#ifdef VEXO_HAS_SDL
    if (folder.empty() && playedByPerson)
        folder = Backend::SdlPrefPath();
#else
    (void)playedByPerson;
#endif
    // An empty folder must stay empty: a slash added to it would name the filesystem root.
    if (!folder.empty() && !folder.ends_with('/'))
        folder += '/';
    Common::GameFunc::s_strWritablePath = folder;
    return folder;
}

} // namespace Kestrola::Vexo::App
