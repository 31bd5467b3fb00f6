#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Kestrola::Vexo::Common {

// Line cipher of the settings file: two-key TripleDES (ECB, PKCS7) under the build's key,
// carried as standard Base64 with padding.
class CryptConvert {
public:
    static std::string Encrypt(std::string_view strContent);
    // None when the text is not Base64 of a whole cipher text under the key.
    static std::optional<std::string> Decrypt(std::string_view strContent);
};

} // namespace Kestrola::Vexo::Common
