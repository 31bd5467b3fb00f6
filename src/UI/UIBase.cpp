/*
 * Keeps the wrapped object both as it is and as a component, and disposes it.
 */
#include "UI/UIBase.h"

namespace Kestrola::Vexo::UI {

void UIBase::OnCreate(Toolkit::ObjectPtr root)
{
    m_ObjRoot = std::move(root);
    // Cast from the member, since root has just been moved from.
    m_RootComponent = std::dynamic_pointer_cast<Toolkit::Component>(m_ObjRoot);
}

void UIBase::OnDispose()
{
    if (m_ObjRoot)
        m_ObjRoot->Dispose();
}

} // namespace Kestrola::Vexo::UI
