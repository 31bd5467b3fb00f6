// The settings reader with and without deciphering, its lookups and a write-back.
// Input: [flags] [file bytes]. Flag 1: case-sensitive; flag 2: encipher each line of the
// file before writing it, so the deciphered path sees the fuzzed text.
#include "Common/CryptConvert.h"
#include "Common/FileStreamEx.h"
#include "Data/ConfigIni.h"
#include "Engine/Log.h"
#include "Loader/TextLoader.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

using namespace Kestrola::Vexo;

namespace {

std::string s_Dir;

void Check(bool ok)
{
    if (!ok)
        __builtin_trap();
}

void WriteFile(const std::string& bytes)
{
    std::ofstream out(s_Dir + "setting.txt", std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string EncipherLines(const std::string& text)
{
    std::string out;
    size_t start = 0;
    for (;;) {
        size_t end = text.find('\n', start);
        out += Common::CryptConvert::Encrypt(text.substr(start, end - start));
        if (end == std::string::npos)
            return out;
        out += '\n';
        start = end + 1;
    }
}

// A written file drops blank lines at its very end (no line break follows the last line).
std::vector<std::string> WithoutTrailingBlanks(std::vector<std::string> lines)
{
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    std::string folder = (std::filesystem::temp_directory_path() / "vexo-fuzz-ini-XXXXXX").string();
    if (!mkdtemp(folder.data()))
        std::abort();
    s_Dir = folder + "/";
    std::atexit([] { std::filesystem::remove_all(s_Dir); });
    Loader::TextLoader::Instance().InitTextLoader(s_Dir);
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Error); // makes the logger, then mute it
    spdlog::get("vexo")->set_level(spdlog::level::off);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    bool caseSensitive = data[0] & 1;
    bool encipher = data[0] & 2;
    std::string body(reinterpret_cast<const char*>(data + 1), size - 1);
    // A section name from the input, as the reader will see it again (valid UTF-8).
    auto head = std::span<const uint8_t>(data + 1, size - 1).first(std::min({body.find_first_of("\r\n"), body.size(), size_t{8}}));
    std::string section = Common::DecodeUtf8(head);

    for (bool convert : {false, true}) {
        WriteFile(convert && encipher ? EncipherLines(body) : body);
        Data::ConfigIni ini;
        ini.LoadIni("setting", caseSensitive, convert);
        Check(ini.OriginContent().size() == ini.AssistContent().size());
        Check(ini.IniPath() == s_Dir + "setting.txt");

        std::string language = ini.GetString("Language", "LanguageType", "0");
        int channel = ini.GetInt("Channel", "ChannelId", 1);
        bool flag = ini.GetBool(section, "Flag", false);
        Check(ini.GetString("Language", "LanguageType", "other") == language);
        Check(ini.OriginContent().size() == ini.AssistContent().size());

        Check(ini.SetString("Language", "LanguageType", "7"));
        Check(ini.SetInt(section, "Count", 3));

        // What was written reads back the same.
        Data::ConfigIni again;
        again.LoadIni("setting", caseSensitive, convert);
        Check(again.GetString("Language", "LanguageType", "x") == "7");
        Check(again.GetInt(section, "Count", 0) == 3);
        Check(again.GetInt("Channel", "ChannelId", 1) == channel);
        Check(again.GetBool(section, "Flag", false) == flag);
        Check(WithoutTrailingBlanks(again.OriginContent()) == WithoutTrailingBlanks(ini.OriginContent()));
    }
    return 0;
}
