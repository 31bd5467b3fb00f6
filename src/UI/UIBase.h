#pragma once
#include "Toolkit/Component.h"

namespace Kestrola::Vexo::UI {

// Base of every item controller: wraps one toolkit object (a list item, a map marker, a
// window part) and binds its children. C++ does not dispatch a virtual call made from a
// base constructor, so a controller's own constructor calls OnCreate(root) first, before
// the rest of its set-up, which then uses what OnCreate bound.
class UIBase {
public:
    virtual ~UIBase() = default;
    UIBase(const UIBase&) = delete;
    UIBase& operator=(const UIBase&) = delete;

    const Toolkit::ObjectPtr& Root() const { return m_ObjRoot; }
    // Empty when the object is not a component.
    const Toolkit::ComponentPtr& RootComponent() const { return m_RootComponent; }
    bool Enabled() const { return m_bEnable; }

    virtual void OnCreate(Toolkit::ObjectPtr root);
    virtual void OnShown() { m_bEnable = true; }
    virtual void OnHide() { m_bEnable = false; }
    virtual void OnUpdate() {}
    // Disposes the wrapped object.
    virtual void OnDispose();

protected:
    UIBase() = default;

    Toolkit::ObjectPtr m_ObjRoot;
    Toolkit::ComponentPtr m_RootComponent;
    bool m_bEnable = false;
};

} // namespace Kestrola::Vexo::UI
