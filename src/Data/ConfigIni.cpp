/*
 * Reads an ini file, answers lookups from it and writes changes back with the rest of its lines
 * kept. The content is held twice: m_AllSetting maps section and key to the value in force, while
 * three parallel vectors keep each line as written, its tidied form and its kind. LoadIni resets
 * and fills both, the getters use the map, and the setters change map and line together before
 * RebuildIni rewrites the whole file. Section and key names are normalised before they reach the
 * map, so the private helpers expect names already in that form.
 */
#include "Data/ConfigIni.h"

#include "Common/CryptConvert.h"
#include "Common/FileStreamEx.h"
#include "Engine/Log.h"
#include "Loader/TextLoader.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <optional>

namespace Kestrola::Vexo::Data {

namespace Log = Engine::Log;

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kStartTrim = " \t";
constexpr std::string_view kEndTrim = " \r\n\t";
constexpr std::string_view kNumberSpace = " \t\n\v\f\r";

// Start and end have separate sets: by default a line break is cut from the end but not from the
// start. Text made only of trimmed characters gives an empty view.
std::string_view Trim(std::string_view s, std::string_view start = kStartTrim, std::string_view end = kEndTrim)
{
    size_t first = s.find_first_not_of(start);
    if (first == std::string_view::npos)
        return {};
    s.remove_prefix(first);
    size_t last = s.find_last_not_of(end);
    return last == std::string_view::npos ? std::string_view{} : s.substr(0, last + 1);
}

// Folds ASCII letters only, so the result does not depend on the locale.
bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return (x >= 'a' && x <= 'z' ? x - 32 : x) == (y >= 'a' && y <= 'z' ? y - 32 : y);
           });
}

} // namespace

void ConfigIni::LoadIni(const std::string& filePath, bool bCaseSensitive, bool bXQConvert)
{
    auto& loader = Loader::TextLoader::Instance();
    // RebuildIni writes to this path later, so it must name the same file that the loader reads
    // below.
    m_strIniPath = loader.m_strBundlePath + filePath + ".txt";
    m_bCaseSensitive = bCaseSensitive;
    m_bConvert = bXQConvert;
    m_bByteOrderMark = false;
    m_AllSetting.clear();
    m_OriginContent.clear();
    m_AssistContent.clear();
    m_LineInfo.clear();

    loader.LoadText(filePath, "txt");
    // An empty settings file is as good as none, and logged alike.
    if (const auto* bytes = loader.GetBuffer(filePath); bytes && !bytes->empty())
        ParseLines(Common::DecodeUtf8(*bytes));
    else
        Log::Error("SystemTips file load failed, file buffer can not be null.");
    // The buffer can go now because ParseLines has copied what it keeps into strings of its own.
    loader.UnloadText(filePath);
}

void ConfigIni::ParseLines(std::string_view text)
{
    if (text.starts_with(kByteOrderMark)) {
        m_bByteOrderMark = true;
        text.remove_prefix(kByteOrderMark.size());
    }
    std::optional<std::string> current; // no section before the first header
    size_t lineNumber = 0;
    while (!text.empty()) {
        // A line ends at "\n", "\r" or "\r\n"; a last line needs no terminator.
        size_t end = text.find_first_of("\r\n");
        std::string_view raw = text.substr(0, end);
        // For "a\r\nb" the break is at 1 and the next line starts at 3; taking "\r" alone would
        // add an empty line between them and shift the line numbers.
        size_t next = end == std::string_view::npos ? text.size()
                      : (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? end + 2
                                                                                               : end + 1;
        text.remove_prefix(next);
        ++lineNumber;

        std::string origin(raw);
        if (m_bConvert) {
            auto plain = Common::CryptConvert::Decrypt(raw);
            if (!plain) {
                // Kept as it is (and written back so), but it takes no part in lookups.
                Log::Error("ini line can not be deciphered, kept unchanged: {} line {}", m_strIniPath, lineNumber);
                AddLine(m_OriginContent.size(), origin, std::string(Trim(raw)), {LineKind::Undeciphered, {}});
                continue;
            }
            origin = std::move(*plain);
        }
        std::string_view line = Trim(origin);
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            std::string title = Normalise(line.substr(1, line.size() - 2));
            // Creates the section even if no setting follows. A header seen twice continues the
            // same section in the map.
            m_AllSetting[title];
            current = title;
            AddLine(m_OriginContent.size(), origin, "[" + title + "]", {LineKind::Section, title});
            continue;
        }
        size_t flag = line.find(m_strFlag);
        // A setting needs exactly one separator. A line with none or several, or one before the
        // first header, falls through to Other: it is written back but can't be looked up.
        bool oneFlag = flag != std::string_view::npos && line.find(m_strFlag, flag + 1) == std::string_view::npos;
        if (oneFlag && current) {
            std::string key = Normalise(Trim(line.substr(0, flag)));
            std::string value(Trim(line.substr(flag + m_strFlag.size())));
            auto& section = m_AllSetting[*current];
            if (section.contains(key))
                Log::Error("key already exist, will be replaced: {} -- {}", *current, key);
            // A repeated key takes the later value, yet both lines stay in the file. FindSetting
            // picks the last line to agree with this.
            section[key] = value;
            AddLine(m_OriginContent.size(), origin, key + m_strFlag + value, {LineKind::Setting, key});
            continue;
        }
        AddLine(m_OriginContent.size(), origin, std::string(line), {LineKind::Other, {}});
    }
}

// Inserts at the same index in all three vectors, which must stay equal in length, since one index
// is used for a line's text and its kind. The index may equal the size, which appends.
void ConfigIni::AddLine(size_t at, std::string origin, std::string assist, LineInfo info)
{
    auto offset = static_cast<std::ptrdiff_t>(at);
    m_OriginContent.insert(m_OriginContent.begin() + offset, std::move(origin));
    m_AssistContent.insert(m_AssistContent.begin() + offset, std::move(assist));
    m_LineInfo.insert(m_LineInfo.begin() + offset, std::move(info));
}

// Upper-cases ASCII letters unless the file was loaded as case-sensitive, so "Speed" and "SPEED"
// become one key.
std::string ConfigIni::Normalise(std::string_view name) const
{
    std::string out(name);
    if (!m_bCaseSensitive)
        for (char& c : out)
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// Gives the index just after the section's last header or setting line, not after its trailing
// blanks or comments. For the lines [A], K=1, an empty line and [B], section A ends at 2, so a new
// key lands directly below K. If the title has several headers the last one counts, and an unknown
// title gives the end of the file.
size_t ConfigIni::EndOfSection(const std::string& title) const
{
    size_t end = m_LineInfo.size();
    const std::string* current = nullptr;
    for (size_t i = 0; i < m_LineInfo.size(); ++i) {
        const LineInfo& info = m_LineInfo[i];
        if (info.kind == LineKind::Section)
            current = &info.name;
        if ((info.kind == LineKind::Section || info.kind == LineKind::Setting) && current && *current == title)
            end = i + 1;
    }
    return end;
}

std::optional<size_t> ConfigIni::FindSetting(const std::string& title, const std::string& key) const
{
    std::optional<size_t> found;
    const std::string* current = nullptr;
    for (size_t i = 0; i < m_LineInfo.size(); ++i) {
        const LineInfo& info = m_LineInfo[i];
        if (info.kind == LineKind::Section)
            current = &info.name;
        else if (info.kind == LineKind::Setting && current && *current == title && info.name == key)
            found = i; // the last one holds the value in force
    }
    return found;
}

void ConfigIni::AddSetting(const std::string& title, const std::string& key, std::string_view value)
{
    std::string line = key + m_strFlag + std::string(value);
    auto section = m_AllSetting.find(title);
    // A new section needs its header line before the setting, because the line searches take a
    // setting's section from the nearest header above it.
    if (section == m_AllSetting.end()) {
        m_AllSetting[title][key] = value;
        AddLine(m_OriginContent.size(), "[" + title + "]", "[" + title + "]", {LineKind::Section, title});
        AddLine(m_OriginContent.size(), line, line, {LineKind::Setting, key});
        return;
    }
    section->second[key] = value;
    AddLine(EndOfSection(title), line, line, {LineKind::Setting, key});
}

// The index must be that of a Setting line, since the separator is looked up without a check.
void ConfigIni::ReplaceValue(size_t index, std::string_view value)
{
    // The value is what follows the one separator, less the trimmed space around it;
    // the rest of the file's line (spacing, the key as written) stays.
    std::string& origin = m_OriginContent[index];
    // In "Speed = 10  " with "=" as separator, start is 7 and end 10; skipping the space moves
    // start to 8, and replacing two characters with 25 gives "Speed = 25  ".
    size_t start = origin.find(m_strFlag) + m_strFlag.size();
    // With an empty value the last character kept may belong to the separator; max keeps the
    // length from going below zero.
    size_t end = std::max(start, origin.find_last_not_of(kEndTrim) + 1);
    while (start < end && kStartTrim.find(origin[start]) != std::string_view::npos)
        ++start;
    origin.replace(start, end - start, value);
    m_AssistContent[index] = m_LineInfo[index].name + m_strFlag + std::string(value);
}

// A missing key is added with the default, both to the map and to the lines, so a read can change
// state. Nothing is written to disk here, but the next setter call saves it too. FindString looks
// up without adding.
std::string ConfigIni::GetString(std::string_view strSection, std::string_view strKey, std::string_view strDefault)
{
    std::string title = Normalise(strSection);
    std::string key = Normalise(strKey);
    if (auto section = m_AllSetting.find(title); section != m_AllSetting.end())
        if (auto value = section->second.find(key); value != section->second.end())
            return value->second;
    AddSetting(title, key, strDefault);
    return std::string(strDefault);
}

std::optional<std::string> ConfigIni::FindString(std::string_view strSection, std::string_view strKey) const
{
    if (auto section = m_AllSetting.find(Normalise(strSection)); section != m_AllSetting.end())
        if (auto value = section->second.find(Normalise(strKey)); value != section->second.end())
            return value->second;
    return std::nullopt;
}

int ConfigIni::GetInt(std::string_view strSection, std::string_view strKey, int nDefault)
{
    std::string text = GetString(strSection, strKey, std::to_string(nDefault));
    std::string_view digits = Trim(text, kNumberSpace, kNumberSpace);
    // from_chars takes a minus but no plus, so one plus is dropped first. "+-5" keeps its plus and
    // is therefore refused.
    if (digits.starts_with('+') && digits.size() > 1 && digits[1] != '-')
        digits.remove_prefix(1);
    int value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole text must be a number that fits an int: "12a", an empty value and an overflow all
    // give the default, and the stored text stays as it was.
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size()) {
        Log::Error("TryParse nDefault fail");
        return nDefault;
    }
    return value;
}

bool ConfigIni::GetBool(std::string_view strSection, std::string_view strKey, bool nDefault)
{
    std::string text = GetString(strSection, strKey, nDefault ? "True" : "False");
    std::string_view word = Trim(text, kNumberSpace, kNumberSpace);
    if (EqualsIgnoreCase(word, "true"))
        return true;
    if (EqualsIgnoreCase(word, "false"))
        return false;
    // Only the two words count, in either case; "1" or "yes" is logged and gives the default.
    Log::Error("TryParse bool nDefault fail");
    return nDefault;
}

bool ConfigIni::SetString(std::string_view strSection, std::string_view strKey, std::string_view strNewValue)
{
    std::string title = Normalise(strSection);
    std::string key = Normalise(strKey);
    auto section = m_AllSetting.find(title);
    if (section != m_AllSetting.end() && section->second.contains(key)) {
        // The map and the line are changed together; otherwise lookups and the saved file would
        // disagree.
        section->second[key] = strNewValue;
        if (auto index = FindSetting(title, key))
            ReplaceValue(*index, strNewValue);
    } else {
        AddSetting(title, key, strNewValue);
    }
    RebuildIni();
    return true;
}

bool ConfigIni::SetInt(std::string_view strSection, std::string_view strKey, int nValue)
{
    return SetString(strSection, strKey, std::to_string(nValue));
}

bool ConfigIni::SetBool(std::string_view strSection, std::string_view strKey, bool bValue)
{
    return SetString(strSection, strKey, bValue ? "True" : "False");
}

void ConfigIni::RebuildIni() const
{
    std::error_code ec;
    // Only an existing file is rewritten, never created. Passing ec makes a failed check return
    // false instead of throwing.
    if (!std::filesystem::is_regular_file(m_strIniPath, ec)) {
        Log::Error("ini file is not exist {}", m_strIniPath);
        return;
    }
    std::string text(m_bByteOrderMark ? kByteOrderMark : std::string_view{});
    for (size_t i = 0; i < m_OriginContent.size(); ++i) {
        // Lines are joined with "\n" whatever break they had before, and none follows the last
        // line.
        if (i > 0)
            text += '\n';
        // An undeciphered line still holds its enciphered text, so enciphering it again would
        // change it.
        bool encipher = m_bConvert && m_LineInfo[i].kind != LineKind::Undeciphered;
        text += encipher ? Common::CryptConvert::Encrypt(m_OriginContent[i]) : m_OriginContent[i];
    }
    // Binary mode stops the platform from turning "\n" into another line break.
    std::ofstream out(m_strIniPath, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so the test below also catches errors that appear only at that
    // point.
    out.close();
    if (!out)
        Log::Error("ini file is not exist {}", m_strIniPath);
}

} // namespace Kestrola::Vexo::Data
