#pragma once
#include <string>

namespace Kestrola::Vexo::Testing {

struct ProcessRun {
    int exitCode = -1;  // -1: it could not start, or a signal ended it
    std::string output; // its standard output, with its standard error when that is joined
};

// Where the command's standard error goes.
enum class ErrorOutput { Joined, Dropped };

// A shell command run to its end.
ProcessRun RunProcess(const std::string& command, ErrorOutput errors = ErrorOutput::Joined);

} // namespace Kestrola::Vexo::Testing
