#pragma once
#include "Support/WholeGame.h"

#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace Kestrola::Vexo::Testing {

struct SimRun {
    int exitCode = -1;
    std::string output;              // standard output
    std::vector<std::string> hashes; // one per game, in order
};

// vexo-sim as its own process, quiet, with the given arguments (standard error kept out
// unless errors is set).
inline SimRun RunSim(const std::string& args, const std::string& res = DefaultResDir(), bool errors = false)
{
    SimRun run;
    const std::string command = std::string("\"") + VEXO_SIM + "\" --quiet --res \"" + res + "\" " + args +
                                (errors ? " 2>&1" : " 2>/dev/null");
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        run.output.append(buffer, n);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    for (size_t at = 0; (at = run.output.find("HASH ", at)) != std::string::npos; at += 5)
        if (at == 0 || run.output[at - 1] == '\n')
            run.hashes.push_back(run.output.substr(at + 5, 16));
    return run;
}

} // namespace Kestrola::Vexo::Testing
