#pragma once
#include "Toolkit/Object.h"
#include "Toolkit/PackageDef.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrola::Vexo::Toolkit {

// One UI package as read from its file: components and images by item name, and the
// items each branch (language) replaces. Look-ups take the current branch's item first.
class Package {
public:
    Package(std::string name, std::vector<ComponentDef> components, std::vector<ImageDef> images,
            std::map<std::string, BranchDef> branches);

    const std::string& Name() const { return m_Name; }
    const ComponentDef* FindComponent(std::string_view item) const;
    ImageDefPtr FindImage(std::string_view item) const;
    bool HasItem(std::string_view item) const { return FindComponent(item) || FindImage(item); }
    // Item names in file order, components first.
    std::vector<std::string> ItemNames() const;
    std::string ItemUrl(std::string_view item) const;

    // A component of that name made anew, or an image object; null (logged) when absent.
    ObjectPtr CreateObject(std::string_view item) const;

private:
    struct Items {
        std::vector<ComponentDef> components;
        std::vector<ImageDefPtr> images;
    };
    static Items MakeItems(const std::string& keyPrefix, std::vector<ComponentDef> components,
                           std::vector<ImageDef> images);
    const Items* CurrentBranch() const;

    std::string m_Name;
    Items m_Items;
    std::map<std::string, Items> m_Branches;
};

using PackagePtr = std::shared_ptr<Package>;

} // namespace Kestrola::Vexo::Toolkit
