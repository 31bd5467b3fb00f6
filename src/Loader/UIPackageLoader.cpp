#include "Loader/UIPackageLoader.h"

#include "Common/GameFunc.h"
#include "Loader/AssetBundleDir.h"
#include "Toolkit/Packages.h"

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

Toolkit::PackagePtr UIPackageLoader::GetUIAB(const std::string& pkeName)
{
    AssetPack* pack = m_Loader.GetAssetPack(pkeName);
    if (!pack)
        return nullptr;
    auto file = pack->GetMainAsset();
    if (!file)
        return nullptr;
    const auto& bytes = file->Bytes();
    // Image files the package names lie beside the packs.
    return Toolkit::Packages::AddFromJson(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                                          m_Loader.AssetDir() + pack->FullName(), m_Loader.AssetDir());
}

void UIPackageLoader::UnloadUIPackage(const std::string& pkgName, const AssetLoader::AssetCallback& callBack)
{
    Unload(pkgName, callBack);
    Toolkit::Packages::Remove(pkgName); // nothing happens when the toolkit has none
}

} // namespace Kestrola::Vexo::Loader
