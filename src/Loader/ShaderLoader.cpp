/*
 * Loads the single shader pack and serves shaders from it by name. LoadAllShaderSync waits for the
 * load, then keeps a share of every object in the pack. GetShader does not use that list; it asks
 * the pack itself.
 */
#include "Loader/ShaderLoader.h"

#include "Engine/Log.h"

namespace Kestrola::Vexo::Loader {

namespace Log = Engine::Log;

ShaderLoader& ShaderLoader::Instance()
{
    static ShaderLoader instance;
    return instance;
}

Engine::Task ShaderLoader::LoadAllShaderSync()
{
    co_await LoadSync(m_ShaderName, true);
    // The awaited load returns no result, so a missing pack shows up here as null.
    const auto* shaders = m_Loader.GetAllAsset(m_ShaderName);
    if (!shaders) {
        Log::Error("ShaderLoader load shader error, no assetpack{}", m_ShaderName);
        co_return;
    }
    // Our renderer compiles nothing ahead; preparing keeps every shader taken out and at hand.
    m_PreparedShaders.clear();
    // The map is ordered by name, and so is the prepared list.
    for (const auto& [name, shader] : *shaders)
        m_PreparedShaders.push_back(shader);
}

std::shared_ptr<const AssetObject> ShaderLoader::GetShader(const std::string& shaderName)
{
    AssetPack* pack = m_Loader.GetAssetPack(m_ShaderName);
    if (!pack) {
        Log::Error("ShaderLoader GetShader, AssetBundle can not be null. key : {}", m_ShaderName);
        return nullptr;
    }
    auto shader = pack->GetAsset(shaderName);
    if (!shader)
        Log::Error("ShaderLoader GetShader, obj can not be null. key : {}", shaderName);
    return shader;
}

} // namespace Kestrola::Vexo::Loader
