#pragma once
#include "Data/Authoring/Diagnostics.h"

#include <iosfwd>
#include <string>

namespace Kestrola::Vexo::DataTool {

int RunBuild(const std::string& sourceDir, const std::string& outDir);
int RunCheck(const std::string& sourceDir);
int RunDump(const std::string& path, const std::string& outDir);
int RunCrypt(const std::string& mode, std::istream& in, std::ostream& out);
int RunPackUi(const std::string& sourceDir, const std::string& outDir);
int RunChart(const std::string& sourceDir);
int RunSounds(const std::string& outDir);

// Prints every finding to standard error; the exit code: 1 when any is an error.
int Report(const Data::Authoring::Diagnostics& diag);

} // namespace Kestrola::Vexo::DataTool
