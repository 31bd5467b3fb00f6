#include "Engine/Log.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

int main(int argc, char** argv)
{
    CLI::App app{"Vexo"};
    std::string res = "Res_Android";
    app.add_option("--res", res, "resource folder");
    CLI11_PARSE(app, argc, argv);
    fmt::print("Vexo {}\n", VEXO_VERSION);
    return 0;
}
