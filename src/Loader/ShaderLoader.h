#pragma once
#include "Loader/KindLoader.h"

#include <vector>

namespace Kestrola::Vexo::Loader {

// The one shader pack "shaders_all", loaded resident at start.
class ShaderLoader : public KindLoader {
public:
    static constexpr const char* m_ShaderName = "shaders_all";

    static ShaderLoader& Instance();
    ShaderLoader() : KindLoader("ShaderLoader", AssetBundleType::Shader) {}

    void InitShaderLoader(std::string strBundlePath) { Init(std::move(strBundlePath)); }
    // Loads the pack resident, waits for it, then prepares its shaders for drawing.
    Engine::Task LoadAllShaderSync();
    std::shared_ptr<const AssetObject> GetShader(const std::string& shaderName);
    // The shaders prepared for drawing, by name.
    const std::vector<std::shared_ptr<const AssetObject>>& PreparedShaders() const { return m_PreparedShaders; }

private:
    std::vector<std::shared_ptr<const AssetObject>> m_PreparedShaders;
};

} // namespace Kestrola::Vexo::Loader
