/*
 * Moves pooled objects between a free list and a list of those in use. GetSourceByName takes from
 * the first or makes a new object, RemoveSource gives back, and the toolkit objects are destroyed
 * only when the pool itself ends.
 */
#include "UI/UIManager.h"

#include "Engine/Log.h"

#include <algorithm>

namespace Kestrola::Vexo::UI {

UIManager::UIManager()
{
    if (m_Instance)
        Engine::Log::Warning("UIManager: a second pool replaces the first");
    m_Instance = this;
}

UIManager::~UIManager()
{
    // Objects still in use are destroyed as well, so holders must not use their pointers' contents
    // after the pool is gone.
    m_FreePlaneList.insert(m_FreePlaneList.end(), m_UsingList.begin(), m_UsingList.end());
    m_UsingList.clear();
    for (const auto& plane : m_FreePlaneList)
        plane->OnDestroy();
    m_FreePlaneList.clear();
    if (m_Instance == this)
        m_Instance = nullptr;
}

std::shared_ptr<UIPlaneInfo> UIManager::GetSourceByName(const std::string& strPackageName,
                                                        const std::string& strSourceName)
{
    // Objects are given back at the end of the list and searched from the front, so of several
    // matches the one free the longest is taken.
    auto it = std::find_if(m_FreePlaneList.begin(), m_FreePlaneList.end(), [&](const auto& plane) {
        return plane->PackageName() == strPackageName && plane->SourceName() == strSourceName;
    });
    std::shared_ptr<UIPlaneInfo> plane;
    if (it != m_FreePlaneList.end()) {
        // Copied out before the erase, which invalidates the iterator.
        plane = *it;
        m_FreePlaneList.erase(it);
        if (plane->ObjPlane())
            plane->ObjPlane()->SetVisible(false);
    } else {
        plane = std::make_shared<UIPlaneInfo>(strPackageName, strSourceName);
    }
    m_UsingList.push_back(plane);
    return plane;
}

void UIManager::RemoveSource(const std::shared_ptr<UIPlaneInfo>& plane)
{
    auto it = std::find(m_UsingList.begin(), m_UsingList.end(), plane);
    // Null, or an object given back twice, ends here. Otherwise it could stand in the free list
    // twice and go to two callers at once.
    if (it == m_UsingList.end()) {
        Engine::Log::Error("UIManage RemoveSource GObject is null,  {}",
                           plane && plane->ObjPlane() ? plane->ObjPlane()->Id() : 0u);
        return;
    }
    // The argument must be the caller's own pointer, not an element of UsingList(): this erase
    // shifts those elements and plane is read again below.
    m_UsingList.erase(it);
    m_FreePlaneList.push_back(plane);
    plane->OnHide();
}

} // namespace Kestrola::Vexo::UI
