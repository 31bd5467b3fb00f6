#include "Loader/TxtAssetPack.h"

#include "Engine/Log.h"

#include <fstream>
#include <iterator>

namespace Kestrola::Vexo::Loader {

namespace {
constexpr std::string_view kFileScheme = "file://";
}

std::optional<std::vector<uint8_t>> ReadLocalFile(const std::string& path)
{
    std::string local = path.starts_with(kFileScheme) ? path.substr(kFileScheme.size()) : path;
    std::ifstream in(local, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return std::nullopt;
    return bytes;
}

void TxtAssetPack::ReadFile()
{
    if (m_strFilePath.find(kFileScheme) == std::string::npos)
        m_strFilePath = std::string(kFileScheme) + m_strFilePath;
    auto bytes = ReadLocalFile(m_strFilePath);
    if (bytes)
        m_dataBytes = std::move(bytes);
    else
        Engine::Log::Error("TxtAssetPack LoadAssetPack, File not exists : {}", m_strFilePath);
    ++m_nRefCount; // a failed read counts too, so its unload stays balanced
}

void TxtAssetPack::LoadAssetPack()
{
    if (m_nRefCount > 0) {
        ++m_nRefCount;
        return;
    }
    ReadFile();
}

Engine::Task TxtAssetPack::LoadAssetPackSync()
{
    if (m_nRefCount > 0) {
        ++m_nRefCount;
        co_return;
    }
    // The local read is immediate; the request still costs its frame, as on the platform.
    co_yield {};
    ReadFile();
}

void TxtAssetPack::UnLoadAssetPack()
{
    --m_nRefCount;
    if (m_nRefCount <= 0)
        m_dataBytes.reset();
}

} // namespace Kestrola::Vexo::Loader
