#pragma once
#include "Common/Enums.h"
#include "Data/Initial/InitialInfo.h"
#include "Logic/BaseLogic.h"
#include "Logic/Boat/BoatData.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Kestrola::Vexo::Logic::Boat {

// The player's fleet: the boats in the order they came, their orders, sales and losses.
class BoatLogic final : public BaseLogic {
public:
    static BoatLogic& Instance();

    // The chosen country's starting fleet and boat limit.
    static void OnInit(const Data::Initial::InitialInfo& info);
    void OnDestroy() override;

    static void AddNewBoat(const std::shared_ptr<BoatData>& boat);
    // The order path of the order window; false when the boat refuses the order.
    static bool OnBoatTaskEvent(const std::shared_ptr<BoatData>& boat, Common::BoatState eState, int32_t targetLandId);
    // Credits the sale price and destroys the boat; false, with nothing credited, for a
    // boat that is not in the fleet (already sold or lost).
    static bool OnSellBoatEvent(const std::shared_ptr<BoatData>& boat);
    // The boat leaves the fleet and is destroyed; false for a boat not in the fleet.
    static bool DestroyBoatEvent(const std::shared_ptr<BoatData>& boat);
    // The fleet's boats whose task land (or, without a task, the land they lie at) is the
    // land, in fleet order; empty when there are none.
    static std::vector<std::shared_ptr<BoatData>> GetBoatListByLandId(int32_t landId);

    static const std::vector<std::shared_ptr<BoatData>>& CurAllBoatDataList() { return s_BoatDataList; }
    static int32_t BoatNumMax() { return s_BoatLimitNum; }

private:
    static std::unique_ptr<BoatLogic> s_Instance;
    static std::vector<std::shared_ptr<BoatData>> s_BoatDataList;
    static int32_t s_BoatLimitNum;
    static int32_t s_BoatSerial;
};

} // namespace Kestrola::Vexo::Logic::Boat
