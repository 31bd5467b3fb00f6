/*
 * Draws one building into a cell and opens its research window on a tap. RefreshItem stores the
 * building and renews the whole look, RefreshBuildingItem just the status page. The research
 * window gets two callbacks, one for this cell and one, passed in at construction, for the whole
 * tree.
 */
#include "UI/Building/UI_Building_Item.h"

#include "Data/Building/BuildingInfo.h"
#include "Logic/Building/BuildingData.h"
#include "UI/UIPkgNames.h"
#include "UI/UIWindows.h"

#include <cmath>
#include <string>

namespace Kestrola::Vexo::UI::Building {

UI_Building_Item::UI_Building_Item(Toolkit::ObjectPtr root, Common::Callback<> refreshAllCallback)
    : m_RefreshAllCallback(std::move(refreshAllCallback))
{
    UI_Building_Item::OnCreate(std::move(root));
    if (m_ObjRoot)
        m_ObjRoot->OnClick([this](Toolkit::Event&) { OnClick(); });
}

void UI_Building_Item::OnCreate(Toolkit::ObjectPtr root)
{
    UIBase::OnCreate(std::move(root));
    if (!m_RootComponent)
        return;
    m_Gloader = m_RootComponent->GetChildAs<Toolkit::Loader>("icon");
    m_TextName = m_RootComponent->GetChildAs<Toolkit::TextField>("name");
    m_ProgressBar = m_RootComponent->GetChildAs<Toolkit::ProgressBar>("researchProgress");
    m_ImageDownArrow = m_RootComponent->GetChild("downArrow");
    m_ImageRightArrow = m_RootComponent->GetChild("rightArrow");
    m_Controller = m_RootComponent->GetController("BuildingShowCtrl");
}

void UI_Building_Item::RefreshItem(Logic::Building::BuildingData* buildingData)
{
    // Stored even when null, so that a tap on a cell without a building does nothing.
    m_BuildingData = buildingData;
    if (!m_BuildingData)
        return;
    const auto& info = m_BuildingData->CurBuildingInfo();
    if (m_Gloader)
        m_Gloader->SetUrl("ui://" + std::string(UIPkgNames::PKG_GAMING) + "/building_icon_" + std::to_string(info.Type()));
    if (m_TextName) {
        m_TextName->SetText(info.Name());
        // Centred on the picture, whatever the name's length.
        if (m_Gloader) {
            // Lays out the new text first, since the size read next depends on it: a picture at x
            // 10, 100 wide, puts a name 60 wide at 30.
            m_TextName->UpdateLayout();
            m_TextName->SetPosition({std::round(m_Gloader->X() + (m_Gloader->Width() - m_TextName->Width()) / 2),
                                     std::round(m_Gloader->Y() + (m_Gloader->Height() - m_TextName->Height()) / 2)});
        }
    }
    if (m_ImageRightArrow)
        m_ImageRightArrow->SetVisible(info.LeftFront() > 0);
    if (m_ImageDownArrow)
        m_ImageDownArrow->SetVisible(info.TopFront() > 0);
    if (m_ProgressBar)
        m_ProgressBar->SetValue(static_cast<float>(m_BuildingData->CurResearchProgress()));
    RefreshBuildingItem();
}

void UI_Building_Item::RefreshBuildingItem()
{
    // The status value is the page number as it stands, so the controller's pages must follow the
    // order of BuildingStatus.
    if (m_BuildingData && m_Controller)
        m_Controller->SetSelectedIndex(static_cast<int>(m_BuildingData->Status()));
}

void UI_Building_Item::OnClick()
{
    if (!m_BuildingData)
        return;
    // The cell's callback reads m_BuildingData when called, not at the tap, and needs this item to
    // be alive then.
    UIWindows::ShowBuildingReaearchWindow(
        m_BuildingData, [this] { RefreshItem(m_BuildingData); }, m_RefreshAllCallback);
}

} // namespace Kestrola::Vexo::UI::Building
