/*
 * Reads the authoring folder and checks it without writing files; reader and checker add to one
 * list of findings, which gives both the printed lines and the exit code.
 */
#include "Commands.h"
#include "Data/Authoring/SourceReader.h"
#include "Data/Authoring/WorldCheck.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

namespace Kestrola::Vexo::DataTool {

int RunCheck(const std::string& sourceDir)
{
    if (!std::filesystem::is_directory(sourceDir)) {
        fmt::print(stderr, "error: {}: no such folder\n", sourceDir);
        return 1;
    }
    Data::Authoring::Diagnostics diag;
    auto world = Data::Authoring::ReadWorldSource(sourceDir, diag, true);
    Data::Authoring::CheckWorld(world, diag);
    int code = Report(diag);
    size_t errors = diag.ErrorCount();
    // Whatever is not an error counts as a warning: 5 findings with 2 errors print 3 warnings.
    fmt::print(stderr, "{} errors, {} warnings\n", errors, diag.All().size() - errors);
    return code;
}

} // namespace Kestrola::Vexo::DataTool
