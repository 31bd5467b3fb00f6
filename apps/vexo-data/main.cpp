/*
 * Declares the subcommands and hands the parsed arguments to the one that was chosen. Parsing
 * fills the local variables, and each branch then passes on those its command declared. The
 * command's return value becomes the exit code of the program.
 */
#include "Commands.h"
#include "RouteCommand.h"
#include "Engine/Log.h"

#include <CLI/CLI.hpp>

#include <iostream>

using namespace Kestrola::Vexo;

int main(int argc, char** argv)
{
    CLI::App app{"vexo-data: compiles, checks and prints the game's tables"};
    app.require_subcommand(1);
    // Shared between subcommands: exactly one is accepted per run, so build and pack-ui can both
    // fill source and out.
    std::string source, out, path, mode;

    auto* build = app.add_subcommand("build", "compile SRC/tables/*.json into OUT/StaticData/*.bytes");
    build->add_option("SRC", source, "authoring folder (holds tables/ and text/)")->required();
    build->add_option("OUT", out, "resource folder to write StaticData/ into")->required();

    auto* check = app.add_subcommand("check", "validate the authoring data without writing");
    check->add_option("SRC", source, "authoring folder")->required();

    auto* dump = app.add_subcommand("dump", "print a binary table (or a folder of them) as JSON");
    dump->add_option("FILE", path, "a <table>.bytes file or a folder")->required();
    // Left out, this keeps out empty, which RunDump takes as the order to print.
    dump->add_option("-o,--out", out, "write <out>/tables/<table>.json instead of printing");

    auto* crypt = app.add_subcommand("crypt", "encipher or decipher lines of standard input");
    // RunCrypt treats every mode but "encrypt" as deciphering, so this check is what keeps a
    // mistyped mode from being run as decrypt.
    crypt->add_option("MODE", mode, "encrypt or decrypt")->required()->check(CLI::IsMember({"encrypt", "decrypt"}));

    auto* packUi = app.add_subcommand("pack-ui", "pack SRC/*.json UI packages into OUT/UIs/*.ui");
    packUi->add_option("SRC", source, "folder of UI package files")->required();
    packUi->add_option("OUT", out, "resource folder to write UIs/ into")->required();

    auto* chart = app.add_subcommand("chart", "write the land map's lands (SRC/ui/package_map/lands.json) "
                                              "from SRC/tables/land.json, and the outlines missing in lands/");
    chart->add_option("SRC", source, "authoring folder")->required();
    auto* sounds = app.add_subcommand("sounds", "synthesise the game's sounds into OUT/Sounds/*.sound");
    sounds->add_option("OUT", out, "resource folder to write Sounds/ into")->required();

    DataTool::RouteArgs routeArgs;
    auto* route = DataTool::AddRouteCommand(app, routeArgs);

    // The macro returns from main on a parse error or a help request, so the code below sees only
    // complete arguments.
    CLI11_PARSE(app, argc, argv);
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Warning);
    // A subcommand converts to true when it was given on the command line.
    if (*build)
        return DataTool::RunBuild(source, out);
    if (*check)
        return DataTool::RunCheck(source);
    if (*packUi)
        return DataTool::RunPackUi(source, out);
    if (*chart)
        return DataTool::RunChart(source);
    if (*sounds)
        return DataTool::RunSounds(out);
    if (*dump)
        return DataTool::RunDump(path, out);
    if (*route)
        return DataTool::RunRoute(routeArgs);
    // With one subcommand required and the others tested above, only crypt is left.
    return DataTool::RunCrypt(mode, std::cin, std::cout);
}
