/*
 * Turns the volume and mute settings into text and back, and keeps that text in a file. Load reads
 * the file under a size limit and hands the bytes to Parse, which accepts all of the text or none
 * of it. Save writes the text from Format to a second file and renames that over the real one.
 * Parse and Format share the key constants, so a renamed key changes in both.
 */
#include "Data/Setting/UserSettings.h"

#include "Engine/FileRead.h"
#include "Engine/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace Kestrola::Vexo::Data::Setting {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kVolumeKey = "volume";
constexpr std::string_view kMuteKey = "mute";

// Only spaces need stripping, as Parse has refused tabs and other control characters by then.
std::string_view Trim(std::string_view s)
{
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

// A whole number of at most three digits, no sign.
std::optional<int> SmallNumber(std::string_view s)
{
    // Three digits cap the result at 999, so the sum below cannot overflow. Leading zeros pass:
    // "007" gives 7.
    if (s.empty() || s.size() > 3 || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int n = 0;
    for (char c : s)
        n = n * 10 + (c - '0');
    return n;
}

} // namespace

void UserSettings::SetVolume(int percent)
{
    m_Volume = std::clamp(percent, 0, MaxVolume);
}

std::optional<UserSettings> UserSettings::Parse(std::string_view text, std::string& error)
{
    if (text.size() > MaxBytes) {
        error = fmt::format("longer than {} bytes", MaxBytes);
        return std::nullopt;
    }
    // Starts from the defaults, so an absent key keeps its default and an empty text is valid.
    UserSettings settings;
    bool seenVolume = false, seenMute = false;
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The last line may lack its newline: end is then npos, the line takes all that is left
        // and the loop ends.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Accepts CRLF line ends. Just one '\r' is dropped; another one fails the check below.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // Comes before the comment test, so a tab or a non-ASCII byte in a comment refuses the
        // text too.
        if (!std::all_of(line.begin(), line.end(), [](char c) { return c >= 0x20 && c <= 0x7e; })) {
            error = fmt::format("line {}: not plain text", lineNumber);
            return std::nullopt;
        }
        line = Trim(line);
        if (line.empty() || line.front() == '#')
            continue;
        // Splits at the first "="; a second one ends up in the value and fails as a number.
        size_t eq = line.find('=');
        if (eq == std::string_view::npos) {
            error = fmt::format("line {}: no \"=\"", lineNumber);
            return std::nullopt;
        }
        std::string_view key = Trim(line.substr(0, eq));
        std::string_view value = Trim(line.substr(eq + 1));
        // Points at the key's own flag, or is null for an unknown key.
        bool* seen = key == kVolumeKey ? &seenVolume : key == kMuteKey ? &seenMute : nullptr;
        if (!seen) {
            error = fmt::format("line {}: unknown key \"{}\"", lineNumber, key);
            return std::nullopt;
        }
        if (*seen) {
            error = fmt::format("line {}: \"{}\" given twice", lineNumber, key);
            return std::nullopt;
        }
        *seen = true;
        auto number = SmallNumber(value);
        // "volume=101" is a small number but out of range, while "volume=040" gives 40. Mute must
        // be a single character, so "01" is refused.
        if (key == kVolumeKey && number && *number <= MaxVolume) {
            settings.m_Volume = *number;
        } else if (key == kMuteKey && number && *number <= 1 && value.size() == 1) {
            settings.m_Muted = *number == 1;
        } else {
            error = fmt::format("line {}: \"{}\" cannot be {}", lineNumber, key, value);
            return std::nullopt;
        }
    }
    return settings;
}

std::string UserSettings::Format() const
{
    return fmt::format("# Vexo: the player's settings\n{}={}\n{}={}\n", kVolumeKey, m_Volume, kMuteKey,
                       m_Muted ? 1 : 0);
}

UserSettings UserSettings::Load(const std::string& folder)
{
    if (folder.empty())
        return {};
    const fs::path path = fs::path(folder) / FILE_NAME;
    Engine::FileReadError readError;
    const auto bytes = Engine::ReadWholeFile(path.string(), MaxBytes, &readError);
    if (!bytes && readError.missing)
        return {};
    std::error_code ec;
    // Something other than a regular file, such as a directory, is logged but left where it is; it
    // is not renamed below.
    if (!bytes && !fs::is_regular_file(path, ec)) {
        Engine::Log::Warning("User settings {} is {}; the defaults are used", path.string(), readError.reason);
        return {};
    }
    std::string error = bytes ? std::string() : readError.reason;
    if (bytes)
        if (auto settings = Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), error))
            return *settings;
    // A file that is not read whole is kept for the player to look at; a fresh one replaces it.
    fs::path aside = path;
    // Appends to the file name without a separator, giving "settings.txt.damaged".
    aside += DAMAGED_SUFFIX;
    fs::rename(path, aside, ec);
    if (ec)
        Engine::Log::Warning("User settings {} refused, {}; the defaults are used (it could not be kept aside: {})",
                             path.string(), error, ec.message());
    else
        Engine::Log::Warning("User settings {} refused, {}; the defaults are used and the file is kept as {}",
                             path.string(), error, aside.string());
    return {};
}

bool UserSettings::Save(const std::string& folder) const
{
    // Having no folder counts as success, not as a failed write.
    if (folder.empty())
        return true;
    fs::path path = fs::path(folder) / FILE_NAME;
    fs::path fresh = path;
    // In the same folder as the target, so the rename stays within one file system.
    fresh += ".new";
    std::error_code ec;
    fs::create_directories(folder, ec);
    {
        std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
        out << Format();
        // Closed before the test, so that an error in flushing the buffered text shows in the
        // stream's state.
        out.close();
        if (!out)
            ec = std::make_error_code(std::errc::io_error);
    }
    if (!ec)
        fs::rename(fresh, path, ec);
    if (ec) {
        Engine::Log::Warning("User settings cannot be written to {}: {}", path.string(), ec.message());
        // Must follow the log line, as it overwrites ec.
        fs::remove(fresh, ec);
        return false;
    }
    return true;
}

} // namespace Kestrola::Vexo::Data::Setting
