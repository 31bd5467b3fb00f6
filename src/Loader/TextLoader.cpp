#include "Loader/TextLoader.h"

#include "Engine/Log.h"

namespace Kestrola::Vexo::Loader {

TextLoader& TextLoader::Instance()
{
    static TextLoader instance;
    return instance;
}

TxtAssetPack& TextLoader::Register(const std::string& txtName, const std::string& strAssetExtension)
{
    TxtAssetPack& pack = m_dicTxtAssetPack[txtName];
    // A file not loaded now is read from the folder set last: a stepwise load stopped before
    // its read leaves its name registered, and the folder may have changed since.
    if (pack.RefCount() == 0)
        pack.InitAssetPack(m_strBundlePath + txtName + "." + strAssetExtension);
    return pack;
}

void TextLoader::LoadText(const std::string& txtName, const std::string& strAssetExtension)
{
    Register(txtName, strAssetExtension).LoadAssetPack();
}

Engine::Task TextLoader::LoadTextSymc(std::string txtName, std::string strAssetExtension)
{
    co_await Register(txtName, strAssetExtension).LoadAssetPackSync();
}

const Engine::FileBytes* TextLoader::GetBuffer(const std::string& txtName) const
{
    auto it = m_dicTxtAssetPack.find(txtName);
    if (it == m_dicTxtAssetPack.end() || !it->second.DataBytes())
        return nullptr;
    return &*it->second.DataBytes();
}

void TextLoader::UnloadText(const std::string& txtName)
{
    auto it = m_dicTxtAssetPack.find(txtName);
    if (it == m_dicTxtAssetPack.end()) {
        Engine::Log::Error("TextLoader UnloadText, m_dicTxtAssetPack not ContainsKey ： {}", txtName);
        return;
    }
    it->second.UnLoadAssetPack();
    if (it->second.RefCount() == 0)
        m_dicTxtAssetPack.erase(it);
}

} // namespace Kestrola::Vexo::Loader
