/*
 * Runs the chart's view: which part of the page is shown, and how large. The messenger starts it,
 * re-centres it and blocks input; pinch and wheel both go through SetZoom, while window resizes
 * and explicit moves go through CentreOn. Both paths end in ApplyView, which clamps the camera
 * size, resizes and scales the map component and then scrolls it. The camera size is thus the
 * shared zoom state, and m_StrandSize, the panel size last measured, must be set before ApplyView
 * runs.
 */
#include "UI/Land/UI_Land_Map.h"

#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Data/StaticData.h"
#include "Engine/Clock.h"
#include "Engine/Log.h"
#include "GlobalRes.h"
#include "Logic/Land/LandLogic.h"
#include "Toolkit/Packages.h"
#include "Toolkit/ScrollPane.h"
#include "Toolkit/Stage.h"
#include "UI/Land/UI_LandMap_Wnd.h"
#include "UI/UIPkgNames.h"

#include <algorithm>
#include <cmath>

namespace Kestrola::Vexo::UI::Land {

using Common::MessengerEventDef;
using Toolkit::Vec2;

namespace {

// Owns the single scene. Instance returns null before Load and after Unload.
std::unique_ptr<UI_Land_Map> s_Scene;

// A pinch ends: for this long no drag may start, so the lifted finger does not scroll.
constexpr float kPinchSettle = 0.02f;

float Distance(Vec2 a, Vec2 b)
{
    return (a - b).Length();
}

} // namespace

UI_Land_Map& UI_Land_Map::Load()
{
    // The constructor is private, which std::make_unique could not call.
    if (!s_Scene)
        s_Scene.reset(new UI_Land_Map());
    return *s_Scene;
}

UI_Land_Map* UI_Land_Map::Instance()
{
    return s_Scene.get();
}

void UI_Land_Map::Unload()
{
    s_Scene.reset();
}

// The callbacks are members so that the destructor can remove the same listeners it added.
UI_Land_Map::UI_Land_Map()
    : m_ShowListener(Common::Callback<>::Bind(this, &UI_Land_Map::OnShow)),
      m_ToggleListener(Common::Callback<bool>::Bind(this, &UI_Land_Map::OnToggleOperationEvent)),
      m_GameStartListener(Common::Callback<>::Bind(this, &UI_Land_Map::OnGameStartEvent))
{
    if (!GlobalRes::Instance())
        m_OwnCamera = std::make_unique<SceneCamera>(SceneCamera{{0, 0}, m_DefaultZoom});
    // A window that has the input focus from the start counts as focused.
    m_isFocus = Engine::GetInput().HasFocus();
    Common::Messenger<>::AddListener(MessengerEventDef::LAND_MAP_START, m_ShowListener);
    Common::Messenger<bool>::AddListener(MessengerEventDef::MAP_OPERATE_TOGGLE, m_ToggleListener);
    Common::Messenger<>::AddListener(MessengerEventDef::GAME_START, m_GameStartListener);
    m_Stage = Toolkit::Stage::Current();
    if (m_Stage)
        m_InputHandler = m_Stage->AddInputHandler([this](const Engine::InputEvent& event) { OnInput(event); });
}

UI_Land_Map::~UI_Land_Map()
{
    Common::Messenger<>::RemoveListener(MessengerEventDef::GAME_START, m_GameStartListener);
    Common::Messenger<bool>::RemoveListener(MessengerEventDef::MAP_OPERATE_TOGGLE, m_ToggleListener);
    Common::Messenger<>::RemoveListener(MessengerEventDef::LAND_MAP_START, m_ShowListener);
    // The stored stage pointer is used only while it is still the current stage; otherwise it may
    // point to one that no longer exists.
    if (m_Stage && m_Stage == Toolkit::Stage::Current())
        m_Stage->RemoveInputHandler(m_InputHandler);
    if (m_LandWnd) {
        m_LandWnd->OnHide();
        m_LandWnd->OnDispose();
        m_LandWnd.reset();
    }
    if (m_Panel)
        m_Panel->Dispose();
}

// The own camera exists only if there were no global resources at construction. If there were,
// they must still exist whenever this is called.
SceneCamera& UI_Land_Map::Camera() const
{
    if (auto* res = GlobalRes::Instance())
        return res->MapCamera();
    return *m_OwnCamera;
}

float UI_Land_Map::CameraSize() const
{
    return Camera().orthographicSize;
}

void UI_Land_Map::OnShow()
{
    // A repeated start keeps the window and only resets zoom and position.
    if (m_LandWnd) {
        Camera().orthographicSize = m_DefaultZoom;
        CentreOn(StartCentre);
        return;
    }
    auto* stage = Toolkit::Stage::Current();
    m_MapCom = std::dynamic_pointer_cast<Toolkit::Component>(Toolkit::Packages::CreateObject(UIPkgNames::PKG_MAP, "LandMap_Wnd"));
    // Clearing m_MapCom makes the zoom, pinch and wheel code return early, and since no window was
    // made, a later start message tries again.
    if (!stage || !m_MapCom || !m_MapCom->GetScrollPane()) {
        Engine::Log::Error("UI_Land_Map: package_map has no scrolling LandMap_Wnd to show");
        m_MapCom.reset();
        return;
    }
    Camera().orthographicSize = m_DefaultZoom;
    // The chart lies under every view, as large as the window.
    m_Panel = std::make_shared<Toolkit::Component>();
    m_Panel->SetName("LandMap");
    m_Panel->SetOpaque(false);
    m_Panel->MakeFullScreen();
    m_Panel->AddChild(m_MapCom);
    stage->Root().AddChildAt(m_Panel, 0);
    // The wheel zooms through OnInput, so the pane must not scroll on it as well.
    m_MapCom->GetScrollPane()->SetMouseWheelEnabled(false);
    m_LandWnd = std::make_unique<UI_LandMap_Wnd>(m_MapCom);
    // ApplyView derives the map's size from this, so it has to be set before CentreOn.
    m_StrandSize = m_Panel->Size();
    m_LandWnd->OnShown();
    CentreOn(StartCentre);
}

void UI_Land_Map::OnGameStartEvent()
{
    if (!m_LandWnd)
        return;
    Camera().orthographicSize = m_StrandZoom;
    // The player's home, its name and its boats in the middle of what the panels leave free
    // (as near as the page's edge allows), not under them.
    const auto* home = Data::StaticData::LandMgr().GetLandById(Logic::Land::LandLogic::CurMainLandId());
    CentreOn(home ? Vec2{home->MarkPoint().x, home->MarkPoint().y} + HomeInView : StartCentre);
}

// Works as a counter: pinch and wheel are blocked while it is below zero. Two calls with false
// give -2 and need two calls with true to unblock, so callers must pair them.
void UI_Land_Map::OnToggleOperationEvent(bool canOperation)
{
    m_CannotOperate += canOperation ? 1 : -1;
}

float UI_Land_Map::MaxZoom() const
{
    if (!(m_StrandSize.x > 0 && m_StrandSize.y > 0))
        return m_MaxZoom;
    Vec2 page = m_LandWnd ? m_LandWnd->Page()->Size() : m_ViewSize;
    Vec2 bound{std::min(m_ViewSize.x, page.x), std::min(m_ViewSize.y, page.y)};
    // For a 1920 by 1080 panel and a page larger than the bound, the ratios are 5500 / 1920 =
    // 2.865 and 3100 / 1080 = 2.870; the smaller one times 5 gives about 14.32, just under
    // m_MaxZoom. The outer max keeps the result at or above m_MinZoom, as std::clamp in ApplyView
    // requires.
    float fit = std::min(bound.x / m_StrandSize.x, bound.y / m_StrandSize.y) * m_StrandZoom;
    return std::max(m_MinZoom, std::min(m_MaxZoom, fit));
}

Vec2 UI_Land_Map::ViewCentre() const
{
    return m_LandWnd ? m_LandWnd->ViewCentre() : Vec2{};
}

void UI_Land_Map::CentreOn(Vec2 pagePoint)
{
    if (m_Panel)
        ApplyView(pagePoint, m_Panel->Size() * 0.5f);
}

void UI_Land_Map::SetZoom(float size, Vec2 aboutStagePoint)
{
    if (!m_MapCom || !m_Panel)
        return;
    // The page point under the given stage point is worked out while the old scale and scroll
    // position still apply. Changing the size first would make the chart slide away from the
    // fingers or pointer.
    Vec2 local = m_MapCom->GlobalToLocal(aboutStagePoint);
    Vec2 page = local + m_MapCom->GetScrollPane()->Position();
    Camera().orthographicSize = size;
    ApplyView(page, aboutStagePoint);
}

void UI_Land_Map::ApplyView(Vec2 keepPagePoint, Vec2 atStagePoint)
{
    if (!m_MapCom || !m_Panel)
        return;
    // A reference, so the clamped size is written back to the camera. A NaN would pass through
    // std::clamp unchanged, hence the fallback to m_StrandZoom.
    float& size = Camera().orthographicSize;
    size = std::clamp(std::isfinite(size) ? size : m_StrandZoom, m_MinZoom, MaxZoom());
    // With a 1920 by 1080 panel and size 3.5 the component becomes 1344 by 756 and is scaled by
    // 1.429 to fill the panel again. Centring on page point (3056, 1238) then scrolls to (3056 -
    // 672, 1238 - 378) = (2384, 860).
    m_CurMapSize = m_StrandSize * (size / m_StrandZoom);
    m_MapCom->SetSize(m_CurMapSize);
    Vec2 panel = m_Panel->Size();
    float scale = m_CurMapSize.x > 0 ? panel.x / m_CurMapSize.x : 1;
    m_MapCom->SetScale({scale, scale});
    Vec2 at = m_Panel->GlobalToLocal(atStagePoint);
    m_MapCom->GetScrollPane()->SetPosition(keepPagePoint - at * (1 / scale));
}

void UI_Land_Map::Update()
{
    if (m_LandWnd)
        m_LandWnd->OnUpdate();
    if (!m_Panel || !m_MapCom)
        return;
    // A new window size: the view is measured again, at the same zoom and centre.
    if (m_Panel->Size() != m_StrandSize && m_Panel->Size().x > 0 && m_Panel->Size().y > 0) {
        // Read before CentreOn resizes the map component, so the old middle of the view is the one
        // kept.
        Vec2 centre = ViewCentre();
        m_StrandSize = m_Panel->Size();
        CentreOn(centre);
    }
    Pinch();
}

void UI_Land_Map::Pinch()
{
    auto& input = Engine::GetInput();
    m_isFocus = input.HasFocus();
    int64_t now = Engine::GetClock().NowNs();
    // Zero on the first call. The time is stored on every call, so a pinch after a long pause does
    // not begin with a huge step.
    float dt = m_LastNs < 0 ? 0.0f : static_cast<float>(now - m_LastNs) / 1e9f;
    m_LastNs = now;
    auto* pane = m_MapCom->GetScrollPane();
    if (m_isFocus && m_CannotOperate >= 0 && input.TouchCount() == 2) {
        if ((touch1.phase == Engine::TouchPhase::Began || touch2.phase == Engine::TouchPhase::Began) && pane->IsDragging())
            pane->CancelDragging();
        touch1 = input.GetTouch(0);
        touch2 = input.GetTouch(1);
        if (touch2.phase == Engine::TouchPhase::Moved || touch1.phase == Engine::TouchPhase::Moved) {
            // Movement of either finger ends a settling period that had begun, since the pinch is
            // still going on.
            m_IsScale = false;
            m_TempTime = 0;
            Vec2 a{touch1.x, touch1.y}, b{touch2.x, touch2.y};
            Vec2 a0 = a - Vec2{touch1.deltaX, touch1.deltaY}, b0 = b - Vec2{touch2.deltaX, touch2.deltaY};
            // Subtracting the deltas gives the previous finger positions. Fingers going from 200
            // to 240 apart give d = 40, which lowers the camera size by 0.4, for example from 5 to
            // 4.6.
            float d = Distance(a, b) - Distance(a0, b0);
            auto* stage = Toolkit::Stage::Current();
            Vec2 middle = stage ? stage->ScreenToStage((a + b) * 0.5f) : (a + b) * 0.5f;
            // Spreading the fingers zooms in, about the point between them.
            SetZoom(CameraSize() - d * m_ZoomSpeed, middle);
            pane->CancelDragging();
        } else if (touch2.phase == Engine::TouchPhase::Ended || touch1.phase == Engine::TouchPhase::Ended) {
            m_IsScale = true;
            if (pane->IsDragging())
                pane->CancelDragging();
        }
    }
    // Stands outside the two-finger test because it must go on after a finger has left. With 16 ms
    // frames it reaches 0.016 and then 0.032, so dragging is cancelled on two frames.
    if (m_IsScale) {
        m_TempTime += dt;
        pane->CancelDragging();
        if (m_TempTime >= kPinchSettle) {
            m_IsScale = false;
            m_TempTime = 0;
        }
    }
}

void UI_Land_Map::OnInput(const Engine::InputEvent& event)
{
    // A second finger down makes it a pinch: the first one no longer drags the chart.
    if (const auto* touch = std::get_if<Engine::TouchEvent>(&event);
        touch && touch->phase == Engine::TouchPhase::Began && Engine::GetInput().TouchCount() >= 2 && m_MapCom)
        m_MapCom->GetScrollPane()->CancelDragging();
    const auto* wheel = std::get_if<Engine::WheelEvent>(&event);
    auto* stage = Toolkit::Stage::Current();
    if (!wheel || !m_MapCom || !stage || m_CannotOperate < 0 || wheel->delta == 0)
        return;
    Vec2 at = stage->ScreenToStage({wheel->x, wheel->y});
    // Only over the chart itself, not over a panel of a view.
    auto hit = stage->HitTest(at);
    bool onMap = false;
    // The hit object is usually a child of the chart, so its parents are walked until the map
    // component is found or the root is passed.
    for (const Toolkit::Object* o = hit.get(); o && !onMap; o = o->Parent())
        onMap = o == m_MapCom.get();
    if (onMap)
        SetZoom(CameraSize() * std::pow(WheelZoom, wheel->delta), at);
}

} // namespace Kestrola::Vexo::UI::Land
