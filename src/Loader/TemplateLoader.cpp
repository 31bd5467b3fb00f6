/*
 * Gives the process its single template loader, built on first use, and points it at the template
 * folder under the bundle resource path.
 */
#include "Loader/TemplateLoader.h"

#include "Common/GameFunc.h"
#include "Loader/AssetBundleDir.h"

namespace Kestrola::Vexo::Loader {

TemplateLoader& TemplateLoader::Instance()
{
    static TemplateLoader instance;
    return instance;
}

void TemplateLoader::InitTemplateLoader()
{
    Init(Common::GameFunc::GetBundleResPath() + AssetBundleDir::BUNDLE_PATH_TEMPLATE);
}

} // namespace Kestrola::Vexo::Loader
