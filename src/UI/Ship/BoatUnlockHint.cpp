/*
 * Finds how a boat is unlocked by searching the tables, buildings first and then lands, and
 * returns the tip for the first match. A building therefore wins over a land that unlocks the same
 * boat.
 */
#include "UI/Ship/BoatUnlockHint.h"

#include "Common/Enums.h"
#include "Data/StaticData.h"
#include "Data/Tips/SystemTips.h"

#include <vector>

namespace Kestrola::Vexo::UI::Ship {

using Data::StaticData;
using Data::Tips::SystemTips;

namespace {

bool UnlocksBoat(int32_t buffId, int32_t value, int32_t boatId)
{
    // The value is a boat id only when the buff is of type UnlockBoat; an unknown buff matches
    // nothing.
    const auto* buff = StaticData::BuffMgr().GetBuffInfo(buffId);
    return buff && buff->SubType() == Common::BuffType::UnlockBoat && value == boatId;
}

} // namespace

std::string BoatUnlockHint(int32_t boatId)
{
    for (const auto& [type, group] : StaticData::BuildingMgr().DicBuilding())
        for (const auto& row : group->Rows())
            for (const auto& building : row)
                for (const auto& effect : building.EffectList())
                    if (UnlocksBoat(effect.Id(), effect.Value(), boatId))
                        return SystemTips::GetTipsContent("BuildBoat_UnlockResearch", std::vector<std::string>{building.Name().Str()});
    // The first positive parameter names the way, in the order search, bribery, prosperity: 0, 5
    // and 2 give the bribery text. With none positive the explore text is used.
    for (const auto& [id, land] : StaticData::LandMgr().AllLand())
        for (const auto& buff : land->BuffList())
            if (UnlocksBoat(buff.BuffId(), buff.Value(), boatId))
                return SystemTips::GetTipsContent(buff.SearchParam() > 0       ? "BuildBoat_UnlockExplore"
                                                  : buff.BriberyParam() > 0    ? "BuildBoat_UnlockBribery"
                                                  : buff.ProsperityParam() > 0 ? "BuildBoat_UnlockProsperity"
                                                                               : "BuildBoat_UnlockExplore");
    return SystemTips::GetTipsContent("BuildBoat_UnlockNone");
}

} // namespace Kestrola::Vexo::UI::Ship
