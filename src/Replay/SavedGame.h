#pragma once
#include "Loader/ResourceHash.h"
#include "Replay/InputLog.h"

#include <cstdio>
#include <optional>
#include <span>
#include <string>

namespace Kestrola::Vexo::Replay {

// The game in progress, kept in the player's data folder as its input log "voyage.replay"
// beside the settings: written whole when a game starts, then chunk by chunk as it goes, and
// removed when the game has ended. A file that does not read whole, or was written with other
// resources, is refused whole: kept aside under another name and never half-applied.
class SavedGame {
public:
    static constexpr const char* FILE_NAME = "voyage.replay";
    static constexpr const char* DAMAGED_SUFFIX = ".damaged";
    static constexpr const char* OTHER_DATA_SUFFIX = ".other";

    enum class Refusal { None, Missing, Damaged, OtherData };
    struct Found {
        std::optional<InputLog> log; // the saved game, when there is one to resume
        Refusal refusal = Refusal::Missing;
        std::string reason;  // why it was refused, for the log
        std::string keptAs;  // the file name it was kept aside as (empty: it could not be)
    };

    // folder + FILE_NAME, or empty without a folder.
    static std::string PathIn(const std::string& folder);
    // Any input log file, read whole within InputLog::MaxBytes; none with the reason.
    static std::optional<InputLog> Read(const std::string& path, std::string& error);
    // The saved game of the folder when it reads whole and was played on these resources;
    // otherwise the file is logged and kept aside (DAMAGED_SUFFIX or OTHER_DATA_SUFFIX).
    static Found Load(const std::string& folder, const Loader::ContentHash& resources);
};

// A log file growing as a game goes: written whole first (a new file put in place of the
// old), then appended to a chunk at a time, each chunk with one write, so the file ends on a
// whole chunk when the program stops between them. Write failures are logged once and the
// file is left as it last was.
class LogFile {
public:
    explicit LogFile(std::string path) : m_Path(std::move(path)) {}
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    const std::string& Path() const { return m_Path; }
    bool Write(std::span<const uint8_t> bytes);
    // After Write (or for a file already whole on disk): adds at its end.
    bool Append(std::span<const uint8_t> bytes);
    void Remove();
    // Bytes the file holds from this object's writes.
    size_t Size() const { return m_Size; }
    void SetSize(size_t size) { m_Size = size; }

private:
    void Close();
    bool Failed(const std::string& what);

    std::string m_Path;
    std::FILE* m_File = nullptr;
    size_t m_Size = 0;
    bool m_Warned = false;
};

} // namespace Kestrola::Vexo::Replay
