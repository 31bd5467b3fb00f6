#pragma once
#include "Data/StaticData.h"
#include "Logic/Land/LandData.h"
#include "Logic/Land/LandLogic.h"

#include <cstdint>

namespace Kestrola::Vexo::Testing {

// Whether more exploring would open anything on the land, found by scanning what the rules
// name: the settlement threshold, each product not yet offered, each closed fog over it.
inline bool WantsExploreByScan(const Logic::Land::LandData& land)
{
    const uint64_t explore = land.Explore();
    if (static_cast<float>(explore) <
        Data::StaticData::CommonMgr().GetCommonValue(Common::CommonType::BuildSettlementSearch))
        return true;
    for (const auto& product : land.ProductList())
        if (!product.IsLock() && product.LandProductInfo().SearchParam() > explore)
            return true;
    for (const auto* fog : Logic::Land::LandLogic::CurLockFogList())
        if (fog->TargetLandId() == land.CurLandId() && fog->Explore() >= 0 &&
            static_cast<uint64_t>(fog->Explore()) > explore)
            return true;
    return false;
}

} // namespace Kestrola::Vexo::Testing
