/*
 * Turns a run's findings into lines and an exit code; warnings alone give 0.
 */
#include "Commands.h"

#include <fmt/core.h>

namespace Kestrola::Vexo::DataTool {

int Report(const Data::Authoring::Diagnostics& diag)
{
    for (const auto& d : diag.All())
        fmt::print(stderr, "{}\n", Data::Authoring::Format(d));
    return diag.HasErrors() ? 1 : 0;
}

} // namespace Kestrola::Vexo::DataTool
