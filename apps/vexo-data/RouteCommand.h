#pragma once
#include <CLI/CLI.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace Kestrola::Vexo::DataTool {

struct RouteArgs {
    std::string res;
    int32_t from = 0;
    int32_t to = 0;
    std::optional<int32_t> home;
};

// vexo-data route RES FROM TO [--home ID]
CLI::App* AddRouteCommand(CLI::App& app, RouteArgs& args);
// Prints the game's route between two lands and its length as one JSON line, or null.
int RunRoute(const RouteArgs& args);

} // namespace Kestrola::Vexo::DataTool
