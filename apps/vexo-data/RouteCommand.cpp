/*
 * Answers one route query from the command line. The tables are loaded into the shared managers
 * first, because the route graph is built from the game's own logic, which works on loaded data.
 * Results go to standard output as JSON and problems to standard error.
 */
#include "RouteCommand.h"

#include "Data/Authoring/Json.h"
#include "Data/StaticData.h"
#include "Loader/ResourceFile.h"
#include "Logic/Boat/SailData.h"
#include "Logic/Land/LandLogic.h"

#include <fmt/core.h>

#include <filesystem>
#include <vector>

namespace Kestrola::Vexo::DataTool {

namespace fs = std::filesystem;

// The parser keeps references to the fields of args, so args must outlive the parse; they are
// filled only then.
CLI::App* AddRouteCommand(CLI::App& app, RouteArgs& args)
{
    auto* route = app.add_subcommand("route", "print the shortest route between two lands and its length");
    route->add_option("RES", args.res, "resource folder holding StaticData/*.bytes")->required();
    route->add_option("FROM", args.from, "start land id")->required();
    route->add_option("TO", args.to, "end land id")->required();
    route->add_option("--home", args.home, "the player's home land (the one country home a route may pass)");
    return route;
}

int RunRoute(const RouteArgs& args)
{
    const fs::path folder = fs::path(args.res) / "StaticData";
    bool loaded = false;
    for (const auto& table : Data::StaticData::Tables()) {
        const fs::path file = folder / (std::string(table.fileName) + ".bytes");
        Engine::FileReadError error;
        auto bytes = Loader::ReadLocalFile(file.string(), &error);
        if (!bytes) {
            // A missing table is passed over silently and an unreadable one is reported, but
            // neither ends the run unless it leaves the land table unloaded.
            if (!error.missing)
                fmt::print(stderr, "error: {}: cannot be read ({})\n", file.string(), error.reason);
            continue;
        }
        table.mgr.LoadBytes(*bytes);
        // Stays true once the land table has been seen, whatever follows it in the list.
        loaded = loaded || std::string(table.fileName) == "land";
    }
    if (!loaded) {
        fmt::print(stderr, "error: {}: no land table\n", (folder / "land.bytes").string());
        return 1;
    }
    // The search as the game runs it; without --home, the home the game has before a game.
    Logic::Land::RouteGraph graph = Logic::Land::LandLogic::MakeRouteGraph();
    auto path = graph.SearchPath(args.from, args.to, args.home.value_or(Logic::Land::LandLogic::CurMainLandId()));
    if (!path) {
        // No route is a valid answer, so it exits with 0, unlike a missing land table.
        fmt::print("null\n");
        return 0;
    }
    Logic::Boat::SailData sail(*path);
    Data::Authoring::Json out = {{"route", *path}, {"length", sail.Distance()}};
    fmt::print("{}\n", out.dump());
    return 0;
}

} // namespace Kestrola::Vexo::DataTool
