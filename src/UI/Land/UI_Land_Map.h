#pragma once
#include "Common/Callback.h"
#include "Engine/Input.h"
#include "Toolkit/Geometry.h"

#include <memory>

namespace Kestrola::Vexo {
struct SceneCamera;
}
namespace Kestrola::Vexo::Toolkit {
class Component;
class Stage;
} // namespace Kestrola::Vexo::Toolkit

namespace Kestrola::Vexo::UI::Land {

class UI_LandMap_Wnd;

// The sea scene's map: a full-screen layer under every view, whose map component shows a
// part of the chart as large as the camera's zoom asks (a larger size shows more). It makes
// the map window on the first map start, sets the start view, zooms by a two-finger pinch
// and by the wheel about the point between the fingers or under the pointer, within the
// camera's range and never past the view's bound or the page, follows the window's size
// (the view is measured again when it changes) and drives the map window every frame.
class UI_Land_Map {
public:
    // The scene is loaded once and lives until Unload.
    static UI_Land_Map& Load();
    static UI_Land_Map* Instance();
    static void Unload();

    ~UI_Land_Map();
    UI_Land_Map(const UI_Land_Map&) = delete;
    UI_Land_Map& operator=(const UI_Land_Map&) = delete;

    void OnShow();
    void OnToggleOperationEvent(bool canOperation);
    void OnGameStartEvent();
    // Every frame: the map window, the pinch, the window's size.
    void Update();

    // The camera's size now, and a new one about a stage point (clamped to the range).
    float CameraSize() const;
    void SetZoom(float size, Toolkit::Vec2 aboutStagePoint);
    // The page point in the middle of the view; moves the view to centre a point.
    Toolkit::Vec2 ViewCentre() const;
    void CentreOn(Toolkit::Vec2 pagePoint);
    // The largest camera size the window allows now (the view stays within its bound).
    float MaxZoom() const;

    UI_LandMap_Wnd* LandWnd() const { return m_LandWnd.get(); }
    const std::shared_ptr<Toolkit::Component>& Panel() const { return m_Panel; }
    const std::shared_ptr<Toolkit::Component>& MapCom() const { return m_MapCom; }
    Toolkit::Vec2 StrandSize() const { return m_StrandSize; }
    Toolkit::Vec2 CurMapSize() const { return m_CurMapSize; }
    int CannotOperate() const { return m_CannotOperate; }
    bool IsFocus() const { return m_isFocus; }

    static constexpr float m_ZoomSpeed = 0.01f;
    static constexpr float m_MinZoom = 2;
    static constexpr float m_MaxZoom = 14.5f;
    static constexpr float m_DefaultZoom = 3.5f;
    static constexpr float m_StrandZoom = 5;
    static constexpr Toolkit::Vec2 m_ViewSize{5500, 3100};
    // The page point the first view centres on (the home of the middle sea).
    static constexpr Toolkit::Vec2 StartCentre{1952 + 1104, 617 + 621};
    // At a game's start the view centres this far below the player's home: the panels at
    // the top take less of the screen than the fleet's at the bottom, and the home's boats
    // lie below its name.
    static constexpr Toolkit::Vec2 HomeInView{0, 85};
    // One wheel step zooms by this much.
    static constexpr float WheelZoom = 0.88f;

private:
    UI_Land_Map();
    void ApplyView(Toolkit::Vec2 keepPagePoint, Toolkit::Vec2 atStagePoint);
    void Pinch();
    void OnInput(const Engine::InputEvent& event);
    SceneCamera& Camera() const;

    std::shared_ptr<Toolkit::Component> m_Panel;
    std::shared_ptr<Toolkit::Component> m_MapCom;
    std::unique_ptr<UI_LandMap_Wnd> m_LandWnd;
    std::unique_ptr<SceneCamera> m_OwnCamera; // without the scene's global resources
    Toolkit::Vec2 m_CurMapSize{1, 1};
    Toolkit::Vec2 m_StrandSize;
    bool m_isFocus = false;
    int m_CannotOperate = 0;
    Engine::InputState::Touch touch1;
    Engine::InputState::Touch touch2;
    float m_TempTime = 0;
    bool m_IsScale = false;
    int64_t m_LastNs = -1;
    int m_InputHandler = 0;
    Toolkit::Stage* m_Stage = nullptr;
    Common::Callback<> m_ShowListener;
    Common::Callback<bool> m_ToggleListener;
    Common::Callback<> m_GameStartListener;
};

} // namespace Kestrola::Vexo::UI::Land
