#include "Loader/UIPackageLoader.h"

#include "Common/GameFunc.h"
#include "Loader/AssetBundleDir.h"

namespace Kestrola::Vexo::Loader {

UIPackageLoader& UIPackageLoader::Instance()
{
    static UIPackageLoader instance;
    return instance;
}

void UIPackageLoader::InitUILoader()
{
    Init(Common::GameFunc::GetBundleResPath() + AssetBundleDir::BUNDLE_PATH_UI);
}

std::optional<UIPackageFile> UIPackageLoader::GetUIAB(const std::string& pkeName)
{
    AssetPack* pack = m_Loader.GetAssetPack(pkeName);
    if (!pack)
        return std::nullopt;
    auto file = pack->GetMainAsset();
    if (!file)
        return std::nullopt;
    const auto& bytes = file->Bytes();
    // Image files the package names come packed with it, named as the package names them;
    // a file not in the pack is looked for beside the packs.
    auto packed = [pack](const std::string& name) -> std::shared_ptr<const std::vector<uint8_t>> {
        auto object = pack->GetAsset(name);
        return object && object->IsLoaded() ? object->SharedBytes() : nullptr;
    };
    return UIPackageFile{std::string(bytes.begin(), bytes.end()), m_Loader.AssetDir() + pack->FullName(),
                         m_Loader.AssetDir(), std::move(packed)};
}

} // namespace Kestrola::Vexo::Loader
