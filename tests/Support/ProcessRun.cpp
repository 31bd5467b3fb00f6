/*
 * Runs a command through the shell, gathers what it prints and turns its wait status into an exit
 * code.
 */
#include "Support/ProcessRun.h"

#include <cstdio>
#include <sys/wait.h>

namespace Kestrola::Vexo::Testing {

ProcessRun RunProcess(const std::string& command, ErrorOutput errors)
{
    ProcessRun run;
    FILE* pipe = popen((command + (errors == ErrorOutput::Joined ? " 2>&1" : " 2>/dev/null")).c_str(), "r");
    if (!pipe)
        return run;
    char buffer[4096];
    // The pipe is drained before pclose, so the command can finish writing.
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        run.output.append(buffer, n);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

} // namespace Kestrola::Vexo::Testing
