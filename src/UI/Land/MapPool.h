#pragma once
#include "Engine/Log.h"
#include "UI/UIManager.h"
#include "UI/UIPkgNames.h"

#include <memory>
#include <string>

namespace Kestrola::Vexo::UI::Land {

// A pooled object of the map package with its controller: the one that stays with the
// object, or one made now by make(object, plane). Both empty (logged) without a pool or
// when the package has no such component.
template <typename T>
struct Pooled {
    std::shared_ptr<UIPlaneInfo> plane;
    std::shared_ptr<T> controller;
    explicit operator bool() const { return plane && controller; }
};

template <typename T, typename Make>
Pooled<T> TakeFromPool(const std::string& source, Make make, const std::string& package = UIPkgNames::PKG_MAP)
{
    auto* pool = UIManager::Instance();
    if (!pool) {
        Engine::Log::Error("Map: no object pool for {}", source);
        return {};
    }
    auto plane = pool->GetSourceByName(package, source);
    if (!plane->ObjPlane()) {
        Engine::Log::Error("Map: {} has no component {}", package, source);
        pool->RemoveSource(plane);
        return {};
    }
    auto controller = std::dynamic_pointer_cast<T>(plane->UIBase());
    if (!controller) {
        controller = make(plane->ObjPlane(), plane);
        plane->SetUIBase(controller);
    }
    return {plane, controller};
}

// Gives an object back to the pool, off the page.
inline void ReturnToPool(const std::shared_ptr<UIPlaneInfo>& plane)
{
    if (!plane)
        return;
    if (plane->ObjPlane())
        plane->ObjPlane()->RemoveFromParent();
    if (auto* pool = UIManager::Instance())
        pool->RemoveSource(plane);
}

} // namespace Kestrola::Vexo::UI::Land
