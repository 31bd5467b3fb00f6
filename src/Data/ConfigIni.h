#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrola::Vexo::Data {

// An INI file of sections and key=value lines, optionally with every line enciphered.
// Lookups answer with defaults; changes are written back to the file that was read,
// keeping its other lines as they were.
class ConfigIni {
public:
    // Reads `filePath` + ".txt" through the text loader's folder.
    void LoadIni(const std::string& filePath, bool bCaseSensitive, bool bXQConvert);

    // A missing key is added with the default, in memory only.
    std::string GetString(std::string_view strSection, std::string_view strKey, std::string_view strDefault);
    // The value when the file has the key; adds nothing.
    std::optional<std::string> FindString(std::string_view strSection, std::string_view strKey) const;
    int GetInt(std::string_view strSection, std::string_view strKey, int nDefault);
    bool GetBool(std::string_view strSection, std::string_view strKey, bool nDefault);

    // Stores the value and writes the file back.
    bool SetString(std::string_view strSection, std::string_view strKey, std::string_view strNewValue);
    bool SetInt(std::string_view strSection, std::string_view strKey, int nValue);
    bool SetBool(std::string_view strSection, std::string_view strKey, bool bValue);

    const std::vector<std::string>& OriginContent() const { return m_OriginContent; }
    const std::vector<std::string>& AssistContent() const { return m_AssistContent; }
    // The file read, and written back: the text loader's folder + name + ".txt".
    const std::string& IniPath() const { return m_strIniPath; }

private:
    enum class LineKind { Other, Section, Setting, Undeciphered };
    struct LineInfo {
        LineKind kind = LineKind::Other;
        std::string name; // the title of a section line, the key of a setting line
    };

    void ParseLines(std::string_view text);
    void AddLine(size_t at, std::string origin, std::string assist, LineInfo info);
    std::string Normalise(std::string_view name) const;
    // Index after the last header or setting line of the section (its last block).
    size_t EndOfSection(const std::string& title) const;
    // Index of the setting line that holds the key's current value in the section.
    std::optional<size_t> FindSetting(const std::string& title, const std::string& key) const;
    void AddSetting(const std::string& title, const std::string& key, std::string_view value);
    void ReplaceValue(size_t index, std::string_view value);
    void RebuildIni() const;

    std::map<std::string, std::map<std::string, std::string>> m_AllSetting;
    std::vector<std::string> m_OriginContent;
    std::vector<std::string> m_AssistContent;
    std::vector<LineInfo> m_LineInfo; // one per line, beside the two lists above
    bool m_bCaseSensitive = false;
    bool m_bConvert = false;
    bool m_bByteOrderMark = false; // the file began with one; written back with it
    std::string m_strFlag = "=";
    std::string m_strIniPath;
};

} // namespace Kestrola::Vexo::Data
