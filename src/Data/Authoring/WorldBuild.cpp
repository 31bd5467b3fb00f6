/*
 * Builds the output folder of a world from its source folder. The whole source is read first, and
 * an error at that stage returns before the output is touched. After that the tables are written
 * or removed one by one and the text files copied, with later files still tried when one fails.
 */
#include "Data/Authoring/WorldBuild.h"

#include "Data/Authoring/SourceReader.h"
#include "Data/Authoring/TableWriter.h"

#include <fstream>

namespace Kestrola::Vexo::Data::Authoring {

namespace fs = std::filesystem;

const char* const kTextFiles[2] = {"systemtips.txt", "setting.txt"};

namespace {

// Replaces the file's whole content. The stream is closed before it is tested, because buffered
// bytes may fail only when flushed; a failed open shows up in the same test.
bool WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes, Diagnostics& diag)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out)
        diag.Error(path.string(), "", "", "cannot be written");
    return static_cast<bool>(out);
}

} // namespace

bool BuildWorld(const fs::path& sourceDir, const fs::path& outDir, Diagnostics& diag)
{
    WorldSource world = ReadWorldSource(sourceDir, diag, false);
    // Counts errors already in diag as well, so a caller that reuses one with errors gets no
    // build.
    if (diag.HasErrors())
        return false;
    fs::path staticData = outDir / "StaticData";
    std::error_code ec;
    fs::create_directories(staticData, ec);
    if (ec) {
        diag.Error(staticData.string(), "", "", "cannot be made: " + ec.message());
        return false;
    }
    bool ok = true;
    for (const char* table : kTableNames) {
        fs::path target = staticData / (std::string(table) + ".bytes");
        // WriteFile comes before the && so that it runs for the remaining tables after a failure.
        // No bytes means the source lacks the table.
        if (auto bytes = WriteTable(world, table))
            ok = WriteFile(target, *bytes, diag) && ok;
        else
            fs::remove(target, ec);
    }
    for (const char* text : kTextFiles) {
        fs::path from = sourceDir / "text" / text;
        // Text files are optional: one the source lacks is skipped without a message, and an
        // earlier copy in the output stays.
        if (!fs::is_regular_file(from, ec))
            continue;
        fs::copy_file(from, staticData / text, fs::copy_options::overwrite_existing, ec);
        if (ec) {
            diag.Error(from.string(), "", "", "cannot be copied: " + ec.message());
            ok = false;
        }
    }
    return ok;
}

} // namespace Kestrola::Vexo::Data::Authoring
