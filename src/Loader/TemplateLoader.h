/*
 * Narrows KindLoader to template packs: the methods mostly forward to the base, which does the
 * loading and unloading. InitTemplateLoader hands over the folder, so it comes before the first
 * load.
 */
#pragma once
#include "Loader/KindLoader.h"

namespace Kestrola::Vexo::Loader {

// Object template packs ("template") from the resource root's "Templates/".
class TemplateLoader : public KindLoader {
public:
    static TemplateLoader& Instance();
    TemplateLoader() : KindLoader("TemplateLoader", AssetBundleType::Template) {}

    void InitTemplateLoader();
    Engine::Task LoadTemplateSync(std::string name) { return LoadSync(std::move(name), false); }
    void LoadTemplateAsync(const std::string& name, const AssetLoader::AssetCallback& callBack)
    {
        LoadAsync(name, callBack);
    }
    // The pack's main object: the template.
    std::shared_ptr<const AssetObject> GetTemplate(const std::string& name) { return m_Loader.GetMainAsset(name); }
    // Passes an empty callback to the same Unload as the overload below, for callers that need no
    // notice.
    bool UnloadTemplate(const std::string& name) { return Unload(name, {}); }
    bool UnloadTemplate(const std::string& name, const AssetLoader::AssetCallback& callBack)
    {
        return Unload(name, callBack);
    }
};

} // namespace Kestrola::Vexo::Loader
