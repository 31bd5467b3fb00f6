/*
 * Finds, checks and grows the file that holds a game in progress. Load turns it into a decoded log
 * or a refusal with its reason, and moves a refused file out of the way. LogFile is the writing
 * side: Write replaces the file through a temporary one, then Append extends it through a handle
 * that stays open between calls.
 */
#include "Replay/SavedGame.h"

#include "Engine/FileRead.h"
#include "Engine/Log.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace Kestrola::Vexo::Replay {

namespace fs = std::filesystem;

std::string SavedGame::PathIn(const std::string& folder)
{
    return folder.empty() ? std::string() : (fs::path(folder) / FILE_NAME).string();
}

std::optional<InputLog> SavedGame::Read(const std::string& path, std::string& error)
{
    Engine::FileReadError readError;
    auto bytes = Engine::ReadWholeFile(path, InputLog::MaxBytes, &readError);
    if (!bytes) {
        error = readError.reason;
        return std::nullopt;
    }
    return InputLog::Decode(*bytes, error);
}

SavedGame::Found SavedGame::Load(const std::string& folder, const Loader::ContentHash& resources)
{
    Found found;
    const std::string path = PathIn(folder);
    // Found starts as Missing, so having no folder or no file returns without a warning.
    if (path.empty())
        return found;
    Engine::FileReadError readError;
    auto bytes = Engine::ReadWholeFile(path, InputLog::MaxBytes, &readError);
    if (!bytes && readError.missing)
        return found;
    std::optional<InputLog> log;
    if (bytes)
        log = InputLog::Decode(*bytes, found.reason);
    else
        found.reason = readError.reason;
    // Stays as it is for a read error other than a missing file and for bytes that do not decode.
    const char* suffix = DAMAGED_SUFFIX;
    if (log && log->header.resources != resources) {
        found.reason = "it was played on other game data (resources " +
                       Loader::HashText(log->header.resources, 16) + ", these are " +
                       Loader::HashText(resources, 16) + ")";
        suffix = OTHER_DATA_SUFFIX;
    } else if (log) {
        found.refusal = Refusal::None;
        found.log = std::move(log);
        return found;
    }
    // Compares pointers, not text, which works because suffix was copied from one of the two
    // constants.
    found.refusal = suffix == DAMAGED_SUFFIX ? Refusal::Damaged : Refusal::OtherData;
    std::error_code ec;
    const std::string aside = path + suffix;
    // A file already kept under that name is replaced, so each suffix holds only the latest
    // refused game.
    fs::rename(path, aside, ec);
    if (ec) {
        Engine::Log::Warning("Saved game {} refused, {}; it could not be kept aside: {}", path, found.reason,
                             ec.message());
        // Never offered again as it is, even when it cannot be moved.
        fs::remove(path, ec);
    } else {
        // The bare name without its folder, such as voyage.replay.other.
        found.keptAs = fs::path(aside).filename().string();
        Engine::Log::Warning("Saved game {} refused, {}; it is kept as {}", path, found.reason, aside);
    }
    return found;
}

LogFile::~LogFile()
{
    Close();
}

void LogFile::Close()
{
    if (m_File)
        std::fclose(m_File);
    m_File = nullptr;
}

bool LogFile::Failed(const std::string& what)
{
    // errno is read before Close, whose fclose could change it. The warning stays silent until a
    // Write succeeds again.
    if (!m_Warned)
        Engine::Log::Warning("The saved game {} cannot be {}: {}", m_Path, what, std::strerror(errno));
    m_Warned = true;
    Close();
    return false;
}

bool LogFile::Write(std::span<const uint8_t> bytes)
{
    // A handle left open by Append would belong to the file that is about to be replaced.
    Close();
    std::error_code ec;
    fs::create_directories(fs::path(m_Path).parent_path(), ec);
    const std::string fresh = m_Path + ".new";
    std::FILE* out = std::fopen(fresh.c_str(), "wb");
    if (!out)
        return Failed("written");
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    // fclose comes first in the test so the file is closed even after a short write, and because
    // buffered bytes may fail only here.
    if (std::fclose(out) != 0 || !ok) {
        std::remove(fresh.c_str());
        return Failed("written");
    }
    // The old file stays in place until the new one is complete and closed.
    fs::rename(fresh, m_Path, ec);
    if (ec) {
        std::remove(fresh.c_str());
        // Failed prints errno, and the rename reported through ec; it is set after the removal,
        // which could overwrite it.
        errno = ec.value();
        return Failed("written");
    }
    m_Size = bytes.size();
    m_Warned = false;
    return true;
}

bool LogFile::Append(std::span<const uint8_t> bytes)
{
    if (!m_File) {
        // Opened on the first append and kept; after a failure Close has cleared it, so the next
        // call opens it again.
        if (!(m_File = std::fopen(m_Path.c_str(), "ab")))
            return Failed("added to");
        // Unbuffered, so a chunk reaches the file in one write.
        std::setvbuf(m_File, nullptr, _IONBF, 0);
    }
    if (std::fwrite(bytes.data(), 1, bytes.size(), m_File) != bytes.size() || std::fflush(m_File) != 0)
        return Failed("added to");
    m_Size += bytes.size();
    return true;
}

void LogFile::Remove()
{
    Close();
    std::error_code ec;
    fs::remove(m_Path, ec);
    m_Size = 0;
}

} // namespace Kestrola::Vexo::Replay
