/*
 * Shows one slot of the fleet strip, either empty or with a boat's picture, fire, target and
 * state. RefreshItem stores the boat weakly and switches "hasCtrl"; the controller's change
 * handler then fills in the details. The single Refresh methods update one part later without
 * going through that switch. OnHide resets the controllers, so it has to run before the slot is
 * given another boat.
 */
#include "UI/Ship/UI_MainUI_BoatItem.h"

#include "Data/Land/LandDataMgr.h"
#include "Data/StaticData.h"
#include "Logic/Boat/BoatData.h"
#include "Logic/Boat/BoatWorkData.h"
#include "Logic/Land/LandLogic.h"

namespace Kestrola::Vexo::UI::Ship {

UI_MainUI_BoatItem::UI_MainUI_BoatItem(Toolkit::ObjectPtr root, Common::Callback<UI_MainUI_BoatItem&> clickEvent)
    : m_BoatClickEvent(std::move(clickEvent))
{
    UI_MainUI_BoatItem::OnCreate(std::move(root));
    // Attached after OnCreate has found the controller, so filling the slot relies on this handler
    // being in place before the first RefreshItem.
    if (m_HasCtrl)
        m_HasCtrl->SetOnChanged([this](Toolkit::Controller&) { OnChangeHasCtrlEvent(); });
    if (m_ObjRoot)
        m_ObjRoot->OnClick([this](Toolkit::Event& event) {
            // A boat in battle is not chosen: the strip's list does not select it.
            auto boat = m_CurBoatData.lock();
            if (boat && boat->CurBoatState() == Common::BoatState::Fight)
                event.StopPropagation();
            // Called for a fighting boat too, since the owner answers that click with a tip.
            m_BoatClickEvent(*this);
        });
}

void UI_MainUI_BoatItem::OnCreate(Toolkit::ObjectPtr root)
{
    UIBase::OnCreate(std::move(root));
    if (!m_RootComponent)
        return;
    m_HasCtrl = m_RootComponent->GetController("hasCtrl");
    m_DisableCtrl = m_RootComponent->GetController("disableCtrl");
    if (auto boat = m_RootComponent->GetChild("boat"))
        m_BoatItem = std::make_unique<UI_Boat_Item>(boat, true);
    m_FireText = m_RootComponent->GetChildAs<Toolkit::TextField>("fire");
    m_FireImage = m_RootComponent->GetChildAs<Toolkit::Image>("n41");
    m_TargetText = m_RootComponent->GetChildAs<Toolkit::TextField>("target");
}

void UI_MainUI_BoatItem::OnHide()
{
    UIBase::OnHide();
    if (m_BoatItem)
        m_BoatItem->OnHide();
    // Index -1 is neither the empty nor the filled page, so the next RefreshItem causes a change
    // whichever it picks. Set silently, or the change handler would run during the reset.
    for (const auto& controller : {m_HasCtrl, m_DisableCtrl})
        if (controller)
            controller->SetSelectedIndexSilently(-1);
    m_CurBoatData.reset();
}

void UI_MainUI_BoatItem::RefreshItem(const std::shared_ptr<Logic::Boat::BoatData>& boat)
{
    m_CurBoatData = boat;
    // An empty place is not to be chosen.
    if (m_ObjRoot)
        m_ObjRoot->SetTouchable(boat != nullptr);
    // Starts as disabled and must precede the "hasCtrl" switch, whose handler sets the real value
    // through RefreshState. An empty slot never gets that far and stays at 1.
    if (m_DisableCtrl)
        m_DisableCtrl->SetSelectedIndex(1);
    if (m_HasCtrl)
        m_HasCtrl->SetSelectedIndex(boat ? 1 : 0);
    RefreshTarget();
    // The change of "hasCtrl" has shown the boat; its name adds the serial.
    if (m_BoatItem && boat)
        m_BoatItem->RefreshName();
}

void UI_MainUI_BoatItem::OnChangeHasCtrlEvent()
{
    // Only the filled page has details to load; a switch to the empty page ends here.
    if (!m_HasCtrl || m_HasCtrl->SelectedIndex() != 1)
        return;
    auto boat = m_CurBoatData.lock();
    if (m_BoatItem && boat)
        m_BoatItem->RefreshItem(boat);
    RefreshFire();
    RefreshTarget();
    RefreshState();
}

void UI_MainUI_BoatItem::RefreshState()
{
    auto boat = m_CurBoatData.lock();
    if (!boat)
        return;
    // Passes the state on to the boat's own view; the slot itself only tells fighting, index 1,
    // from everything else, index 0.
    if (m_BoatItem)
        m_BoatItem->RefreshState();
    if (m_DisableCtrl)
        m_DisableCtrl->SetSelectedIndex(boat->CurBoatState() == Common::BoatState::Fight ? 1 : 0);
}

void UI_MainUI_BoatItem::RefreshBlood()
{
    if (m_BoatItem)
        m_BoatItem->RefreshBlood();
}

void UI_MainUI_BoatItem::RefreshFire()
{
    auto boat = m_CurBoatData.lock();
    int32_t fire = boat ? boat->GetBoatFireValue() : 0;
    // Both are cast to the base type so that the braces hold a single type. Text and image are
    // shown together, and a fire value of 0 or a missing boat hides both.
    for (const auto& object : {std::static_pointer_cast<Toolkit::Object>(m_FireText), std::static_pointer_cast<Toolkit::Object>(m_FireImage)})
        if (object)
            object->SetVisible(fire > 0);
    if (m_FireText && fire > 0)
        m_FireText->SetText(std::to_string(fire));
}

void UI_MainUI_BoatItem::RefreshTarget()
{
    auto boat = m_CurBoatData.lock();
    if (!boat || !m_TargetText)
        return;
    const auto& work = boat->CurWorkData();
    // A boat without work is shown as heading for the main land. An id that has no land entry
    // leaves just the arrow.
    int32_t landId = work ? work->WorkLandId() : Logic::Land::LandLogic::CurMainLandId();
    const auto* land = Data::StaticData::LandMgr().GetLandById(landId);
    m_TargetText->SetText("→" + (land ? land->Name() : std::string()));
}

} // namespace Kestrola::Vexo::UI::Ship
