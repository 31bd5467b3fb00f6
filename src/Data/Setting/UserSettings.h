#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Kestrola::Vexo::Data::Setting {

// The player's own settings, kept in "settings.txt" in the user data folder (never in the
// resource folder): lines "key=value", blank lines and "#" comments.
//   volume=N   the volume in percent, 0 to 100 (40 when absent)
//   mute=0|1   sound off (0 when absent)
// The file is outside bytes: only a regular file of at most MaxBytes is read, and it is taken
// whole or not at all. One that does not read whole (too long, unreadable, or not in the form
// above) is logged and kept aside as "settings.txt.damaged", and the defaults are used.
class UserSettings {
public:
    static constexpr const char* FILE_NAME = "settings.txt";
    static constexpr const char* DAMAGED_SUFFIX = ".damaged";
    static constexpr size_t MaxBytes = 4096;
    static constexpr int DefaultVolume = 40;
    static constexpr int MaxVolume = 100;

    int Volume() const { return m_Volume; }
    // Clamped to 0 .. MaxVolume.
    void SetVolume(int percent);
    bool Muted() const { return m_Muted; }
    void SetMuted(bool muted) { m_Muted = muted; }
    bool operator==(const UserSettings&) const = default;

    // The settings the text holds; none, with the reason in `error`, when it does not read whole.
    static std::optional<UserSettings> Parse(std::string_view text, std::string& error);
    // The file's text; Parse reads it back the same.
    std::string Format() const;

    // From folder + FILE_NAME. The defaults without a folder (empty) or a file there.
    static UserSettings Load(const std::string& folder);
    // Writes folder + FILE_NAME whole (a new file put in place of the old one), making the
    // folder if needed; false, logged, when it cannot. Without a folder nothing is written.
    bool Save(const std::string& folder) const;

private:
    int m_Volume = DefaultVolume;
    bool m_Muted = false;
};

} // namespace Kestrola::Vexo::Data::Setting
