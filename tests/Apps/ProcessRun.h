#pragma once
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace Kestrola::Vexo::Testing {

struct ProcessRun {
    int exitCode = -1; // -1: killed by a signal
    std::string output; // standard output and error together
};

// A shell command run to its end.
inline ProcessRun RunProcess(const std::string& command)
{
    ProcessRun run;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return run;
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        run.output.append(buffer, n);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

} // namespace Kestrola::Vexo::Testing
