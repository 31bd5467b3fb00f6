#pragma once
#include "Toolkit/Object.h"

#include <memory>
#include <string>

namespace Kestrola::Vexo::UI {

class UIBase;

// One pooled toolkit object made from a package component, with the controller its user
// attached to it.
class UIPlaneInfo {
public:
    // Creates the object from the package.
    UIPlaneInfo(std::string packageName, std::string sourceName);

    const std::string& PackageName() const { return m_PackageName; }
    void PackageName(std::string name) { m_PackageName = std::move(name); }
    const std::string& SourceName() const { return m_SourceName; }
    void SourceName(std::string name) { m_SourceName = std::move(name); }
    const Toolkit::ObjectPtr& ObjPlane() const { return m_objPlane; }
    void ObjPlane(Toolkit::ObjectPtr plane) { m_objPlane = std::move(plane); }
    const std::shared_ptr<UI::UIBase>& UIBase() const { return m_UIBase; }

    // Attaches a controller only when one is given and none is attached.
    void SetUIBase(std::shared_ptr<UI::UIBase> ui);
    void ClearUIBase() { m_UIBase.reset(); }
    // Hides the object and tells its controller.
    void OnHide();
    void OnDestroy();

private:
    std::string m_PackageName;
    std::string m_SourceName;
    Toolkit::ObjectPtr m_objPlane;
    std::shared_ptr<UI::UIBase> m_UIBase;
};

} // namespace Kestrola::Vexo::UI
