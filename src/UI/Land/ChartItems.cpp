/*
 * Turns the authored land table and a picture per land into the JSON fragment of the map package.
 * MakeChartSource drives the work: it parses the table, then gives LandsFragment a callback that
 * reads a land's outline from disk or draws a missing one. LandsFragment takes the view box from
 * that picture and has MakeLandItems lay out the land around it. Results are returned in memory;
 * nothing here writes a file. Places are measured from a land's mark point until they are shifted
 * to a component's corner or to the page.
 */
#include "UI/Land/ChartItems.h"

#include "Common/EnumTraits.h"
#include "Data/Authoring/SourceReader.h"
#include "Engine/FileRead.h"
#include "Toolkit/Utf8.h"
#include "UI/Land/LandOutline.h"

#include <algorithm>
#include <cmath>

namespace Kestrola::Vexo::UI::Land {

using Json = nlohmann::ordered_json;
using Toolkit::Rect;
using Toolkit::Vec2;

namespace {

// Also the width reckoned for one character when a plate is sized, so a larger font widens the
// plates too.
constexpr float kNameSize = 34;
constexpr float kPlateHeight = 50;
// The plate hangs below the harbour, clear of the boats lying there.
constexpr float kPlateTop = 36;
// Room around the lands at the page's far edges.
constexpr float kPageMargin = 420;
// An outline is a few kilobytes; a file far larger is not one of ours.
constexpr uint64_t kMaxOutlineBytes = 4ull << 20;

Json Pair(float a, float b)
{
    return Json::array({std::round(a), std::round(b)});
}

// The far edges are compared as edges and the size follows from them, since the two boxes may
// start at different corners.
Rect Union(const Rect& a, const Rect& b)
{
    float l = std::min(a.x, b.x), t = std::min(a.y, b.y);
    return {l, t, std::max(a.Right(), b.Right()) - l, std::max(a.Bottom(), b.Bottom()) - t};
}

} // namespace

std::string LandComponentName(int32_t landId)
{
    return "Land_" + std::to_string(landId);
}

std::string LandImageName(int32_t landId)
{
    return "land_" + std::to_string(landId);
}

std::string LandImageFile(int32_t landId)
{
    return "lands/" + std::to_string(landId) + ".svg";
}

LandItems MakeLandItems(const ChartLand& land, Rect viewBox)
{
    // Counted in code points, not bytes, so an accented letter does not widen the plate. Three
    // characters give 3 * 34 + 40 = 142; two would give 108 and are raised to 120.
    auto chars = static_cast<float>(Toolkit::DecodeUtf8(land.name).size());
    float plateWidth = std::max(120.0f, chars * kNameSize + 40);
    Rect plate{-plateWidth / 2, kPlateTop, plateWidth, kPlateHeight};
    Vec2 fight{0, viewBox.y + 18};
    Vec2 flag{0, viewBox.y + viewBox.height * 0.42f};
    // Everything is placed from the mark point; the component's corner is the far top left.
    Rect box = Union(Union(viewBox, plate), {fight.x - 1, fight.y - 1, 2, 2});
    // With a view box {-100, -150, 200, 180} and a plate 142 wide, the box is {-100, -150, 200,
    // 236}: the plate's bottom at 86 reaches below the picture's at 30. The fight marker at (0,
    // -132) is then written as (100, 18).
    Vec2 corner{box.x, box.y};
    auto at = [&](Vec2 p) { return Pair(p.x - corner.x, p.y - corner.y); };

    Json children = Json::array();
    children.push_back({{"type", "image"}, {"name", "img"}, {"xy", at({viewBox.x, viewBox.y})},
                        {"size", Pair(viewBox.width, viewBox.height)}, {"src", LandImageName(land.id)}});
    children.push_back({{"type", "graph"}, {"name", "fight"}, {"xy", at(fight)}, {"touchable", false}});
    // Other types have no "flag" child, so code that looks for it must expect none.
    if (land.type == Common::LandType::RegimeLead)
        children.push_back({{"type", "graph"}, {"name", "flag"}, {"xy", at(flag)}, {"touchable", false}});
    children.push_back({{"type", "image"}, {"name", "plate"}, {"xy", at({plate.x, plate.y})},
                        {"size", Pair(plate.width, plate.height)}, {"src", "namePlate"}});
    children.push_back({{"type", "text"},       {"name", "name"},    {"xy", at({plate.x, plate.y})},
                        {"size", Pair(plate.width, plate.height)},  {"text", land.name},
                        {"fontSize", kNameSize}, {"color", "#2a1c0c"}, {"align", "center"},
                        {"valign", "middle"},   {"singleLine", true}});
    LandItems items;
    items.component = {{"size", Pair(box.width, box.height)}, {"opaque", false}, {"children", children}};
    items.image = {{"file", LandImageFile(land.id)}, {"size", Pair(viewBox.width, viewBox.height)}};
    // The component's corner is put back on the page: a mark at (1000, 800) and a corner of (-100,
    // -150) place the loader at (900, 650), which brings the component's own zero point onto the
    // mark.
    items.loader = {land.mark.x + corner.x, land.mark.y + corner.y, std::round(box.width), std::round(box.height)};
    items.loader.x = std::round(items.loader.x);
    items.loader.y = std::round(items.loader.y);
    return items;
}

std::string LandsFragment(const std::vector<ChartLand>& lands, const std::function<std::string(const ChartLand&)>& outlineSvg)
{
    Json components = Json::object(), images = Json::object(), pageChildren = Json::array();
    // The least extent of the page; lands can only push it outwards. With no lands the rounding
    // below makes it 2300 by 1300.
    Vec2 far{2208, 1242};
    // A home that the table lacks simply gets no focus point; the others keep their numbers.
    for (int home = 1; home <= 6; ++home) {
        auto it = std::find_if(lands.begin(), lands.end(), [&](const ChartLand& l) { return l.id == home; });
        if (it != lands.end())
            pageChildren.push_back({{"type", "graph"}, {"name", "center" + std::to_string(home)},
                                    {"xy", Pair(it->mark.x, it->mark.y)}, {"touchable", false}});
    }
    // Asks for each land's picture once, in table order. Ids must be unique: a repeated one would
    // overwrite the earlier component and picture but still add a second loader.
    for (const auto& land : lands) {
        LandItems items = MakeLandItems(land, SvgViewBox(outlineSvg(land)));
        components[LandComponentName(land.id)] = items.component;
        images[LandImageName(land.id)] = items.image;
        pageChildren.push_back({{"type", "loader"},
                                {"name", std::to_string(land.id)},
                                {"xy", Pair(items.loader.x, items.loader.y)},
                                {"size", Pair(items.loader.width, items.loader.height)},
                                {"src", LandComponentName(land.id)},
                                {"fill", "none"}});
        // A loader ending at x = 2500 moves the extent to 2920, while one ending at 1500 leaves
        // 2208 standing.
        far = {std::max(far.x, items.loader.Right() + kPageMargin), std::max(far.y, items.loader.Bottom() + kPageMargin)};
    }
    // Rounded up to full hundreds, so 2920 becomes 3000 and the margin is never cut.
    Json page = {{"size", Pair(std::ceil(far.x / 100) * 100, std::ceil(far.y / 100) * 100)},
                 {"opaque", false},
                 {"children", pageChildren}};
    Json all = Json::object();
    // ordered_json keeps the order of insertion, so the page comes first and the lands follow in
    // table order, which keeps the written text stable between runs.
    all["LandPage"] = page;
    for (auto& [name, component] : components.items())
        all[name] = component;
    Json fragment = {{"format", "vexo-ui-package"}, {"version", 1}, {"name", "package_map"}, {"components", all},
                     {"images", images}};
    return fragment.dump(1) + "\n";
}

// All or nothing: the first bad record ends the reading and drops the lands already gathered. On
// success error is left untouched.
std::vector<ChartLand> ChartLandsFromTable(const nlohmann::json& table, std::string& error)
{
    std::vector<ChartLand> lands;
    if (!table.is_object() || !table.contains("lands") || !table["lands"].is_array()) {
        error = "the land table has no list \"lands\"";
        return {};
    }
    for (const auto& record : table["lands"]) {
        ChartLand land;
        auto type = record.contains("Type") && record["Type"].is_string()
                        ? Common::EnumFromName<Common::LandType>(record["Type"].get<std::string>())
                        : std::nullopt;
        // A missing MarkPoint becomes an empty array, which the size test below rejects along with
        // arrays of the wrong length.
        const auto& mark = record.value("MarkPoint", nlohmann::json::array());
        // The id must be stored as an integer: 7 passes, 7.0 does not. These tests come before the
        // get calls below, which would throw on a wrong kind of value.
        if (!record.contains("LandID") || !record["LandID"].is_number_integer() || !type || !mark.is_array() ||
            mark.size() != 2 || !mark[0].is_number() || !mark[1].is_number()) {
            error = "a land without a whole LandID, a known Type or a MarkPoint [x, y]";
            return {};
        }
        land.id = record["LandID"].get<int32_t>();
        // A name is optional; without one the land still gets a plate of the least width.
        land.name = record.value("Name", std::string());
        land.type = *type;
        land.mark = {mark[0].get<float>(), mark[1].get<float>()};
        lands.push_back(std::move(land));
    }
    return lands;
}

// The caller must pass an empty error, because the steps below take any text in it as a failure
// and return an empty source.
ChartSource MakeChartSource(const std::filesystem::path& dataDir, std::string& error)
{
    const auto tablePath = dataDir / "tables" / "land.json";
    Engine::FileReadError readError;
    auto bytes = Engine::ReadWholeFile(tablePath.string(), Data::Authoring::kMaxSourceBytes, &readError);
    // The last argument turns exceptions off, so malformed text gives a discarded value, told
    // apart from an unreadable file in the message below.
    auto table = bytes ? nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false) : nlohmann::json();
    if (!bytes || table.is_discarded()) {
        error = tablePath.generic_string() + (bytes ? ": cannot be read as JSON" : ": cannot be read (" + readError.reason + ")");
        return {};
    }
    auto lands = ChartLandsFromTable(table, error);
    if (!error.empty())
        return {};
    ChartSource source;
    const auto folder = dataDir / "ui" / "package_map";
    source.fragment = LandsFragment(lands, [&](const ChartLand& land) {
        const auto path = folder / LandImageFile(land.id);
        Engine::FileReadError outlineError;
        if (auto svg = Engine::ReadWholeFile(path.string(), kMaxOutlineBytes, &outlineError))
            return std::string(svg->begin(), svg->end());
        // One there that cannot be read is reported, never replaced: it may be drawn by hand.
        if (!outlineError.missing) {
            // Only the first failure is kept. The empty picture lets LandsFragment run on to its
            // end, but the fragment built from it is thrown away after the call.
            if (error.empty())
                error = path.generic_string() + ": cannot be read (" + outlineError.reason + ")";
            return std::string();
        }
        // Made from the id and type alone, so another run draws the same coast. The key is the
        // path relative to the package folder, the same one the image item names.
        std::string svg = OutlineSvg(MakeOutline(land.id, land.type), land.id, land.type);
        source.newOutlines[LandImageFile(land.id)] = svg;
        return svg;
    });
    if (!error.empty())
        return {};
    return source;
}

} // namespace Kestrola::Vexo::UI::Land
