#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Kestrola::Vexo::Toolkit {

struct CodePoint {
    char32_t value;
    size_t offset; // byte offset of the sequence
    size_t length; // bytes
};

// Decodes UTF-8; a broken sequence becomes U+FFFD covering one byte.
std::vector<CodePoint> DecodeUtf8(std::string_view text);
// Wide East Asian characters: a line may break before or after any of them.
bool IsCjk(char32_t c);

} // namespace Kestrola::Vexo::Toolkit
