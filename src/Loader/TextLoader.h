#pragma once
#include "Engine/Task.h"
#include "Loader/TxtAssetPack.h"

#include <map>
#include <optional>
#include <span>
#include <string>

namespace Kestrola::Vexo::Loader {

// Reads whole files (tables, tips, settings) from one folder, counted per name.
class TextLoader {
public:
    static TextLoader& Instance();

    void InitTextLoader(std::string strBundlePath) { m_strBundlePath = std::move(strBundlePath); }

    void LoadText(const std::string& txtName, const std::string& strAssetExtension);
    Engine::Task LoadTextSymc(std::string txtName, std::string strAssetExtension);
    // The bytes, or none for an unregistered name or a failed read. Valid until unloaded.
    const Engine::FileBytes* GetBuffer(const std::string& txtName) const;
    void UnloadText(const std::string& txtName);

    std::string m_strBundlePath;

private:
    TxtAssetPack& Register(const std::string& txtName, const std::string& strAssetExtension);
    std::map<std::string, TxtAssetPack> m_dicTxtAssetPack;
};

} // namespace Kestrola::Vexo::Loader
