#include "Loader/TxtAssetPack.h"

#include "Engine/Log.h"

namespace Kestrola::Vexo::Loader {

namespace {
constexpr std::string_view kFileScheme = "file://";
}

void TxtAssetPack::ReadFile()
{
    if (m_strFilePath.find(kFileScheme) == std::string::npos)
        m_strFilePath = std::string(kFileScheme) + m_strFilePath;
    Engine::FileReadError error;
    auto bytes = ReadLocalFile<Engine::FileBytes>(m_strFilePath, &error);
    if (bytes)
        m_dataBytes = std::move(bytes);
    else if (error.missing)
        Engine::Log::Error("TxtAssetPack LoadAssetPack, File not exists : {}", m_strFilePath);
    else
        Engine::Log::Error("TxtAssetPack LoadAssetPack, File cannot be read ({}) : {}", error.reason, m_strFilePath);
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
