/*
 * Gives a chart to the lands of the static table that the page has no child for. Their outlines
 * are drawn in memory, laid out by MakeLandItems and registered together as one package; only then
 * are loaders added that point to its components. The page stays as it was if no land is missing
 * or the package is rejected. RemoveWorldLands drops the package but does not touch the page's
 * loaders.
 */
#include "UI/Land/ChartWorld.h"

#include "Data/StaticData.h"
#include "Engine/Log.h"
#include "Toolkit/Loader.h"
#include "Toolkit/Packages.h"
#include "UI/Land/ChartItems.h"
#include "UI/Land/LandOutline.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Kestrola::Vexo::UI::Land {

namespace {
// Room kept round the lands at the page's far edges.
constexpr float kPageMargin = 420;
} // namespace

void MakeWorldLands(Toolkit::Component& page)
{
    nlohmann::ordered_json components = nlohmann::ordered_json::object(), images = nlohmann::ordered_json::object();
    std::map<std::string, std::shared_ptr<const std::vector<uint8_t>>> files;
    std::vector<std::pair<int32_t, Toolkit::Rect>> loaders;
    for (const auto& [landId, info] : Data::StaticData::LandMgr().AllLand()) {
        // The child's name is the land's id, as the loaders added below are named too, so lands
        // already placed are passed over.
        if (page.GetChild(std::to_string(landId)))
            continue;
        ChartLand land{landId, info->Name(), info->Type(), {info->MarkPoint().x, info->MarkPoint().y}};
        std::string svg = OutlineSvg(MakeOutline(landId, info->Type()), landId, info->Type());
        LandItems items = MakeLandItems(land, SvgViewBox(svg));
        components[LandComponentName(landId)] = items.component;
        images[LandImageName(landId)] = items.image;
        // The bytes are shared, so whoever keeps the pointer still has them after this map is
        // gone.
        files[LandImageFile(landId)] = std::make_shared<const std::vector<uint8_t>>(svg.begin(), svg.end());
        loaders.emplace_back(landId, items.loader);
    }
    if (loaders.empty())
        return;
    nlohmann::ordered_json package = {{"format", "vexo-ui-package"}, {"version", 1}, {"name", kWorldPackage},
                                      {"components", components}, {"images", images}};
    // The lookup refers to the local map of files, so it may run only during this call. A name it
    // does not know gives null.
    auto registered = Toolkit::Packages::AddFromJson(package.dump(), kWorldPackage, {}, [&](const std::string& file) {
        auto it = files.find(file);
        return it == files.end() ? nullptr : it->second;
    });
    if (!registered) {
        Engine::Log::Error("Map: the lands made for this world are rejected (see above)");
        return;
    }
    Engine::Log::Debug("Map: outlines made for {} lands", loaders.size());
    // Starts from the present size, so the page never shrinks: a width of 2300 and a box ending at
    // 2100 give 2520.
    Toolkit::Vec2 far = page.Size();
    for (const auto& [landId, box] : loaders) {
        auto loader = std::make_shared<Toolkit::Loader>();
        loader->SetName(std::to_string(landId));
        loader->SetFill(Toolkit::LoaderFill::None);
        loader->SetPosition({box.x, box.y});
        loader->SetSize({box.width, box.height});
        loader->SetUrl(Toolkit::Packages::GetItemUrl(kWorldPackage, LandComponentName(landId)));
        page.AddChild(loader);
        far = {std::max(far.x, box.Right() + kPageMargin), std::max(far.y, box.Bottom() + kPageMargin)};
    }
    page.SetSize(far);
}

void RemoveWorldLands()
{
    Toolkit::Packages::Remove(kWorldPackage);
}

} // namespace Kestrola::Vexo::UI::Land
