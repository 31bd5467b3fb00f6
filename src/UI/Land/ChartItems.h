#pragma once
#include "Common/Enums.h"
#include "Toolkit/Geometry.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Kestrola::Vexo::UI::Land {

// What the chart needs of a land of the table.
struct ChartLand {
    int32_t id = 0;
    std::string name;
    Common::LandType type = Common::LandType::NoMan;
    Toolkit::Vec2 mark;
};

// One land's items of the map package: its component "Land_<id>" (picture "img", name
// "name" on a plate, "fight" where a battle's marker goes, "flag" for a home's emblem), its
// picture "land_<id>", and the box of its loader in the page (named by the id).
struct LandItems {
    nlohmann::ordered_json component;
    nlohmann::ordered_json image;
    Toolkit::Rect loader;
};

std::string LandComponentName(int32_t landId);
std::string LandImageName(int32_t landId);
// The outline's file, relative to the package's folder.
std::string LandImageFile(int32_t landId);

// The items of a land whose picture has that view box (relative to the mark point).
LandItems MakeLandItems(const ChartLand& land, Toolkit::Rect viewBox);

// The map package's fragment of a world: the page "LandPage" (large enough for every land,
// the focus points "center1" to "center6" on the homes 1 to 6, a loader per land) and every
// land's items. outlineSvg gives a land's picture.
std::string LandsFragment(const std::vector<ChartLand>& lands, const std::function<std::string(const ChartLand&)>& outlineSvg);

// The lands of an authored land table (data/tables/land.json); empty, with the reason in
// error, when it cannot be read.
std::vector<ChartLand> ChartLandsFromTable(const nlohmann::json& table, std::string& error);

// What `vexo-data chart` writes into an authoring folder: the map package's land fragment
// (ui/package_map/lands.json) and the outlines that were missing (ui/package_map/lands/),
// made for their lands. Outlines already there are kept: they may have been drawn by hand.
struct ChartSource {
    std::string fragment;
    std::map<std::string, std::string> newOutlines; // file relative to the package folder → SVG
};
ChartSource MakeChartSource(const std::filesystem::path& dataDir, std::string& error);

} // namespace Kestrola::Vexo::UI::Land
