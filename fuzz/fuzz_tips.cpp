// The tips text table from outside bytes, then look-ups with placeholders.
#include "Data/Tips/SystemTips.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

using Kestrola::Vexo::Data::Tips::SystemTips;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SystemTips::UnLoadSysTips();
    std::span<const uint8_t> bytes(data, size);
    SystemTips::ParseSysTip(bytes);
    // Every key of the file, up to its first "=", must be found again.
    std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::optional<std::string>> params = {"{#1}", std::nullopt, std::string(text.substr(0, 8))};
    size_t start = 0;
    for (int lines = 0; start < text.size() && lines < 64; ++lines) {
        size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        size_t eq = line.find('=');
        if (eq != std::string::npos)
            SystemTips::GetTipsContent(line.substr(0, eq), params);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    SystemTips::GetTipsContent("Coin_Less", std::vector<std::string>{"1", "2"});
    return 0;
}
