#pragma once
#include "Toolkit/Geometry.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Kestrola::Vexo {

// The highlight drawn over a selected land or boat marker.
struct Material {
    std::string name;
    Toolkit::Color color;
    float width = 0; // outline width in pixels
};

// The camera that frames the land map scene.
struct SceneCamera {
    Toolkit::Vec2 position;
    float orthographicSize = 0; // half the visible height, in map units
};

// A fog bank's template, told apart by its name: how far its mist reaches round its own
// point and each land it hides, and its colours. The bank itself is drawn by code.
struct SceneTemplate {
    std::string name;
    float reach = 200;
    Toolkit::Color mist{0.9f, 0.89f, 0.85f, 1};
    Toolkit::Color fold{0.72f, 0.7f, 0.64f, 1};
};

// The few resources the scene itself supplies, set when the scene is made and only read
// afterwards. One lives with the game's scene.
class GlobalRes {
public:
    struct Fields {
        std::string m_CNFont; // font file used while the interface is Chinese
        std::string m_EnFont; // font file used while the interface is English
        Material m_SelectLandMat;
        SceneCamera m_MapCamera;
        std::vector<SceneTemplate> m_objFog;
    };
    // The sea scene as the game ships it: a gold highlight, the camera at the home screen's
    // zoom, and the three fog banks the tables name; no fonts.
    static Fields SeaScene();

    explicit GlobalRes(Fields fields);
    ~GlobalRes();
    GlobalRes(const GlobalRes&) = delete;
    GlobalRes& operator=(const GlobalRes&) = delete;

    static GlobalRes* Instance() { return m_Instance; }

    const std::string& CNFont() const { return m_Fields.m_CNFont; }
    const std::string& ENFont() const { return m_Fields.m_EnFont; }
    // A new copy on every call, so each marker owns its own highlight.
    std::shared_ptr<Material> SelectLandMat() const;
    SceneCamera& MapCamera() { return m_Fields.m_MapCamera; }
    // A copy of the first fog template of that name; none when no template has it.
    std::optional<SceneTemplate> GetFog(const std::string& name) const;

private:
    Fields m_Fields;
    static inline GlobalRes* m_Instance = nullptr;
};

} // namespace Kestrola::Vexo
