/*
 * Supplies the scene's fixed resources: SeaScene builds the default values, the constructor takes
 * a set over and publishes the object through the static m_Instance, and SelectLandMat and GetFog
 * hand out copies, which leaves the stored originals unchanged.
 */
#include "GlobalRes.h"

#include "Engine/Log.h"

#include <algorithm>

namespace Kestrola::Vexo {

GlobalRes::Fields GlobalRes::SeaScene()
{
    Fields fields;
    fields.m_SelectLandMat = {"selectLand", Toolkit::Color::FromRgba8(255, 214, 120, 235), 4};
    fields.m_MapCamera = {{0, 0}, 3.5f};
    fields.m_objFog = {{"fog_small", 170}, {"fog_medium", 210}, {"fog_large", 250}};
    return fields;
}

GlobalRes::GlobalRes(Fields fields) : m_Fields(std::move(fields))
{
    if (m_Instance)
        Engine::Log::Warning("GlobalRes: a second instance replaces the first");
    m_Instance = this;
}

GlobalRes::~GlobalRes()
{
    // After a replacement m_Instance already points to the newer object, so the older one going
    // away must not clear it.
    if (m_Instance == this)
        m_Instance = nullptr;
}

std::shared_ptr<Material> GlobalRes::SelectLandMat() const
{
    return std::make_shared<Material>(m_Fields.m_SelectLandMat);
}

std::optional<SceneTemplate> GlobalRes::GetFog(const std::string& name) const
{
    auto it = std::find_if(m_Fields.m_objFog.begin(), m_Fields.m_objFog.end(),
                           [&](const SceneTemplate& fog) { return fog.name == name; });
    if (it == m_Fields.m_objFog.end())
        return std::nullopt;
    return *it;
}

} // namespace Kestrola::Vexo
