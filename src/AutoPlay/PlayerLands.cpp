/*
 * Keeps a list of the lands the scripted player can work with, and two sorted lists of places in
 * it: lands to trade with and lands to explore. BeginTurn rebuilds them all when the known lands
 * or the main land changed. Between rebuilds a messenger listener only notes the ids of changed
 * lands, and Refresh then applies them, so the two lists lag behind the logic until it is called.
 */
#include "AutoPlay/PlayerLands.h"

#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Logic/Land/LandLogic.h"

#include <algorithm>

namespace Kestrola::Vexo::AutoPlay {

using Logic::Land::LandLogic;

namespace {

// Bits of one state byte, so a land in both lists has the state 3.
constexpr uint8_t kTrades = 1;
constexpr uint8_t kExplores = 2;

// A land without info counts as a foreign home too, which keeps it out of the lists.
bool IsForeignHome(const Logic::Land::LandData& land)
{
    return !land.CurLandInfo() || land.CurLandInfo()->Type() == Common::LandType::RegimeLead;
}

uint8_t StateOf(const Logic::Land::LandData& land)
{
    return static_cast<uint8_t>((land.hasUnlockProduct() ? kTrades : 0) | (land.WantsExplore() ? kExplores : 0));
}

// Keeps the list ascending and free of duplicates: adding a place already there, or removing an
// absent one, does nothing.
void Place(PlayerLands::Places& places, uint32_t place, bool in)
{
    auto at = std::lower_bound(places.begin(), places.end(), place);
    const bool there = at != places.end() && *at == place;
    if (in && !there)
        places.insert(at, place);
    else if (!in && there)
        places.erase(at);
}

} // namespace

PlayerLands::PlayerLands()
    : m_OnChange(Common::Callback<int32_t>::WithToken(this, [this](int32_t landId) { m_Changed.push_back(landId); }))
{
    Common::Messenger<int32_t>::AddListener(Common::MessengerEventDef::LAND_EXPLORE_STATE, m_OnChange);
}

PlayerLands::~PlayerLands()
{
    Common::Messenger<int32_t>::RemoveListener(Common::MessengerEventDef::LAND_EXPLORE_STATE, m_OnChange);
}

void PlayerLands::Forget()
{
    m_Made = false;
    m_Lands.clear();
    m_PlaceOf.clear();
    m_State.clear();
    m_Trade.clear();
    m_Explore.clear();
    m_Changed.clear();
}

void PlayerLands::BeginTurn()
{
    if (!m_Made || m_Version != LandLogic::LandsVersion() || m_MainLandId != LandLogic::CurMainLandId())
        Rebuild();
}

void PlayerLands::Rebuild()
{
    // Pending changes go too, as the states are read afresh below.
    Forget();
    m_Made = true;
    m_Version = LandLogic::LandsVersion();
    m_MainLandId = LandLogic::CurMainLandId();
    for (const auto& land : LandLogic::GetUnlockLandList())
        if (land->CurLandId() != m_MainLandId && !IsForeignHome(*land)) {
            // The size before the push is the land's place, so the map and the list agree.
            m_PlaceOf.emplace(land->CurLandId(), static_cast<uint32_t>(m_Lands.size()));
            m_Lands.push_back(land.get());
        }
    m_State.resize(m_Lands.size());
    for (uint32_t place = 0; place < m_Lands.size(); ++place) {
        m_State[place] = StateOf(*m_Lands[place]);
        if (m_State[place] & kTrades)
            m_Trade.push_back(place);
        if (m_State[place] & kExplores)
            m_Explore.push_back(place);
    }
}

void PlayerLands::Refresh()
{
    // Taken one at a time: nothing here calls back into the logic that changes lands.
    for (const int32_t landId : m_Changed)
        Update(landId);
    m_Changed.clear();
}

void PlayerLands::Update(int32_t landId)
{
    auto it = m_PlaceOf.find(landId);
    // Changes also arrive for lands left out of the list, such as the home land.
    if (it == m_PlaceOf.end())
        return;
    const uint32_t place = it->second;
    const uint8_t state = StateOf(*m_Lands[place]);
    // An id noted twice in one turn ends here the second time.
    if (state == m_State[place])
        return;
    m_State[place] = state;
    Place(m_Trade, place, state & kTrades);
    Place(m_Explore, place, state & kExplores);
}

} // namespace Kestrola::Vexo::AutoPlay
