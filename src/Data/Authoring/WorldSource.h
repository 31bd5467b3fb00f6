#pragma once
#include "Data/Boat/BoatInfo.h"
#include "Data/Buff/BuffInfo.h"
#include "Data/Building/BuildingInfo.h"
#include "Data/Cannnon/CannonInfo.h"
#include "Data/Common/CommonInfo.h"
#include "Data/Dialogue/DialogueInfo.h"
#include "Data/Initial/InitialInfo.h"
#include "Data/Land/FogInfo.h"
#include "Data/Land/LandInfo.h"
#include "Data/Mode/ModeInfo.h"
#include "Data/Product/ProductInfo.h"
#include "Data/Regime/RegimeInfo.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Kestrola::Vexo::Data::Authoring {

// The twelve table names, in load order.
extern const std::array<const char*, 12> kTableNames;

// A route as authored: written as given and, unless one-way, at once its way back.
struct RouteSource {
    Land::LineInfo line;
    int32_t backLineId = 0;
    bool oneWay = false;
};

struct LandSource {
    std::vector<Land::LandInfo> lands;
    std::vector<RouteSource> routes;
    TableList<int32_t> visibleLands;
};

// The authoring data of a world, as read from its JSON files. A table whose file is
// missing is none. Records keep the file order, duplicates included.
struct WorldSource {
    std::optional<LandSource> land;
    std::optional<std::vector<Boat::BoatInfo>> boat;
    std::optional<std::vector<Common::CommonInfo>> common;
    std::optional<std::vector<Cannnon::CannonInfo>> cannon;
    std::optional<std::vector<Product::ProductInfo>> product;
    std::optional<std::vector<Initial::InitialInfo>> initial;
    std::optional<std::vector<Regime::RegimeInfo>> regime;
    std::optional<std::vector<Building::BuildingGroup>> building;
    std::optional<std::vector<Land::FogInfo>> fogeffect;
    std::optional<std::vector<Mode::ModeInfo>> mode;
    std::optional<std::vector<Buff::BuffInfo>> buff;
    std::optional<std::vector<Dialogue::DialogueInfo>> dialogue;

    bool Has(const std::string& table) const;
};

} // namespace Kestrola::Vexo::Data::Authoring
