#pragma once
#include "Engine/Task.h"
#include "Loader/ResourceFile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Kestrola::Vexo::Loader {

// One resource file (a table, a text) read whole into memory, counted by its loads.
class TxtAssetPack {
public:
    void InitAssetPack(std::string strFilePath) { m_strFilePath = std::move(strFilePath); }
    void LoadAssetPack();
    Engine::Task LoadAssetPackSync();
    void UnLoadAssetPack();

    const std::optional<Engine::FileBytes>& DataBytes() const { return m_dataBytes; }
    int RefCount() const { return m_nRefCount; }
    const std::string& FilePath() const { return m_strFilePath; }

private:
    void ReadFile();

    std::optional<Engine::FileBytes> m_dataBytes;
    int m_nRefCount = 0;
    std::string m_strFilePath;
};

} // namespace Kestrola::Vexo::Loader
