/*
 * Fetches a table file through the text loader, directly or as a task, and both ways end in
 * ParseLoaded, which hands the bytes to the derived manager's Load(fs).
 */
#include "Data/StaticDataMgrBase.h"

#include "Engine/Log.h"
#include "Loader/TextLoader.h"

namespace Kestrola::Vexo::Data {

using Loader::TextLoader;

void StaticDataMgrBase::Load(const std::string& fileName)
{
    TextLoader::Instance().LoadText(fileName, m_Extension);
    ParseLoaded(fileName);
}

Engine::Task StaticDataMgrBase::LoadSync(std::string fileName)
{
    co_await TextLoader::Instance().LoadTextSymc(fileName, m_Extension);
    ParseLoaded(fileName);
}

void StaticDataMgrBase::LoadBytes(std::span<const uint8_t> bytes)
{
    Vexo::Common::FileStreamEx fs;
    if (fs.Open(bytes))
        Load(fs);
    fs.Close();
}

void StaticDataMgrBase::Destroy()
{
    // The records go first, as their lists lie in the arena.
    Clear();
    m_Arena.Release();
}

void StaticDataMgrBase::ParseLoaded(const std::string& fileName)
{
    auto& loader = TextLoader::Instance();
    // An empty table file is as good as none: no table holds zero bytes.
    const auto* bytes = loader.GetBuffer(fileName);
    if (bytes && !bytes->empty())
        LoadBytes(*bytes);
    else
        Engine::Log::Error("Load file failed.{}", fileName);
    // Waits until parsing is over, since bytes points into the loader's buffer.
    loader.UnloadText(fileName);
}

} // namespace Kestrola::Vexo::Data
