#pragma once
#include "UI/UIPlaneInfo.h"

#include <memory>
#include <string>
#include <vector>

namespace Kestrola::Vexo::UI {

// A pool of reusable toolkit objects that the map and its markers draw from. A scene
// object: one lives with the game's scene, and its objects are disposed only with it.
class UIManager {
public:
    UIManager();
    ~UIManager();
    UIManager(const UIManager&) = delete;
    UIManager& operator=(const UIManager&) = delete;

    static UIManager* Instance() { return m_Instance; }

    // The first free object of that package and component (made invisible), or a new one;
    // it joins the objects in use. The caller places it and makes it visible.
    std::shared_ptr<UIPlaneInfo> GetSourceByName(const std::string& strPackageName, const std::string& strSourceName);
    // Gives an object in use back to the free list and hides it; it stays where it is.
    void RemoveSource(const std::shared_ptr<UIPlaneInfo>& plane);

    const std::vector<std::shared_ptr<UIPlaneInfo>>& FreePlaneList() const { return m_FreePlaneList; }
    const std::vector<std::shared_ptr<UIPlaneInfo>>& UsingList() const { return m_UsingList; }

private:
    std::vector<std::shared_ptr<UIPlaneInfo>> m_FreePlaneList;
    std::vector<std::shared_ptr<UIPlaneInfo>> m_UsingList;
    static inline UIManager* m_Instance = nullptr;
};

} // namespace Kestrola::Vexo::UI
