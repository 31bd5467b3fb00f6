/*
 * Stands in for the map screen by listening to the logic's messages for sailing boats, removed
 * flags, game start and map reset. It counts the first two and passes the last three on to hooks
 * when they are set. Without a flag hook, removed flags wait in a list until
 * AcknowledgeFlagRemovals answers them.
 */
#include "AutoPlay/HeadlessMap.h"

#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Logic/Boat/BoatData.h"
#include "Logic/Fight/FightLandData.h"

namespace Kestrola::Vexo::AutoPlay {

using Common::Messenger;
using Common::MessengerEventDef;
using BoatPtr = std::shared_ptr<Logic::Boat::BoatData>;
using FightPtr = std::shared_ptr<Logic::Fight::FightLandData>;

HeadlessMap::HeadlessMap()
    : m_SailListener(Common::Callback<BoatPtr>::Bind(this, &HeadlessMap::OnBoatSail)),
      m_FlagListener(Common::Callback<FightPtr>::Bind(this, &HeadlessMap::OnFlagRemove)),
      m_GameStartListener(Common::Callback<>::Bind(this, &HeadlessMap::OnGameStart)),
      m_MapResetListener(Common::Callback<>::Bind(this, &HeadlessMap::OnMapReset))
{
    Messenger<BoatPtr>::AddListener(MessengerEventDef::LAND_BOAT_SAIL, m_SailListener);
    Messenger<FightPtr>::AddListener(MessengerEventDef::LAND_FLAG_REMOVE, m_FlagListener);
    Messenger<>::AddListener(MessengerEventDef::GAME_START, m_GameStartListener);
    Messenger<>::AddListener(MessengerEventDef::MAP_RESET, m_MapResetListener);
}

HeadlessMap::~HeadlessMap()
{
    // The same listener objects as in the constructor are taken off, since their callbacks are
    // bound to this object and must not outlive it.
    Messenger<>::RemoveListener(MessengerEventDef::MAP_RESET, m_MapResetListener);
    Messenger<>::RemoveListener(MessengerEventDef::GAME_START, m_GameStartListener);
    Messenger<FightPtr>::RemoveListener(MessengerEventDef::LAND_FLAG_REMOVE, m_FlagListener);
    Messenger<BoatPtr>::RemoveListener(MessengerEventDef::LAND_BOAT_SAIL, m_SailListener);
}

void HeadlessMap::AcknowledgeFlagRemovals()
{
    // The list is taken out first, so a flag removal raised by DoEffectEvent joins a fresh list
    // for the next call and does not disturb this loop.
    auto pending = std::move(m_PendingFlags);
    m_PendingFlags.clear();
    for (const auto& weak : pending)
        if (auto fight = weak.lock())
            fight->DoEffectEvent();
}

void HeadlessMap::OnBoatSail(BoatPtr) { ++m_Sails; }

void HeadlessMap::OnFlagRemove(FightPtr fight)
{
    ++m_FlagRemovals;
    // With a hook set the flag is not queued, so the hook's owner must see to the answer.
    if (m_FlagRemoveHook)
        m_FlagRemoveHook();
    else
        m_PendingFlags.push_back(fight);
}

void HeadlessMap::OnGameStart()
{
    if (m_GameStartHook)
        m_GameStartHook();
}

void HeadlessMap::OnMapReset()
{
    // A game's flags go with the map's reset.
    m_PendingFlags.clear();
    if (m_MapResetHook)
        m_MapResetHook();
}

} // namespace Kestrola::Vexo::AutoPlay
