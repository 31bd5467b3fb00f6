#pragma once
#include "Data/Authoring/UiPackageSource.h"
#include "Support/SourceTree.h"
#include "Toolkit/Packages.h"

#include <string>

namespace Kestrola::Vexo::Testing {

// The project's own UI package as the game reads it: data/ui/<name>.json, or the fragments
// of data/ui/<name>/ merged as the data tool packs them. Empty when it cannot be read.
inline std::string ProjectPackageJson(const std::string& name)
{
    Data::Authoring::Diagnostics diag;
    for (const auto& source : Data::Authoring::FindUiPackages(SourceTreePath("data/ui"), diag))
        if (source.name == name)
            return Data::Authoring::MergeUiPackage(source, diag).value_or("");
    return {};
}

// Registers that package with the toolkit; image files are looked up in its folder.
inline Toolkit::PackagePtr AddProjectPackage(const std::string& name)
{
    return Toolkit::Packages::AddFromJson(ProjectPackageJson(name), "data/ui/" + name,
                                          SourceTreePath("data/ui/" + name) + "/");
}

} // namespace Kestrola::Vexo::Testing
