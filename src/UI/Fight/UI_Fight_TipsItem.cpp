/*
 * Shows the name of a battle's land and, when touched, broadcasts that battle so that the map can
 * move to it. The item holds the battle weakly: the list does not keep a finished one alive, and
 * touching its entry then does nothing.
 */
#include "UI/Fight/UI_Fight_TipsItem.h"

#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Data/Land/LandInfo.h"
#include "Logic/Fight/FightLandData.h"

namespace Kestrola::Vexo::UI::Fight {

using Common::MessengerEventDef;
using Common::MessengerMode;

UI_Fight_TipsItem::UI_Fight_TipsItem(Toolkit::ObjectPtr root)
{
    // Named with its class because a virtual call in a constructor goes no further than this
    // class.
    UI_Fight_TipsItem::OnCreate(std::move(root));
    if (m_ObjRoot)
        m_ObjRoot->OnClick([this](Toolkit::Event&) { OnClickEvent(); });
}

void UI_Fight_TipsItem::OnCreate(Toolkit::ObjectPtr root)
{
    UIBase::OnCreate(std::move(root));
    if (m_RootComponent)
        m_TextName = m_RootComponent->GetChildAs<Toolkit::TextField>("landName");
}

void UI_Fight_TipsItem::RefreshItem(const std::shared_ptr<Logic::Fight::FightLandData>& fight)
{
    m_CurFightLandData = fight;
    // No battle, or one without land info, clears the name left by an earlier refresh.
    if (m_TextName)
        m_TextName->SetText(fight && fight->CurLandInfo() ? fight->CurLandInfo()->Name() : std::string());
}

void UI_Fight_TipsItem::OnClickEvent()
{
    if (auto fight = m_CurFightLandData.lock())
        Common::Messenger<std::shared_ptr<Logic::Fight::FightLandData>>::Broadcast(
            MessengerEventDef::LAND_MOVE_FOCUS, fight, MessengerMode::DONT_REQUIRE_LISTENER);
}

} // namespace Kestrola::Vexo::UI::Fight
