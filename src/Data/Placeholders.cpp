#include "Data/Placeholders.h"

namespace Kestrola::Vexo::Data {

std::string FillPlaceholders(std::string text, std::span<const std::optional<std::string>> params)
{
    for (size_t i = 0; i < params.size(); ++i) {
        if (!params[i])
            continue;
        const std::string marker = "{#" + std::to_string(i) + "}";
        const std::string& value = *params[i];
        // Search on after each inserted value, so a value holding a marker is left as it is.
        for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + value.size()))
            text.replace(at, marker.size(), value);
    }
    return text;
}

} // namespace Kestrola::Vexo::Data
