#pragma once
#include "Support/ProcessRun.h"
#include "Support/WholeGame.h"

#include <string>
#include <vector>

namespace Kestrola::Vexo::Testing {

struct SimRun : ProcessRun {
    std::vector<std::string> hashes; // one per game, in order
};

// vexo-sim as its own process, quiet, with the given arguments (standard error kept out
// unless errors is set).
inline SimRun RunSim(const std::string& args, const std::string& res = DefaultResDir(), bool errors = false)
{
    SimRun run;
    static_cast<ProcessRun&>(run) =
        RunProcess(std::string("\"") + VEXO_SIM + "\" --quiet --res \"" + res + "\" " + args,
                   errors ? ErrorOutput::Joined : ErrorOutput::Dropped);
    for (size_t at = 0; (at = run.output.find("HASH ", at)) != std::string::npos; at += 5)
        if (at == 0 || run.output[at - 1] == '\n')
            run.hashes.push_back(run.output.substr(at + 5, 16));
    return run;
}

} // namespace Kestrola::Vexo::Testing
