/*
 * Turns a line of text into Base64 cipher text and back. Encrypt runs the bytes through OpenSSL
 * and then encodes them; Decrypt decodes first, checks the length, and runs the same cipher
 * routine in the other direction. Failures inside travel as nullopt: Encrypt logs them and returns
 * an empty string, while Decrypt passes them to its caller without logging.
 */
#include "Common/CryptConvert.h"

#include "Common/FileStreamEx.h"
#include "Engine/Log.h"

#include <openssl/evp.h>

#include <memory>
#include <vector>

#ifndef VEXO_CRYPT_KEY
#error "VEXO_CRYPT_KEY must be set by the build (16 ASCII characters)"
#endif

namespace Kestrola::Vexo::Common {

namespace {

// OpenSSL reads the key as 16 raw bytes through a bare pointer, with no length passed, so the
// assertion below is what guards that read.
constexpr std::string_view s_Key = VEXO_CRYPT_KEY;
static_assert(s_Key.size() == 16, "VEXO_CRYPT_KEY must be 16 characters: a two-key TripleDES key");

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::string ToBase64(const std::vector<unsigned char>& bytes)
{
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        size_t n = std::min<size_t>(3, bytes.size() - i);
        uint32_t v = static_cast<uint32_t>(bytes[i]) << 16;
        if (n > 1)
            v |= static_cast<uint32_t>(bytes[i + 1]) << 8;
        if (n > 2)
            v |= bytes[i + 2];
        // n input bytes fill n + 1 characters and the rest is padding: the single byte 0x4D gives
        // indexes 19 and 16, so "TQ==".
        for (size_t k = 0; k < 4; ++k)
            out += k <= n ? kAlphabet[(v >> (18 - 6 * k)) & 0x3F] : '=';
    }
    return out;
}

// Strict decoding: whitespace is skipped as the platform's decoder does; anything else
// outside the alphabet, a length that is not a multiple of 4 or misplaced padding fails.
std::optional<std::vector<unsigned char>> FromBase64(std::string_view text)
{
    std::string clean;
    clean.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            clean += c;
    if (clean.size() % 4 != 0)
        return std::nullopt;
    // At most two "=" are counted as padding; a third, or one elsewhere in the text, reaches the
    // alphabet lookup below and fails there.
    size_t padding = 0;
    while (padding < 2 && padding < clean.size() && clean[clean.size() - 1 - padding] == '=')
        ++padding;
    std::vector<unsigned char> out;
    out.reserve(clean.size() / 4 * 3);
    uint32_t acc = 0;
    for (size_t i = 0; i < clean.size() - padding; ++i) {
        size_t value = kAlphabet.find(clean[i]);
        if (value == std::string_view::npos)
            return std::nullopt;
        // Four characters gather 24 bits, which are then emitted as three bytes, high byte first.
        acc = (acc << 6) | static_cast<uint32_t>(value);
        if (i % 4 == 3) {
            out.push_back(static_cast<unsigned char>(acc >> 16));
            out.push_back(static_cast<unsigned char>(acc >> 8));
            out.push_back(static_cast<unsigned char>(acc));
            acc = 0;
        }
    }
    // A padded last group leaves spare low bits that are shifted away: "TQ==" holds 12 bits, 1232,
    // and 1232 >> 4 is 0x4D again. With one "=", 18 bits give two bytes and two bits are dropped.
    if (padding == 2) {
        out.push_back(static_cast<unsigned char>(acc >> 4));
    } else if (padding == 1) {
        out.push_back(static_cast<unsigned char>(acc >> 10));
        out.push_back(static_cast<unsigned char>(acc >> 2));
    }
    return out;
}

// Serves both directions, with OpenSSL's default PKCS7 padding. ECB takes no initialisation
// vector, hence the null argument.
std::optional<std::vector<unsigned char>> RunCipher(const unsigned char* data, size_t size, bool encrypt)
{
    CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx)
        return std::nullopt;
    auto key = reinterpret_cast<const unsigned char*>(s_Key.data());
    if (EVP_CipherInit_ex(ctx.get(), EVP_des_ede_ecb(), nullptr, key, nullptr, encrypt ? 1 : 0) != 1)
        return std::nullopt;
    // Encryption pads by 1 to 8 bytes, so one extra block is enough room; the vector is cut to the
    // real length afterwards.
    std::vector<unsigned char> out(size + 8);
    int written = 0;
    int tail = 0;
    // When decrypting, the final call checks the padding, so damaged text or a different key
    // usually fails here.
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, data, static_cast<int>(size)) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), out.data() + written, &tail) != 1)
        return std::nullopt;
    out.resize(static_cast<size_t>(written + tail));
    return out;
}

} // namespace

std::string CryptConvert::Encrypt(std::string_view strContent)
{
    auto cipher = RunCipher(reinterpret_cast<const unsigned char*>(strContent.data()), strContent.size(), true);
    // Even empty content encrypts to one full block, so an empty result can only mean failure.
    if (!cipher) {
        Engine::Log::Error("CryptConvert Encrypt failed");
        return {};
    }
    return ToBase64(*cipher);
}

std::optional<std::string> CryptConvert::Decrypt(std::string_view strContent)
{
    auto cipher = FromBase64(strContent);
    // PKCS7 always leaves at least one whole block, so empty or partial input is not cipher text.
    if (!cipher || cipher->empty() || cipher->size() % 8 != 0)
        return std::nullopt;
    auto plain = RunCipher(cipher->data(), cipher->size(), false);
    if (!plain)
        return std::nullopt;
    return DecodeUtf8(*plain);
}

} // namespace Kestrola::Vexo::Common
