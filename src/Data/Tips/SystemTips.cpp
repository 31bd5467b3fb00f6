/*
 * Fills one static map of key to text from a tips file and answers lookups from it. Both loads
 * fetch the file through the text loader, then share one step that parses the buffer and unloads
 * it. Lookups copy text out of the map, so before a load, or after a clear, they hand back the key
 * itself. Parsing adds to the map and does not empty it first.
 */
#include "Data/Tips/SystemTips.h"

#include "Common/FileStreamEx.h"
#include "Common/GameValue.h"
#include "Data/Placeholders.h"
#include "Engine/Log.h"
#include "Loader/TextLoader.h"

#include <string_view>

namespace Kestrola::Vexo::Data::Tips {

namespace {

constexpr const char* kExtension = "txt";
constexpr std::string_view kLineBreakMarker = "{#n}";
constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Spaces, carriage returns, line feeds and tabs at the end; tabs only at the start.
std::string_view Trim(std::string_view s)
{
    size_t end = s.find_last_not_of(" \r\n\t");
    s = end == std::string_view::npos ? std::string_view() : s.substr(0, end + 1);
    size_t start = s.find_first_not_of('\t');
    return start == std::string_view::npos ? std::string_view() : s.substr(start);
}

std::string WithLineBreaks(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t at = 0;;) {
        size_t next = text.find(kLineBreakMarker, at);
        // For the last piece next is npos, and substr cuts the oversized count to what is left.
        // "a{#n}b" gives a, a line feed, then b.
        out.append(text.substr(at, next - at));
        if (next == std::string_view::npos)
            return out;
        out += '\n';
        at = next + kLineBreakMarker.size();
    }
}

} // namespace

std::map<std::string, std::string> SystemTips::s_SysTipDic;

void SystemTips::LoadTips()
{
    Loader::TextLoader::Instance().LoadText(Common::GameValue::STATIC_DATA_SYSTEM_TIPS, kExtension);
    ParseLoaded();
}

Engine::Task SystemTips::LoadTipsSync()
{
    co_await Loader::TextLoader::Instance().LoadTextSymc(Common::GameValue::STATIC_DATA_SYSTEM_TIPS, kExtension);
    ParseLoaded();
}

void SystemTips::ParseLoaded()
{
    auto& loader = Loader::TextLoader::Instance();
    const auto* bytes = loader.GetBuffer(Common::GameValue::STATIC_DATA_SYSTEM_TIPS);
    if (bytes && !bytes->empty())
        ParseSysTip(*bytes);
    else
        Engine::Log::Error("SystemTips file load failed, file buffer can not be null.");
    // Runs on failure too, and only after the parse, which reads the loader's buffer; the map
    // holds its own strings.
    loader.UnloadText(Common::GameValue::STATIC_DATA_SYSTEM_TIPS);
}

void SystemTips::ParseSysTip(std::span<const uint8_t> stream)
{
    std::string text = Common::DecodeUtf8(stream);
    std::string_view rest = text;
    if (rest.starts_with(kBom)) // a text reader skips the byte-order mark
        rest.remove_prefix(kBom.size());
    while (!rest.empty()) {
        // Lines end at "\n", "\r\n" or a lone "\r", as a text reader splits them.
        size_t end = rest.find_first_of("\r\n");
        std::string_view line = Trim(rest.substr(0, end));
        if (end == std::string_view::npos)
            rest = {};
        else
            rest.remove_prefix(end + (rest.substr(end, 2) == "\r\n" ? 2 : 1));
        // Only the first "=" splits, so "a=b=c" gives key "a" and text "b=c".
        size_t eq = line.find('=');
        if (line.empty() || eq == std::string_view::npos)
            continue;
        std::string key(Trim(line.substr(0, eq)));
        // "a = b" gives key "a" and text " b", since Trim keeps leading spaces.
        s_SysTipDic.try_emplace(std::move(key), WithLineBreaks(Trim(line.substr(eq + 1))));
    }
}

std::string SystemTips::GetTipsContent(const std::string& id)
{
    auto it = s_SysTipDic.find(id);
    return it == s_SysTipDic.end() ? id : it->second;
}

std::string SystemTips::GetTipsContent(const std::string& id, std::span<const std::optional<std::string>> arParam)
{
    return FillPlaceholders(GetTipsContent(id), arParam);
}

std::string SystemTips::GetTipsContent(const std::string& id, const std::vector<std::string>& arParam)
{
    // Wraps each string as a present value, so the call below picks the span overload and does not
    // call itself.
    std::vector<std::optional<std::string>> params(arParam.begin(), arParam.end());
    return GetTipsContent(id, params);
}

} // namespace Kestrola::Vexo::Data::Tips
