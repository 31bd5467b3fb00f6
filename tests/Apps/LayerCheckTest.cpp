/*
 * Runs the layer check as a separate process on small source trees planted in temporary folders,
 * and compares its output and exit code with what each tree should give. A table of plants holds
 * the files and the expected text; the test writes one plant at a time, runs the check on it and
 * names the plant in any failure. The last plant breaks no rule and must pass without output.
 */
#include "Support/ProcessRun.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

namespace Testing = Kestrola::Vexo::Testing;

// The layer check on a planted tree, with the project's own table.
Testing::ProcessRun RunCheck(const std::string& root)
{
    // Standard error is dropped because the output is compared whole; a stray message there would
    // make an otherwise right report differ.
    return Testing::RunProcess(std::string("\"") + VEXO_LAYER_CHECK + "\" --root \"" + root + "\"",
                               Testing::ErrorOutput::Dropped);
}

struct Plant {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files; // path under the root, text
    std::string expected;                                    // the check's output; empty: it passes
};

} // namespace

TEST(LayerCheck, FailsWithFileAndLineOnEveryIncludeAgainstTheTable)
{
    // The expected line numbers count blank lines too: in the first plant the offending include
    // follows another include and an empty line, hence Bad.cpp:3. The included headers are planted
    // as well, since one that is absent gives a different finding, as the Data/Gone.h plant shows.
    const std::vector<Plant> plants = {
        {"a layer including the one above it",
         {{"src/Logic/Bad.cpp", "#include \"Logic/Bad.h\"\n\n#include \"UI/UIMgr.h\"\n"},
          {"src/Logic/Bad.h", "#pragma once\n"},
          {"src/UI/UIMgr.h", "#pragma once\n"}},
         "src/Logic/Bad.cpp:3: logic may not include \"UI/UIMgr.h\" (ui)\n"},
        {"the loader including the toolkit",
         {{"src/Loader/UIPackageLoader.h", "#pragma once\n#include \"Toolkit/Package.h\"\n"},
          {"src/Toolkit/Package.h", "#pragma once\n"}},
         "src/Loader/UIPackageLoader.h:2: loader may not include \"Toolkit/Package.h\" (toolkit)\n"},
        {"the toolkit including the game",
         {{"src/Toolkit/Stage.cpp", "#include \"Common/Enums.h\"\n"}, {"src/Common/Enums.h", "#pragma once\n"}},
         "src/Toolkit/Stage.cpp:1: toolkit may not include \"Common/Enums.h\" (common)\n"},
        {"SDL outside its backend",
         {{"src/Backend/Null/NullBackend.cpp", "#include <vector>\n#include <SDL.h>\n"}},
         "src/Backend/Null/NullBackend.cpp:2: backend_null may not include <SDL.h> (only backend_sdl)\n"},
        {"a file in no layer", {{"src/Odd/Thing.h", "#pragma once\n"}}, "src/Odd/Thing.h:1: in no layer of the table\n"},
        {"a header that is not there",
         {{"src/Data/Table.cpp", "#include \"Data/Gone.h\"\n"}},
         "src/Data/Table.cpp:1: \"Data/Gone.h\" is no file under src/\n"},
        {"what the table allows",
         {{"src/AutoPlay/Player.cpp", "#include \"MainLoop.h\"\n#include \"Logic/Rules.h\"\n#include <vector>\n"},
          {"src/MainLoop.h", "#pragma once\n#include \"Toolkit/Stage.h\"\n"},
          {"src/Toolkit/Stage.h", "#pragma once\n#include \"Engine/Clock.h\"\n"},
          {"src/Engine/Clock.h", "#pragma once\n"},
          {"src/Logic/Rules.h", "#pragma once\n"},
          {"src/Backend/Sdl/SdlWindow.cpp", "#include <SDL.h>\n#include \"Toolkit/Stage.h\"\n"}},
         ""},
    };
    for (const auto& plant : plants) {
        // A new folder for each plant keeps the files of the previous one out of the check.
        Testing::TempFolder root;
        for (const auto& [path, text] : plant.files)
            root.WriteFile(path, text);
        const auto run = RunCheck(root.Path());
        EXPECT_EQ(run.output, plant.expected) << plant.what;
        EXPECT_EQ(run.exitCode, plant.expected.empty() ? 0 : 1) << plant.what;
    }
}
