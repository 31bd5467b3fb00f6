/*
 * Adds one particular boat's data to the type's icon and name: blood bar, state icon and looping
 * animations. A refresh with a boat stores it weakly and redraws everything, the refresh without
 * arguments redraws from what is stored, and RefreshBlood and RefreshState update one part between
 * full redraws. Once the boat is gone, the parts that need it stay as they were.
 */
#include "UI/Ship/UI_Boat_Item.h"

#include "Common/EnumTraits.h"
#include "Data/Boat/BoatInfo.h"
#include "Logic/Boat/BoatData.h"
#include "Toolkit/Packages.h"
#include "UI/UIPkgNames.h"

#include <fmt/format.h>

namespace Kestrola::Vexo::UI::Ship {

using Common::BoatAttr;
using Common::BoatState;

UI_Boat_Item::UI_Boat_Item(Toolkit::ObjectPtr root, bool isPlay) : m_IsPlay(isPlay)
{
    UI_Boat_Item::OnCreate(std::move(root));
    if (m_ObjRoot)
        m_ObjRoot->OnClick([this](Toolkit::Event&) { OnClickEvent(); });
}

void UI_Boat_Item::OnCreate(Toolkit::ObjectPtr root)
{
    UI_Boat_BaseItem::OnCreate(std::move(root));
    if (!m_RootComponent)
        return;
    m_BloodSlider = m_RootComponent->GetChildAs<Toolkit::ProgressBar>("blood");
    m_StatueLoader = m_RootComponent->GetChildAs<Toolkit::Loader>("statue");
    m_TradingTransition = m_RootComponent->GetTransition("maoyi");
    m_ExploreTransition = m_RootComponent->GetTransition("tansuo");
}

void UI_Boat_Item::OnInit(Common::Callback<UI_Boat_Item&> clickEvent)
{
    m_ClickEvent = std::move(clickEvent);
}

void UI_Boat_Item::OnClickEvent()
{
    m_ClickEvent(*this);
}

void UI_Boat_Item::OnHide()
{
    UI_Boat_BaseItem::OnHide();
    // A hidden item keeps no animation running.
    for (const auto& transition : {m_TradingTransition, m_ExploreTransition})
        if (transition)
            transition->Stop();
    m_CurBoatData.reset();
}

void UI_Boat_Item::RefreshItem(const std::shared_ptr<Logic::Boat::BoatData>& boatData)
{
    m_CurBoatData = boatData;
    if (!boatData)
        return;
    // The base stores the row and calls the virtual RefreshItem(), which lands in this class's
    // override and reads m_CurBoatData, so the boat must be stored before this call.
    UI_Boat_BaseItem::RefreshItem(boatData->CurBoatInfo());
    RefreshBloodBar(*boatData);
    RefreshState();
}

void UI_Boat_Item::RefreshItem()
{
    UI_Boat_BaseItem::RefreshItem();
    if (auto boat = m_CurBoatData.lock()) {
        RefreshBloodBar(*boat);
        RefreshState();
    }
}

void UI_Boat_Item::RefreshBloodBar(const Logic::Boat::BoatData& boat)
{
    if (!m_BloodSlider)
        return;
    m_BloodSlider->SetMax(static_cast<float>(boat.GetAttributeValue(BoatAttr::Durable)));
    m_BloodSlider->SetValue(boat.CurBlood());
}

// Moves the bar only; its maximum stays as the last full refresh set it, so a changed Durable
// needs RefreshItem.
void UI_Boat_Item::RefreshBlood()
{
    auto boat = m_CurBoatData.lock();
    if (boat && m_BloodSlider)
        m_BloodSlider->SetValue(boat->CurBlood());
}

std::string UI_Boat_Item::BoatName(int32_t serial, const std::string& typeName)
{
    return fmt::format("{:02}", serial) + typeName;
}

void UI_Boat_Item::RefreshName()
{
    auto boat = m_CurBoatData.lock();
    // Overwrites the plain type name that RefreshItem writes, so call this after a refresh, and
    // again after the next one, to keep the serial on show.
    if (boat && m_TextName)
        m_TextName->SetText(BoatName(boat->BoatSerial(), boat->CurBoatInfo() ? boat->CurBoatInfo()->Name() : std::string()));
}

void UI_Boat_Item::RefreshState()
{
    auto boat = m_CurBoatData.lock();
    if (!boat)
        return;
    // A state whose number is 3 loads the image t_zy_zt_3, so the images in the package must
    // follow the enum's values.
    if (m_StatueLoader)
        m_StatueLoader->SetUrl(Toolkit::Packages::GetItemUrl(
            UIPkgNames::PKG_GAMING, "t_zy_zt_" + std::to_string(static_cast<int>(Common::Underlying(boat->CurBoatState())))));
    RefreshStateTransition();
}

void UI_Boat_Item::StartLoop(const Toolkit::TransitionPtr& play, const Toolkit::TransitionPtr& pause)
{
    if (pause && pause->IsPlaying())
        pause->SetPaused(true);
    if (!play)
        return;
    // An animation that is already playing is only unpaused, not played again from the start.
    if (play->IsPlaying())
        play->SetPaused(false);
    else
        play->Play({}, -1);
}

void UI_Boat_Item::RefreshStateTransition()
{
    auto boat = m_CurBoatData.lock();
    if (!m_IsPlay || !boat)
        return;
    switch (boat->CurBoatState()) {
    case BoatState::Search:
        StartLoop(m_ExploreTransition, m_TradingTransition);
        break;
    case BoatState::Trade:
        StartLoop(m_TradingTransition, m_ExploreTransition);
        break;
    // Any other state stops both animations, where a change between Search and Trade only pauses
    // the one left behind.
    default:
        for (const auto& transition : {m_TradingTransition, m_ExploreTransition})
            if (transition)
                transition->Stop();
        break;
    }
}

} // namespace Kestrola::Vexo::UI::Ship
