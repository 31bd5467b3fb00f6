/*
 * Prints binary tables as JSON, either to standard output or as one file per table. The argument
 * is first resolved to pairs of table name and path, then each table is read and dumped into one
 * JSON object keyed by name, which is written at the end. Problems are gathered on the way, so one
 * bad table does not stop the others, and the exit code comes from the whole list.
 */
#include "Commands.h"
#include "Data/Authoring/TableDump.h"
#include "Data/Authoring/WorldSource.h"
#include "Engine/Log.h"
#include "Loader/ResourceFile.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace Kestrola::Vexo::DataTool {

namespace fs = std::filesystem;
using Data::Authoring::Json;

namespace {

bool WriteText(const fs::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

// The tables to print: one file, or every table file of a folder, in load order.
std::vector<std::pair<std::string, fs::path>> Inputs(const fs::path& path, Data::Authoring::Diagnostics& diag)
{
    std::vector<std::pair<std::string, fs::path>> inputs;
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        // Walking the known names instead of the folder fixes the order and passes over unrelated
        // files; absent tables are skipped without a finding.
        for (const char* table : Data::Authoring::kTableNames) {
            fs::path file = path / (std::string(table) + ".bytes");
            if (fs::is_regular_file(file, ec))
                inputs.emplace_back(table, file);
        }
        if (inputs.empty())
            diag.Error(path.string(), "", "", "holds none of the twelve table files");
        return inputs;
    }
    std::string table = Data::Authoring::TableOfFile(path.filename().string());
    if (table.empty())
        diag.Error(path.string(), "", "", "is not a table file (<table>.bytes of the twelve tables)");
    else
        inputs.emplace_back(table, path);
    return inputs;
}

} // namespace

int RunDump(const std::string& pathText, const std::string& outDir)
{
    Data::Authoring::Diagnostics diag;
    fs::path path(pathText);
    auto inputs = Inputs(path, diag);
    // Tells a file argument from a folder that happens to hold one table: land.bytes prints the
    // bare table, a folder with only land.bytes prints an object with the key "land".
    bool single = inputs.size() == 1 && !fs::is_directory(path);
    Json all = Json::object();
    for (const auto& [table, file] : inputs) {
        Engine::FileReadError error;
        auto bytes = Loader::ReadLocalFile(file.string(), &error);
        if (!bytes) {
            diag.Error(file.string(), "", "", "cannot be read (" + error.reason + ")");
            continue;
        }
        // Made anew for each table, so an error line is charged to the table being dumped.
        Engine::LogCapture log;
        // Stored before the log is judged: a faulty table is still output, while its finding makes
        // the exit code 1.
        all[table] = Data::Authoring::DumpTable(table, *bytes, diag);
        bool faulty = std::any_of(log.Lines().begin(), log.Lines().end(),
                                  [](const Engine::LogLine& l) { return l.level == Engine::LogLevel::Error; });
        if (faulty)
            diag.Error(file.string(), "", "", "does not read cleanly as the " + table + " table (see the log above)");
    }
    if (!outDir.empty()) {
        fs::path tables = fs::path(outDir) / "tables";
        std::error_code ec;
        fs::create_directories(tables, ec);
        for (const auto& [table, j] : all.items())
            if (!WriteText(tables / (table + ".json"), j.dump(2) + "\n"))
                diag.Error((tables / (table + ".json")).string(), "", "", "cannot be written");
    } else if (single && all.contains(inputs[0].first)) {
        // The contains test matters when the file could not be read: indexing would then insert
        // the key and print null.
        fmt::print("{}\n", all[inputs[0].first].dump(2));
    } else if (!all.empty()) {
        fmt::print("{}\n", all.dump(2));
    }
    return Report(diag);
}

} // namespace Kestrola::Vexo::DataTool
