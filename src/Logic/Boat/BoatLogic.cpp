#include "Logic/Boat/BoatLogic.h"

#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Logic/Player/PlayerLogic.h"

#include <algorithm>

namespace Kestrola::Vexo::Logic::Boat {

using Common::MessengerEventDef;
using Common::MessengerMode;

std::unique_ptr<BoatLogic> BoatLogic::s_Instance;
std::vector<std::shared_ptr<BoatData>> BoatLogic::s_BoatDataList;
int32_t BoatLogic::s_BoatLimitNum = 0;
int32_t BoatLogic::s_BoatSerial = 0;

BoatLogic& BoatLogic::Instance()
{
    if (!s_Instance)
        s_Instance = std::make_unique<BoatLogic>();
    return *s_Instance;
}

void BoatLogic::OnInit(const Data::Initial::InitialInfo& info)
{
    for (int32_t boatId : info.BoatList())
        AddNewBoat(std::make_shared<BoatData>(boatId, ++s_BoatSerial));
    s_BoatLimitNum = info.BoatLimit();
}

void BoatLogic::OnDestroy()
{
    for (const auto& boat : s_BoatDataList)
        boat->DestroyBoat();
    s_BoatDataList.clear();
}

void BoatLogic::AddNewBoat(const std::shared_ptr<BoatData>& boat)
{
    s_BoatDataList.push_back(boat);
    Common::Messenger<std::shared_ptr<BoatData>>::Broadcast(MessengerEventDef::MAINLAND_REFRESH_BOAT, boat,
                                                            MessengerMode::DONT_REQUIRE_LISTENER);
}

bool BoatLogic::OnBoatTaskEvent(const std::shared_ptr<BoatData>& boat, Common::BoatState eState, int32_t targetLandId)
{
    return boat->ChangeWorkTask(eState, targetLandId);
}

bool BoatLogic::OnSellBoatEvent(const std::shared_ptr<BoatData>& boat)
{
    if (std::find(s_BoatDataList.begin(), s_BoatDataList.end(), boat) == s_BoatDataList.end())
        return false;
    Player::PlayerLogic::OnAddCoinEvent(boat->SellBoatPrice());
    return DestroyBoatEvent(boat);
}

bool BoatLogic::DestroyBoatEvent(const std::shared_ptr<BoatData>& boat)
{
    auto it = std::find(s_BoatDataList.begin(), s_BoatDataList.end(), boat);
    if (it == s_BoatDataList.end())
        return false;
    s_BoatDataList.erase(it);
    Common::Messenger<std::shared_ptr<BoatData>>::Broadcast(MessengerEventDef::REMOVE_BOAT, boat,
                                                            MessengerMode::DONT_REQUIRE_LISTENER);
    boat->DestroyBoat();
    return true;
}

std::vector<std::shared_ptr<BoatData>> BoatLogic::GetBoatListByLandId(int32_t landId)
{
    std::vector<std::shared_ptr<BoatData>> boats;
    for (const auto& boat : s_BoatDataList)
        if (boat->WorkLandId() == landId)
            boats.push_back(boat);
    return boats;
}

} // namespace Kestrola::Vexo::Logic::Boat
