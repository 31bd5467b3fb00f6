/*
 * Holds one package's components and images as a base set plus one set for each branch, and makes
 * objects from them. Look-ups read the current branch from Packages on every call and try its set
 * before the base, so changing the branch affects later look-ups but not objects already made.
 */
#include "Toolkit/Package.h"

#include "Engine/Log.h"
#include "Toolkit/ObjectFactory.h"
#include "Toolkit/Packages.h"

namespace Kestrola::Vexo::Toolkit {

Package::Package(std::string name, std::vector<ComponentDef> components, std::vector<ImageDef> images,
                 std::map<std::string, BranchDef> branches)
    : m_Name(std::move(name)), m_Items(MakeItems(m_Name + "/", std::move(components), std::move(images)))
{
    // A branch's images get keys of their own: "logo" in package Main is "Main/logo" in the base
    // set and "Main@de/logo" in a branch de, so the two never share a key.
    for (auto& [branch, def] : branches)
        m_Branches[branch] =
            MakeItems(m_Name + "@" + branch + "/", std::move(def.components), std::move(def.images));
}

Package::Items Package::MakeItems(const std::string& keyPrefix, std::vector<ComponentDef> components,
                                  std::vector<ImageDef> images)
{
    Items items;
    items.components = std::move(components);
    for (auto& image : images) {
        // The key has to be set here, as the image is const once it is shared.
        image.key = keyPrefix + image.name;
        items.images.push_back(std::make_shared<const ImageDef>(std::move(image)));
    }
    return items;
}

const Package::Items* Package::CurrentBranch() const
{
    const std::string& branch = Packages::Branch();
    if (branch.empty())
        return nullptr;
    // A package without the current branch is normal and simply uses its base set.
    auto it = m_Branches.find(branch);
    return it == m_Branches.end() ? nullptr : &it->second;
}

const ComponentDef* Package::FindComponent(std::string_view item) const
{
    for (const Items* items : {CurrentBranch(), &m_Items}) {
        if (!items)
            continue;
        for (const auto& c : items->components)
            if (c.name == item)
                return &c;
    }
    return nullptr;
}

ImageDefPtr Package::FindImage(std::string_view item) const
{
    for (const Items* items : {CurrentBranch(), &m_Items}) {
        if (!items)
            continue;
        for (const auto& i : items->images)
            if (i->name == item)
                return i;
    }
    return nullptr;
}

std::vector<std::string> Package::ItemNames() const
{
    // Lists the base set alone, components first; an item that exists only in a branch is not
    // named.
    std::vector<std::string> names;
    for (const auto& c : m_Items.components)
        names.push_back(c.name);
    for (const auto& i : m_Items.images)
        names.push_back(i->name);
    return names;
}

std::string Package::ItemUrl(std::string_view item) const
{
    // The url carries no branch and the item is not checked, so what it leads to is decided at
    // look-up.
    return "ui://" + m_Name + "/" + std::string(item);
}

ObjectPtr Package::CreateObject(std::string_view item) const
{
    // Components are searched in both sets before any image, so a base component wins over a
    // branch image of the same name.
    if (const ComponentDef* def = FindComponent(item))
        return ObjectFactory::MakeComponent(*this, *def);
    if (auto image = FindImage(item))
        return ObjectFactory::MakeImage(*this, image);
    Engine::Log::Warning("UI package {} has no item {}", m_Name, item);
    return nullptr;
}

} // namespace Kestrola::Vexo::Toolkit
