/*
 * Compiles an authoring folder into a resource folder; the printed findings and the build's own
 * result together decide the exit code.
 */
#include "Commands.h"
#include "Data/Authoring/WorldBuild.h"

#include <fmt/core.h>

#include <filesystem>

namespace Kestrola::Vexo::DataTool {

int RunBuild(const std::string& sourceDir, const std::string& outDir)
{
    Data::Authoring::Diagnostics diag;
    if (!std::filesystem::is_directory(sourceDir)) {
        fmt::print(stderr, "error: {}: no such folder\n", sourceDir);
        return 1;
    }
    bool ok = Data::Authoring::BuildWorld(sourceDir, outDir, diag);
    int code = Report(diag);
    if (!ok)
        fmt::print(stderr, "build failed; nothing was written\n");
    // With ok false the code is 1 whatever Report gave.
    return ok ? code : 1;
}

} // namespace Kestrola::Vexo::DataTool
