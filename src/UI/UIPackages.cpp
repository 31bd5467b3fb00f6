/*
 * Turns a pack that the loader already holds into a toolkit package; on unload it releases the
 * loader's pack first and then removes the toolkit's entry of the same name.
 */
#include "UI/UIPackages.h"

#include "Loader/UIPackageLoader.h"
#include "Toolkit/Packages.h"

namespace Kestrola::Vexo::UI {

Toolkit::PackagePtr UIPackages::Register(const std::string& pkgName)
{
    auto file = Loader::UIPackageLoader::Instance().GetUIAB(pkgName);
    if (!file)
        return nullptr;
    return Toolkit::Packages::AddFromJson(file->text, file->source, file->folder, file->packed);
}

void UIPackages::Unload(const std::string& pkgName, const Loader::AssetLoader::AssetCallback& callBack)
{
    Loader::UIPackageLoader::Instance().UnloadUIPackage(pkgName, callBack);
    Toolkit::Packages::Remove(pkgName); // nothing happens when the toolkit has none
}

} // namespace Kestrola::Vexo::UI
