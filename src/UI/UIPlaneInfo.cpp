/*
 * Makes one toolkit object from a package component and forwards hiding and disposal to it,
 * skipping a missing object or controller.
 */
#include "UI/UIPlaneInfo.h"

#include "Toolkit/Packages.h"
#include "UI/UIBase.h"

namespace Kestrola::Vexo::UI {

// The object is created from the members because the parameters are already moved from; this
// relies on m_objPlane being declared after both names.
UIPlaneInfo::UIPlaneInfo(std::string packageName, std::string sourceName)
    : m_PackageName(std::move(packageName)), m_SourceName(std::move(sourceName)),
      m_objPlane(Toolkit::Packages::CreateObject(m_PackageName, m_SourceName))
{
}

void UIPlaneInfo::SetUIBase(std::shared_ptr<UI::UIBase> ui)
{
    if (ui && !m_UIBase)
        m_UIBase = std::move(ui);
}

void UIPlaneInfo::OnHide()
{
    if (m_objPlane)
        m_objPlane->SetVisible(false);
    if (m_UIBase)
        m_UIBase->OnHide();
}

void UIPlaneInfo::OnDestroy()
{
    if (m_objPlane)
        m_objPlane->Dispose();
}

} // namespace Kestrola::Vexo::UI
