#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Logic/Boat/BoatLogic.h"
#include "Logic/Buff/BuffEffects.h"
#include "Logic/Buff/BuffLogic.h"
#include "Support/SeaWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace Kestrola::Vexo;
using Common::BoatAttr;
using Logic::Boat::BoatData;
using Logic::Buff::BuffLogic;
using Testing::SeaGame;
using Testing::SeaWorld;

namespace {

struct AddedBuff {
    int32_t buffId;
    int32_t value;
};

// Each boat's attributes, Speed to Fight, and how often the fleet told of a fire change.
struct Fleet {
    std::vector<std::vector<int32_t>> attributes;
    int fireEvents = 0;
    bool operator==(const Fleet&) const = default;
};

SeaWorld ThreeBoatWorld()
{
    SeaWorld world = SeaWorld::Default();
    world.tables["initial"][0]["BoatList"] = {1, 1, 2};
    world.tables["buff"].push_back({{"BuffId", 41}, {"Name", "oak"}, {"SubType", "BoatProperty"}, {"Param1", "Durable"},
                                    {"Param2", 0}, {"Describe", "+{0}"}});
    return world;
}

// The buffs added to an armed fleet, one by one or all while one FleetRefreshOnce lives.
Fleet AfterAdding(const std::vector<AddedBuff>& buffs, bool once)
{
    SeaGame game(ThreeBoatWorld());
    for (const auto& boat : Logic::Boat::BoatLogic::CurAllBoatDataList())
        boat->AddGoods(std::make_shared<Logic::Boat::GoodsData>(Common::GoodsType::Cannon, 1, 50.0f, 2));
    Fleet fleet;
    Common::Callback<std::shared_ptr<BoatData>> onFire = [&fleet](std::shared_ptr<BoatData>) { ++fleet.fireEvents; };
    Common::Messenger<std::shared_ptr<BoatData>>::AddListener(Common::MessengerEventDef::BOAT_CHANGE_FIRE, onFire);
    {
        std::optional<Logic::Buff::BuffEffects::FleetRefreshOnce> batch;
        if (once)
            batch.emplace();
        for (const auto& buff : buffs)
            BuffLogic::AddBuff(buff.buffId, buff.value);
    }
    Common::Messenger<std::shared_ptr<BoatData>>::RemoveListener(Common::MessengerEventDef::BOAT_CHANGE_FIRE, onFire);
    for (const auto& boat : Logic::Boat::BoatLogic::CurAllBoatDataList()) {
        auto& row = fleet.attributes.emplace_back();
        for (int attr = static_cast<int>(BoatAttr::Speed); attr <= static_cast<int>(BoatAttr::Fight); ++attr)
            row.push_back(boat->GetAttributeValue(static_cast<BoatAttr>(attr)));
    }
    return fleet;
}

} // namespace

// Attribute buffs in a row share one working out of the fleet, and the fleet ends as after
// one after each: the fire buff (which only the working out brings to the boats) and the
// hostility kinds (which may start a battle) find it up to date.
TEST(FleetRefreshOnce, TheFleetEndsAsWhenWorkedOutAfterEachBuff)
{
    const struct {
        const char* name;
        std::vector<AddedBuff> buffs;
    } cases[] = {
        {"attribute buffs in a row", {{40, 15}, {41, 20}, {40, 5}}},
        {"a fire buff first", {{32, 50}, {40, 15}}},
        {"a fire buff between", {{40, 15}, {32, 50}, {41, 20}}},
        {"a fire buff after the last", {{41, 20}, {32, 50}}},
        {"hostility between", {{40, 15}, {5, 10}, {4, 10}, {41, 20}}},
        {"no attribute buff", {{32, 50}, {9, 10}}},
    };
    for (const auto& c : cases) {
        const Fleet each = AfterAdding(c.buffs, false);
        ASSERT_EQ(each.attributes.size(), 3u) << c.name;
        EXPECT_EQ(AfterAdding(c.buffs, true), each) << c.name;
    }
    EXPECT_NE(AfterAdding({{40, 15}}, false), AfterAdding({}, false)) << "the buffs do raise the fleet";
}
