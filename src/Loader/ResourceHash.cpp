/*
 * Computes one SHA-256 over a folder's files and prints it as hex. The walk first gathers relative
 * paths, which are then sorted and fed to the digest one file at a time. A walk error or an
 * unreadable file ends the run without a hash.
 */
#include "Loader/ResourceHash.h"

#include "Loader/ResourceFile.h"

#include <openssl/evp.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

namespace Kestrola::Vexo::Loader {

namespace fs = std::filesystem;

namespace {

using DigestCtx = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

// Writes the number as 8 bytes, lowest first, whatever the machine's byte order: 258 becomes 2, 1
// and six zeros.
void AddNumber(EVP_MD_CTX* ctx, uint64_t v)
{
    std::array<uint8_t, 8> bytes{};
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>(v >> (8 * i));
    EVP_DigestUpdate(ctx, bytes.data(), bytes.size());
}

std::optional<ContentHash> Fail(std::string* error, std::string reason)
{
    if (error)
        *error = std::move(reason);
    return std::nullopt;
}

} // namespace

std::optional<ContentHash> ResourceContentHash(const std::string& folder, std::string* error)
{
    std::error_code ec;
    std::vector<std::string> files;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (it->is_regular_file(typeError))
            files.push_back(it->path().lexically_relative(folder).generic_string());
    }
    // A failed increment also ends the loop, so this check tells a broken walk from a finished
    // one.
    if (ec)
        return Fail(error, folder + ": " + ec.message());
    // Directory iteration has no specified order; without sorting, equal folders could hash
    // differently.
    std::sort(files.begin(), files.end());
    DigestCtx ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1)
        return Fail(error, "no SHA-256");
    for (const std::string& file : files) {
        Engine::FileReadError readError;
        auto bytes = ReadLocalFile((fs::path(folder) / file).string(), &readError);
        if (!bytes)
            return Fail(error, file + ": " + readError.reason);
        // The sizes mark where path and content end. Without them, path "ab" with content "c"
        // would feed the same bytes as "a" with "bc".
        AddNumber(ctx.get(), file.size());
        EVP_DigestUpdate(ctx.get(), file.data(), file.size());
        AddNumber(ctx.get(), bytes->size());
        EVP_DigestUpdate(ctx.get(), bytes->data(), bytes->size());
    }
    ContentHash hash{};
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(ctx.get(), hash.data(), &length) != 1 || length != hash.size())
        return Fail(error, "no SHA-256");
    return hash;
}

std::string HashText(const ContentHash& hash, size_t digits)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (uint8_t b : hash) {
        text += kHex[b >> 4];
        text += kHex[b & 0xf];
    }
    // The minimum stops resize from padding with null characters when more than 64 digits are
    // asked for.
    text.resize(std::min(digits, text.size()));
    return text;
}

} // namespace Kestrola::Vexo::Loader
