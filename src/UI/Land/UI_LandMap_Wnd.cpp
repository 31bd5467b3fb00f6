/*
 * Shows the sea chart as a page of sea, lands and fog, with a second layer above it for boats,
 * sail lines, fights and tips. The constructor builds the page and subscribes to game messages;
 * the handlers then add, move or drop markers, and OnUpdate advances boats, fights and the running
 * view move. Pooled markers come as a controller and a plane, and the lists holding them must
 * change together. View moves go through StartMove and EndMove, whose callback may carry the game
 * on. OnShown brings in boats and fog, OnHide releases boats and fights, and ResetMap returns the
 * chart to its state before a game.
 */
#include "UI/Land/UI_LandMap_Wnd.h"

#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Data/StaticData.h"
#include "Data/Tips/SystemTips.h"
#include "Engine/Log.h"
#include "Logic/Boat/BoatData.h"
#include "Logic/Boat/BoatLogic.h"
#include "Logic/Boat/SailData.h"
#include "Logic/Fight/FightLandData.h"
#include "Logic/Land/LandLogic.h"
#include "Toolkit/Graph.h"
#include "Toolkit/Image.h"
#include "Toolkit/Loader.h"
#include "Toolkit/Packages.h"
#include "Toolkit/ScrollPane.h"
#include "Toolkit/TextField.h"
#include "Toolkit/Utf8.h"
#include "UI/Fight/UI_Fight_Ctrl.h"
#include "UI/Land/ChartWorld.h"
#include "UI/Land/MapPool.h"
#include "UI/Land/SeaChart.h"
#include "UI/Land/UI_LandMap_Item.h"
#include "UI/Land/UI_Land_BoatDisembarkItem.h"
#include "UI/Land/UI_Land_BoatItem.h"
#include "UI/Land/UI_Land_Fog.h"
#include "UI/Land/UI_Land_SailLine.h"
#include "UI/UIWindows.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_set>

namespace Kestrola::Vexo::UI::Land {

using Common::MessengerEventDef;
using Data::StaticData;
using Logic::Land::LandLogic;
using BoatPtr = std::shared_ptr<Logic::Boat::BoatData>;
using Toolkit::Rect;
using Toolkit::Vec2;

namespace {

// The result is used unconverted as a position both in the page and in the layer above it, so the
// two must keep the same origin.
Vec2 MarkPoint(int32_t landId)
{
    auto p = StaticData::LandMgr().GetLandPos(landId);
    return {p.x, p.y};
}

// Moves start and stop gently, and still end on their frame.
float Ease(float t)
{
    // Half a cosine wave: 0 gives 0, 0.25 gives about 0.15, 0.5 gives 0.5 and 1 gives 1. The clamp
    // holds the curve at its ends for any input outside 0 to 1.
    return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * std::clamp(t, 0.0f, 1.0f));
}

} // namespace

// Subscribes a method and stores the matching removal for the destructor. The types are written
// out at the call, which also picks the right method where a name is overloaded, as
// OnClearSelectEvent is.
template <typename... Args>
void UI_LandMap_Wnd::Listen(const char* event, void (UI_LandMap_Wnd::*method)(Args...))
{
    // One handler is copied into both the subscription and its removal, so the removal names the
    // same callback. The event is kept as a bare pointer, so its text must outlive the window.
    auto handler = Common::Callback<Args...>::Bind(this, method);
    Common::Messenger<Args...>::AddListener(event, handler);
    m_Unlisten.push_back([event, handler] { Common::Messenger<Args...>::RemoveListener(event, handler); });
}

// The order matters: the page first, then the loaders by land id, then the sea, which places its
// names around those loaders, and last the land items, which record their index among the children
// already there.
UI_LandMap_Wnd::UI_LandMap_Wnd(Toolkit::ComponentPtr mapCom)
{
    UIBase::OnCreate(mapCom);
    m_comMap = mapCom ? mapCom->GetChildAs<Toolkit::Component>("LandPage") : nullptr;
    if (!m_comMap) {
        Engine::Log::Error("UI_LandMap_Wnd: the map has no LandPage");
        // An empty page stands in, so the rest of the class can use m_comMap without a null check.
        // The lands then have no loader in it unless MakeWorldLands supplies one.
        m_comMap = std::make_shared<Toolkit::Component>();
        m_comMap->SetOpaque(false);
        if (mapCom)
            mapCom->AddChild(m_comMap);
    }
    // May be null, for instance without a map; users of the pane test it, and ViewRect then takes
    // the whole page as the view.
    m_ScrollPane = mapCom ? mapCom->GetScrollPane() : nullptr;
    // Runs before the page is measured and searched for loaders, so what it does to the page
    // counts in both.
    MakeWorldLands(*m_comMap);
    // The page changes seldom; what moves lies on a layer above it, drawn after it, so a
    // window keeping the pixels of a frame's unchanged first calls keeps the page's.
    m_comTop = std::make_shared<Toolkit::Component>();
    m_comTop->SetName("LandTop");
    m_comTop->SetOpaque(false);
    // Same size as the page, since positions computed for the page are used in this layer as they
    // are.
    m_comTop->SetSize(m_comMap->Size());
    if (mapCom)
        mapCom->AddChild(m_comTop);
    for (const auto& [landId, info] : StaticData::LandMgr().AllLand()) {
        // A loader is found by its name, the land id in decimal: land 12 is the child "12". A land
        // without one is passed over here and reported by GetLandItem below.
        auto loader = m_comMap->GetChildAs<Toolkit::Loader>(std::to_string(landId));
        if (!loader)
            continue;
        if (m_dicLandLoader.contains(landId))
            Engine::Log::Error("UI_LandMap_Wnd OnCreate has the same landId , {}", landId);
        m_dicLandLoader[landId] = loader;
    }
    // Needs m_dicLandLoader filled, and shifts the page's children up by inserting below them, so
    // it comes before any land item reads its index.
    MakeSea();
    // The children are named from 1 and the array counts from 0: "center1" goes to slot 0. A
    // missing child leaves a null, which OnSelectFocusLand checks.
    for (size_t i = 0; i < m_CenterArray.size(); ++i)
        m_CenterArray[i] = m_comMap->GetChild("center" + std::to_string(i + 1));
    for (const auto& [landId, info] : StaticData::LandMgr().AllLand())
        GetLandItem(landId);

    Listen<BoatPtr>(MessengerEventDef::LAND_BOAT_SELECT, &UI_LandMap_Wnd::OnShowBoatOperateUI);
    Listen<BoatPtr>(MessengerEventDef::LAND_BOAT_SAIL, &UI_LandMap_Wnd::BoatSailEvent);
    Listen<std::shared_ptr<Logic::Boat::SailData>>(MessengerEventDef::LAND_DRAW_LINE, &UI_LandMap_Wnd::OnDrawLine);
    Listen<>(MessengerEventDef::LAND_CLEAR_LINE, &UI_LandMap_Wnd::ClearDrawLine);
    Listen<bool>(MessengerEventDef::GAME_PAUSE, &UI_LandMap_Wnd::OnPauseGameEvent);
    Listen<BoatPtr>(MessengerEventDef::MAINLAND_REFRESH_BOAT, &UI_LandMap_Wnd::AddNewBoat);
    Listen<BoatPtr>(MessengerEventDef::REMOVE_BOAT, &UI_LandMap_Wnd::SellBoat);
    Listen<int32_t>(MessengerEventDef::LAND_SELECT_CANCEL, &UI_LandMap_Wnd::OnClearSelectEvent);
    Listen<>(MessengerEventDef::BOAT_SELECT_CANCEL, &UI_LandMap_Wnd::OnCancelSelectBoat);
    Listen<int32_t>(MessengerEventDef::REFRESH_LANDBOAT, &UI_LandMap_Wnd::RefreshBoatPostion);
    Listen<int32_t>(MessengerEventDef::LAND_FIGHT, &UI_LandMap_Wnd::OnLandFightEvent);
    Listen<int32_t>(MessengerEventDef::LAND_FIGHT_FINISH, &UI_LandMap_Wnd::OnRemoveLandFightEvent);
    Listen<const Data::Land::FogInfo*>(MessengerEventDef::LAND_FOG_UNLOCK, &UI_LandMap_Wnd::OnUnlockFogEvent);
    Listen<int32_t>(MessengerEventDef::LAND_SELECT_FOCUS, &UI_LandMap_Wnd::OnSelectFocusLand);
    Listen<>(MessengerEventDef::GAME_START, &UI_LandMap_Wnd::OnGameStartEvent);
    Listen<std::shared_ptr<Logic::Player::RoleData>, int32_t>(MessengerEventDef::LAND_REGIME_FLAG,
                                                              &UI_LandMap_Wnd::OnRefreshFlagEvent);
    Listen<int32_t>(MessengerEventDef::LAND_CHANGE_BUILDPROCESS, &UI_LandMap_Wnd::OnChangeLandBuildProcess);
    Listen<>(MessengerEventDef::LAND_CHECK_REGIME, &UI_LandMap_Wnd::OnCheckRegimeEvent);
    Listen<std::shared_ptr<Logic::Fight::FightLandData>>(MessengerEventDef::LAND_MOVE_FOCUS, &UI_LandMap_Wnd::OnMoveFocusEvent);
    Listen<std::shared_ptr<Logic::Fight::FightLandData>>(MessengerEventDef::LAND_FLAG_REMOVE, &UI_LandMap_Wnd::OnRemoveFlagEvent);
    Listen<int32_t>(MessengerEventDef::LAND_FIGHT_ADDBLOOD, &UI_LandMap_Wnd::OnRefreshFightBlood);
    Listen<>(MessengerEventDef::MAP_RESET, &UI_LandMap_Wnd::ResetMap);
}

// The handlers hold the window's raw pointer, so a message sent after its end would reach a dead
// object if they stayed subscribed.
UI_LandMap_Wnd::~UI_LandMap_Wnd()
{
    for (auto& unlisten : m_Unlisten)
        unlisten();
}

// Inserts from child index 0 upwards, first the tiles and then the names, so both lie under
// whatever the page already holds. The index reached at the end is the first slot above the sea.
void UI_LandMap_Wnd::MakeSea()
{
    // The page is as large as the lands need; the sea covers it, and the routes are its lanes.
    std::vector<Vec2> marks;
    for (const auto& [landId, info] : StaticData::LandMgr().AllLand())
        marks.push_back({info->MarkPoint().x, info->MarkPoint().y});
    std::vector<std::vector<Vec2>> lanes;
    std::vector<std::pair<int32_t, int32_t>> drawn;
    for (const auto& line : StaticData::LandMgr().AllLineList()) {
        // The smaller id goes first, so a route from 7 to 3 and one from 3 to 7 both become {3, 7}
        // and the water gets a single lane, shaped by whichever comes first in the list.
        std::pair<int32_t, int32_t> pair{std::min(line.StartId(), line.EndId()), std::max(line.StartId(), line.EndId())};
        if (std::find(drawn.begin(), drawn.end(), pair) != drawn.end())
            continue;
        drawn.push_back(pair);
        Vec2 start = MarkPoint(line.StartId()), end = MarkPoint(line.EndId());
        std::vector<Vec2> lane;
        // Path points are offsets from the start land's mark, so each is moved into page
        // coordinates.
        for (const auto& p : line.PathList())
            lane.push_back(start + Vec2{p.x, p.y});
        // A route whose points do not reach its end land is drawn straight.
        if (lane.size() < 2 || (lane.back() - end).Length() > 60)
            lane = {start, end};
        lanes.push_back(std::move(lane));
    }
    // The lanes are moved in and are not used again here; the tiles that come back carry their own
    // boxes in page coordinates.
    m_Sea = std::make_unique<SeaChart>(m_comMap->Size(), std::move(lanes), marks);
    int index = 0;
    for (const auto& tile : m_Sea->Tiles()) {
        auto image = std::make_shared<Toolkit::Image>();
        image->SetName("sea");
        image->SetSource(tile.image);
        image->SetPosition({tile.box.x, tile.box.y});
        image->SetSize({tile.box.width, tile.box.height});
        m_comMap->AddChildAt(image, index++);
    }
    // The seas' names, faint on the water as on the old charts.
    std::vector<std::pair<std::string, std::vector<Vec2>>> regions;
    // Groups the land marks by the name of their sea. A vector keeps the seas in the order they
    // first appear, which is also the order the labels are stacked in.
    for (const auto& [landId, info] : StaticData::LandMgr().AllLand()) {
        const auto& land = *info; // older compilers cannot capture a structured binding
        auto it = std::find_if(regions.begin(), regions.end(), [&](const auto& r) { return r.first == land.BelongName(); });
        if (it == regions.end())
            it = regions.insert(regions.end(), {info->BelongName(), {}});
        it->second.push_back({info->MarkPoint().x, info->MarkPoint().y});
    }
    for (const auto& [name, points] : regions) {
        // A sea with no name has nothing to write, and one with a single land would have its
        // centre right on that land.
        if (name.empty() || points.size() < 2)
            continue;
        // The mean of the marks, summed in shares: (100, 200) and (300, 400) give (200, 300).
        Vec2 centre;
        for (Vec2 p : points)
            centre = centre + p * (1.0f / static_cast<float>(points.size()));
        auto label = std::make_shared<Toolkit::TextField>();
        label->SetName("sea_name");
        label->SetTouchable(false);
        label->SetFontSize(92);
        label->SetTextColor({0.86f, 0.92f, 0.88f, 0.3f});
        label->SetAutoSize(Toolkit::AutoSize::Both);
        label->SetSingleLine(true);
        // Wide lettering by a space between characters: "Sea" becomes "S e a". The name is cut by
        // decoded code points, as a cut by bytes would split a character of several bytes.
        std::string spaced;
        for (const auto& cp : Toolkit::DecodeUtf8(name)) {
            if (!spaced.empty())
                spaced += ' ';
            spaced.append(name, cp.offset, cp.length);
        }
        label->SetText(spaced);
        // The label sizes itself to its text, and the placing below reads its width and height, so
        // the layout has to be brought up to date first.
        label->UpdateLayout();
        // Between the lands of the sea rather than on one of them: the place near the middle of
        // its lands that the fewest land covers.
        float best = -1;
        Vec2 place;
        for (Vec2 offset : {Vec2{0, 140}, Vec2{0, -240}, Vec2{0, 20}, Vec2{-260, 140}, Vec2{260, 140}, Vec2{-260, -240},
                            Vec2{260, -240}, Vec2{0, 300}, Vec2{0, -400}}) {
            // The offset gives the middle of the label's top edge. With the centre at (1000, 500),
            // a width of 200 and the offset (0, 140), the box starts at (900, 640).
            Rect box{centre.x + offset.x - label->Width() / 2, centre.y + offset.y, label->Width(), label->Height()};
            // Sums the overlap with each loader's bounding box, not with the land's drawn shape;
            // where two boxes overlap, that area counts twice.
            float covered = 0;
            for (const auto& [landId, loader] : m_dicLandLoader) {
                Rect over = box.Intersect(loader->BoxInParent());
                covered += over.width * over.height;
            }
            // A negative best means no place has been tried yet. The strict comparison keeps the
            // earlier place on a tie, so the order of the offsets is an order of preference.
            if (best < 0 || covered < best) {
                best = covered;
                place = {box.x, box.y};
            }
            // Nothing can beat an uncovered place, so the remaining offsets are not tried.
            if (covered == 0)
                break;
        }
        label->SetPosition(place);
        m_comMap->AddChildAt(label, index++);
    }
    // Sea tiles and names fill the slots below this one; RestackFog counts from here and so leaves
    // them at the bottom.
    m_LandBase = index;
}

// Gives a land its mark and its item. The item is stored twice, by id for lookups and in a list
// for walks over the lands, so both have to be emptied together.
void UI_LandMap_Wnd::GetLandItem(int32_t landId)
{
    auto it = m_dicLandLoader.find(landId);
    if (it == m_dicLandLoader.end()) {
        Engine::Log::Error("UI_LandMap_Wnd OnShowAllLand has the unknown id : {}", landId);
        return;
    }
    auto mark = std::dynamic_pointer_cast<Toolkit::Component>(Toolkit::Packages::CreateObject(UIPkgNames::PKG_MAP, "markCom"));
    // Without the package's component an empty one still gives the item a mark to work with.
    if (!mark)
        mark = std::make_shared<Toolkit::Component>();
    // The mark lies above the land, and must not take the clicks meant for it.
    mark->SetTouchable(false);
    // Appended at the end, so the loader's index, read on the next line, is not shifted by it.
    m_comMap->AddChild(mark);
    auto item = std::make_shared<UI_LandMap_Item>(it->second, landId, m_comMap->GetChildIndex(*it->second), mark);
    item->SetClickEvent([this](UI_LandMap_Item* land) { OnClickLandItemEvent(land); });
    mark->SetPosition(MarkPoint(landId));
    m_dicLand[landId] = item;
    m_CurLandList.push_back(item);
}

void UI_LandMap_Wnd::OnShown()
{
    UIBase::OnShown();
    RefreshBoats();
    OnInitFogSync();
}

// Only adds markers and does not look for ones already there, so the lists must have been emptied
// before, as OnHide and ResetMap do. The main land's boats are then set out in a row; other boats
// start at the plain offset from their land.
void UI_LandMap_Wnd::RefreshBoats()
{
    for (const auto& land : LandLogic::GetUnlockLandList())
        for (const auto& boat : Logic::Boat::BoatLogic::GetBoatListByLandId(land->CurLandId()))
            AddBoatEvent(boat);
    RefreshBoatPostion(LandLogic::CurMainLandId());
}

// Fog markers come first, then the refresh of the unlocked lands, and the stacking last, since it
// depends on which fogs are live.
void UI_LandMap_Wnd::OnInitFogSync()
{
    for (const auto* fog : LandLogic::CurLockFogList())
        if (fog)
            GetFogItem(*fog);
    for (const auto& land : LandLogic::GetUnlockLandList())
        if (auto* item = LandItem(land->CurLandId()))
            item->RefreshItem();
    RestackFog();
}

// Orders the page from bottom to top as sea, hidden lands with their marks, fog, then everything
// else. With m_LandBase 20, three hidden lands and two fogs, lands and marks take 20 to 25, the
// fogs 26 and 27, and m_AboveFog becomes 28. A revealed land needs no move of its own: the others
// are placed ahead of it.
void UI_LandMap_Wnd::RestackFog()
{
    std::unordered_set<int32_t> hidden;
    for (const auto& fog : m_FogList)
        if (fog->CurFogInfo())
            hidden.insert(fog->CurFogInfo()->UnlockList().begin(), fog->CurFogInfo()->UnlockList().end());
    // Each child moved comes from this slot or a later one, as the earlier slots are already
    // filled, so the children placed before it keep their index.
    int index = m_LandBase;
    for (const auto& item : m_CurLandList) {
        if (!hidden.contains(item->LandId()))
            continue;
        if (item->LandLoader())
            m_comMap->SetChildIndex(*item->LandLoader(), index++);
        if (item->MarkCom())
            m_comMap->SetChildIndex(*item->MarkCom(), index++);
    }
    for (const auto& fog : m_FogList)
        m_comMap->SetChildIndex(*fog->Root(), index++);
    // The first slot above the fog, and the lowest to which a deselected land may return.
    m_AboveFog = index;
}

// Takes a free marker made for the same fog id if there is one, otherwise makes a new one. The
// marker is added at the top of the page, so the caller has to run RestackFog afterwards.
void UI_LandMap_Wnd::GetFogItem(const Data::Land::FogInfo& fog)
{
    std::shared_ptr<UI_Land_Fog> marker;
    auto reuse = std::find_if(m_FreeFogList.begin(), m_FreeFogList.end(), [&](const auto& f) { return f->FogId() == fog.Id(); });
    if (reuse != m_FreeFogList.end()) {
        marker = *reuse;
        m_FreeFogList.erase(reuse);
    } else {
        marker = std::make_shared<UI_Land_Fog>(std::make_shared<Toolkit::Graph>());
    }
    // The page boxes of the lands this fog hides, from which the marker is fitted; ids without a
    // loader are left out.
    std::vector<Toolkit::Rect> hidden;
    for (int32_t landId : fog.UnlockList())
        if (auto it = m_dicLandLoader.find(landId); it != m_dicLandLoader.end())
            hidden.push_back(it->second->BoxInParent());
    // On failure the marker goes to the free list and not to m_FogList, so RestackFog does not
    // treat its lands as hidden.
    if (!marker->RefreshItem(fog, hidden)) {
        Engine::Log::Warning("UI_LandMap_Wnd: no fog template {} for fog {}", fog.IconName(), fog.Id());
        m_FreeFogList.push_back(marker);
        return;
    }
    m_FogList.push_back(marker);
    m_comMap->AddChild(marker->Root());
}

void UI_LandMap_Wnd::OnUnlockFogEvent(const Data::Land::FogInfo* fog)
{
    if (!fog)
        return;
    // Compared by address, so the message must carry the same static fog entry the marker was
    // given, not a copy.
    auto it = std::find_if(m_FogList.begin(), m_FogList.end(), [&](const auto& f) { return f->CurFogInfo() == fog; });
    if (it != m_FogList.end()) {
        auto marker = *it;
        // Taken out of the live list before RestackFog runs, or its lands would still count as
        // hidden.
        m_FogList.erase(it);
        marker->Lift();
        m_FreeFogList.push_back(marker);
    }
    // Done even when no marker was found, since the lands are unlocked either way.
    for (int32_t landId : fog->UnlockList())
        if (auto* item = LandItem(landId))
            item->RefreshItem();
    RestackFog();
}

void UI_LandMap_Wnd::OnClickLandItemEvent(UI_LandMap_Item* item)
{
    // On the home screen the chart is only looked at.
    if (!item || !m_InGame)
        return;
    OnClearSelectEvent();
    const auto* info = item->CurLandInfo();
    // A land of this type opens the building window whether or not it has land data, so it is
    // tested first. Next come lands with data. What is left is locked: it is not selected and only
    // shows a tip with the land and the exploration its fog asks for.
    if (info && info->Type() == Common::LandType::RegimeLead) {
        SelectLand(item);
        UIWindows::ShowBuildingWindow();
    } else if (item->CurLandData()) {
        SelectLand(item);
        UIWindows::ShowLandDetailWindow(item->CurLandData());
    } else if (const auto* fog = StaticData::FogMgr().GetFogInfoByLandId(item->LandId())) {
        const auto* target = StaticData::LandMgr().GetLandById(fog->TargetLandId());
        UIWindows::ShowFadeTips(Data::Tips::SystemTips::GetTipsContent(
            "Land_Lock_Tips", std::vector<std::string>{target ? target->Name() : std::string(), std::to_string(fog->Explore())}));
    }
}

// Brings the land to the top of the page so that its neighbours do not cover the highlight.
void UI_LandMap_Wnd::SelectLand(UI_LandMap_Item* item)
{
    m_CurSelectLand = item;
    item->OnSelectEvent();
    if (item->LandLoader()) {
        // Read before the move, as afterwards the old slot is lost.
        m_SelectFrom = m_comMap->GetChildIndex(*item->LandLoader());
        m_comMap->SetChildIndex(*item->LandLoader(), m_comMap->ChildCount() - 1);
    }
}

void UI_LandMap_Wnd::OnClearSelectEvent()
{
    if (!m_CurSelectLand)
        return;
    m_CurSelectLand->ResetSelectEvent();
    // The boundary may have moved while the land was selected. With the old slot 25 and m_AboveFog
    // 28 it goes to 28, so it does not end up beneath the fog.
    if (m_CurSelectLand->LandLoader())
        m_comMap->SetChildIndex(*m_CurSelectLand->LandLoader(), std::max(m_SelectFrom, m_AboveFog));
    m_CurSelectLand = nullptr;
}

// Acts only if the named land is still the selected one, so a late cancel for one land does not
// clear the selection of another.
void UI_LandMap_Wnd::OnClearSelectEvent(int32_t landId)
{
    if (m_CurSelectLand && m_CurSelectLand->LandId() == landId)
        OnClearSelectEvent();
}

void UI_LandMap_Wnd::OnDrawLine(std::shared_ptr<Logic::Boat::SailData> sail)
{
    if (sail)
        DrawLine(*sail);
    else
        ClearDrawLine();
}

// Replaces the whole drawn route, with one pooled line per leg. If the pool yields nothing, the
// legs drawn so far stay.
void UI_LandMap_Wnd::DrawLine(const Logic::Boat::SailData& sail)
{
    ClearDrawLine();
    for (const auto& leg : sail.SailList()) {
        auto pooled = TakeFromPool<UI_Land_SailLine>("lineCom", [](Toolkit::ObjectPtr root, std::weak_ptr<UIPlaneInfo>) {
            return std::make_shared<UI_Land_SailLine>(std::move(root));
        });
        if (!pooled)
            return;
        m_comTop->AddChild(pooled.plane->ObjPlane());
        m_PlaneLineList.emplace_back(pooled.controller, pooled.plane);
        pooled.plane->ObjPlane()->SetVisible(true);
        pooled.controller->RefreshLine(leg);
    }
}

void UI_LandMap_Wnd::ClearDrawLine()
{
    for (const auto& [line, plane] : m_PlaneLineList)
        ReturnToPool(plane);
    m_PlaneLineList.clear();
}

// Sets up a pooled marker completely before it takes part in updates. It does not check for an
// existing marker of the same boat.
void UI_LandMap_Wnd::AddBoatEvent(const BoatPtr& boat)
{
    if (!boat)
        return;
    auto pooled = TakeFromPool<UI_Land_BoatItem>("boatCom", [](Toolkit::ObjectPtr root, std::weak_ptr<UIPlaneInfo>) {
        return std::make_shared<UI_Land_BoatItem>(std::move(root));
    });
    if (!pooled)
        return;
    auto& item = pooled.controller;
    // The marker reports back through these two: the first shows a tip at a land, the second lines
    // up the boats of the land reached.
    item->Callback([this](int32_t landId, std::string tips) { GetLandItemEvent(landId, std::move(tips)); });
    item->ArriveEvent([this](int32_t landId) { RefreshBoatPostion(landId); });
    item->OnShown();
    pooled.plane->ObjPlane()->SetVisible(true);
    pooled.plane->ObjPlane()->SetPosition(MarkPoint(boat->DelongLandId()) + m_nDiff);
    m_comTop->AddChild(pooled.plane->ObjPlane());
    m_BoatUIPlaneList.push_back(pooled.plane);
    m_BoatItemList.push_back(item);
    // Numbers only grow and markers are appended, so order numbers follow the list's order even
    // after removals. OnUpdate sorts and searches by them.
    item->SetOrder(m_NextBoatOrder++);
    // A marker from the pool must not keep the reach of an earlier use; empty matches no reach, so
    // PlaceReach is sure to enter it in the index.
    item->SetIndexedReach(std::nullopt);
    m_BoatOf.try_emplace(boat.get(), item.get());
    item->RefreshItem(boat);
    // The pause message went only to the markers that existed then, so a new one is told the
    // current state.
    item->PauseWork(m_IsPause);
    // Comes last, once the marker has its position and its boat.
    PlaceReach(*item);
}

void UI_LandMap_Wnd::AddNewBoat(BoatPtr boat)
{
    if (!boat)
        return;
    AddBoatEvent(boat);
    RefreshBoatPostion(boat->DelongLandId());
}

// Sets the boats lying at a land in a row below its mark, in list order. Boats under sail are left
// out, as their voyage places them.
void UI_LandMap_Wnd::RefreshBoatPostion(int32_t landId)
{
    const auto* info = StaticData::LandMgr().GetLandById(landId);
    if (!info)
        return;
    std::vector<UI_Land_BoatItem*> row;
    for (const auto& item : m_BoatItemList)
        if (!item->IsSail() && item->CurBoat() && item->CurBoat()->DelongLandId() == landId)
            row.push_back(item.get());
    // Signed on purpose: with an unsigned count the -2 below would turn into a huge number and the
    // quotient into 0, so the row would start at the middle.
    const auto n = static_cast<int32_t>(row.size());
    Vec2 first = Vec2{info->MarkPoint().x, info->MarkPoint().y} + m_nDiff + RowBelow;
    for (int32_t k = 0; k < n; ++k) {
        auto& item = *row[static_cast<size_t>(k)];
        // The division drops the fraction: three boats stand at -1, 0 and 1 steps, four at -2, -1,
        // 0 and 1, so an even row sits half a step to the left.
        item.Root()->SetPosition({first.x + static_cast<float>(n / -2) * RowStep + RowStep * static_cast<float>(k), first.y});
        PlaceReach(item);
    }
}

// The selection, the index and the map hold raw pointers to the marker, so they let go of it
// before it leaves the lists.
void UI_LandMap_Wnd::SellBoat(BoatPtr boat)
{
    for (size_t i = 0; i < m_BoatItemList.size(); ++i)
        if (m_BoatItemList[i]->CurBoat() == boat) {
            if (m_SelectBoatItem == m_BoatItemList[i].get())
                m_SelectBoatItem = nullptr;
            // A copy of the shared pointer, since the list's own entry is erased before the plane
            // goes back to the pool.
            auto plane = m_BoatUIPlaneList[i];
            m_BoatReach.Remove(m_BoatItemList[i].get());
            m_BoatItemList[i]->SetIndexedReach(std::nullopt);
            // The entry goes only if it points to this marker; one that belongs to another marker
            // of the same boat stays.
            if (auto it = m_BoatOf.find(boat.get()); it != m_BoatOf.end() && it->second == m_BoatItemList[i].get())
                m_BoatOf.erase(it);
            m_BoatItemList.erase(m_BoatItemList.begin() + static_cast<std::ptrdiff_t>(i));
            // Controllers and planes are matched by index, so the same position has to be erased
            // in both lists.
            m_BoatUIPlaneList.erase(m_BoatUIPlaneList.begin() + static_cast<std::ptrdiff_t>(i));
            ReturnToPool(plane);
            return;
        }
}

void UI_LandMap_Wnd::BoatSailEvent(BoatPtr boat)
{
    if (!boat)
        return;
    if (auto* item = BoatItem(*boat)) {
        item->StartSailBoat();
        // Setting sail changes the area the marker can be in, and OnUpdate finds near boats by
        // that area.
        PlaceReach(*item);
        return;
    }
    Engine::Log::Error("UI_LandMap_Wnd OnShowBoatOperateUI BoatItem is null, {}  belongLandId = {}", boat->CurBoatId(),
                       boat->DelongLandId());
}

void UI_LandMap_Wnd::OnPauseGameEvent(bool isPause)
{
    // Kept for markers added later, which AddBoatEvent sets to the same state.
    m_IsPause = isPause;
    for (const auto& item : m_BoatItemList)
        item->PauseWork(isPause);
}

void UI_LandMap_Wnd::GetLandItemEvent(int32_t landId, std::string tips)
{
    if (!StaticData::LandMgr().GetLandById(landId))
        return;
    auto pooled = TakeFromPool<UI_Land_BoatDisembarkItem>("Component_animate_weiyi", [](Toolkit::ObjectPtr root, std::weak_ptr<UIPlaneInfo>) {
        return std::make_shared<UI_Land_BoatDisembarkItem>(std::move(root));
    });
    if (!pooled)
        return;
    pooled.controller->OnInit([this](UI_Land_BoatDisembarkItem* item) { ReleaseTips(item); });
    pooled.controller->OnShown();
    pooled.plane->ObjPlane()->SetVisible(true);
    m_comTop->AddChild(pooled.plane->ObjPlane());
    // Recorded before the tip starts, so ReleaseTips can find the plane even if the tip reports
    // its end at once.
    m_DicBoatDisembark.emplace_back(pooled.controller.get(), pooled.plane);
    pooled.controller->RefreshTips(MarkPoint(landId), tips);
}

// Looks the plane up by its controller's address; an item no longer in the list is ignored, so a
// second report does nothing.
void UI_LandMap_Wnd::ReleaseTips(UI_Land_BoatDisembarkItem* item)
{
    auto it = std::find_if(m_DicBoatDisembark.begin(), m_DicBoatDisembark.end(), [&](const auto& e) { return e.first == item; });
    if (it == m_DicBoatDisembark.end())
        return;
    auto plane = it->second;
    m_DicBoatDisembark.erase(it);
    ReturnToPool(plane);
}

void UI_LandMap_Wnd::OnShowBoatOperateUI(BoatPtr boat)
{
    auto* item = boat ? BoatItem(*boat) : nullptr;
    if (!item) {
        Engine::Log::Error("UI_LandMap_Wnd OnShowBoatOperateUI BoatItem is null, {}  belongLandId = {}",
                           boat ? boat->CurBoatId() : 0, boat ? boat->DelongLandId() : 0);
        return;
    }
    OnCancelSelectBoat();
    SelectBoat(item);
    // A boat out of sight may not have followed its voyage this frame.
    UpdateBoat(*item);
    // This speed stays in force for later moves until another handler sets it, as the moves to a
    // battle or a point set none.
    m_DecaySpeed = m_GameSpeed;
    // The boat may be sold while the view moves. Holding it weakly and looking its marker up again
    // at the end means that no window opens for a boat that is gone.
    std::weak_ptr<Logic::Boat::BoatData> weak = boat;
    StartMove(OffsetTo(item->Root()->Position()),
              [this, weak] {
                  auto boatNow = weak.lock();
                  auto* marker = boatNow ? BoatItem(*boatNow) : nullptr;
                  if (!marker)
                      return;
                  // Beside the marker, a little above it, in stage units.
                  Vec2 point = m_comMap->LocalToGlobal(marker->Root()->Position()) - Vec2{0, 60};
                  UIWindows::ShowBoatOperationWindow(boatNow, point);
              },
              false);
}

void UI_LandMap_Wnd::SelectBoat(UI_Land_BoatItem* item)
{
    m_SelectBoatItem = item;
    item->OnSelectEvent();
    // Drawn last in its layer, so the chosen boat is not hidden by others in the same harbour.
    m_comTop->SetChildIndex(*item->Root(), m_comTop->ChildCount() - 1);
}

void UI_LandMap_Wnd::OnCancelSelectBoat()
{
    if (m_SelectBoatItem)
        m_SelectBoatItem->ResetSelectEvent();
    m_SelectBoatItem = nullptr;
}

// Moves the view to a home and highlights it on arrival. The land becomes the selection at once,
// so a newer choice made during the move can be told apart.
void UI_LandMap_Wnd::OnSelectFocusLand(int32_t landId)
{
    // Only the six homes have focus points.
    if (landId < 1 || landId > static_cast<int32_t>(m_CenterArray.size()) || !m_CenterArray[static_cast<size_t>(landId - 1)])
        return;
    auto* item = LandItem(landId);
    if (!item)
        return;
    if (m_CurSelectLand)
        m_CurSelectLand->ResetSelectEvent();
    m_CurSelectLand = item;
    m_DecaySpeed = m_ModeSpeed;
    Vec2 centre = m_CenterArray[static_cast<size_t>(landId - 1)]->Position();
    Vec2 view = m_ScrollPane ? m_ScrollPane->ViewSize() : Vec2{};
    Vec2 scroll = m_ScrollPane ? m_ScrollPane->Position() : Vec2{};
    // The home sits a quarter of the view below the top, above the country window.
    StartMove({centre.x - view.x * 0.5f - scroll.x, centre.y - view.y * 0.25f - scroll.y},
              [this, landId] {
                  // The highlight is skipped if another land was selected, or none, while the view
                  // was moving.
                  if (m_CurSelectLand && m_CurSelectLand->LandId() == landId)
                      m_CurSelectLand->OnSelectEvent();
              },
              false);
}

// Turns the origin of the land's battle marker into page coordinates. Empty if the land has no
// item or its component has no such marker, and callers must handle that.
std::optional<Vec2> UI_LandMap_Wnd::FightPoint(int32_t landId) const
{
    auto* item = LandItem(landId);
    if (!item || !item->FightGraph())
        return std::nullopt;
    return item->FightGraph()->TransformPoint({0, 0}, *m_comMap);
}

void UI_LandMap_Wnd::OnMoveFocusEvent(std::shared_ptr<Logic::Fight::FightLandData> fightLand)
{
    if (!fightLand)
        return;
    auto point = FightPoint(fightLand->LandId());
    if (!point) {
        Engine::Log::Error("UI_LandMap_Wnd OnMoveFocusEvent: no land marker for {}", fightLand->LandId());
        return;
    }
    std::weak_ptr<Logic::Fight::FightLandData> weak = fightLand;
    // The window at the end is a convenience, so the move is marked as one that a drag may cancel.
    StartMove(OffsetTo(*point),
              [weak] {
                  auto fight = weak.lock();
                  if (fight && fight->EnemyFightData())
                      UIWindows::ShowShipInfoWindow(fight->EnemyFightData()->CurRoleData());
              },
              false);
}

void UI_LandMap_Wnd::OnRemoveFlagEvent(std::shared_ptr<Logic::Fight::FightLandData> fight)
{
    if (!fight)
        return;
    auto point = FightPoint(fight->LandId());
    if (!point) {
        // No marker to take the flag from: the result goes on at once.
        Engine::Log::Error("UI_LandMap_Wnd OnRemoveFlagEvent: no land marker for {}", fight->LandId());
        // The battle waits for this call, so it has to happen on the paths without a marker too.
        fight->DoEffectEvent();
        return;
    }
    std::weak_ptr<Logic::Fight::FightLandData> weak = fight;
    // Passed with true at the end: a drag, a newer move or the start of a game then runs the
    // callback early and does not drop it.
    StartMove(OffsetTo(*point),
              [this, weak] {
                  auto f = weak.lock();
                  if (!f)
                      return;
                  if (auto* item = LandItem(f->LandId()))
                      item->RemoveFlagEvent(f);
                  else
                      f->DoEffectEvent();
              },
              true);
}

void UI_LandMap_Wnd::OnMoveViewEvent(Vec2 pos)
{
    StartMove(OffsetTo(pos), {}, false);
}

// How far to scroll so that a page point lands in the middle of the view. With a view of 1000 by
// 600 scrolled to (300, 200), the point (1000, 700) gives (200, 200).
Vec2 UI_LandMap_Wnd::OffsetTo(Vec2 pos) const
{
    Toolkit::Rect view = ViewRect();
    return pos - Vec2{view.width, view.height} * 0.5f - Vec2{view.x, view.y};
}

void UI_LandMap_Wnd::StartMove(Vec2 offset, Common::Callback<> end, bool endMovesGame)
{
    // The end of a move that moves the game on is never dropped.
    if (m_IsScroll && m_ScrollEndMovesGame)
        EndMove();
    // An offset from the scroll position now, not a target; each frame is computed from this
    // start.
    m_Offset = offset;
    m_MoveStart = m_ScrollPane ? m_ScrollPane->Position() : Vec2{};
    // Lengths in frames, since OnUpdate counts calls: an offset of 300 at a speed of 20 takes 15
    // frames. Each axis has its own length, so the shorter one arrives first.
    m_ScrollXTime = std::abs(offset.x / m_DecaySpeed);
    m_ScrollYTime = std::abs(offset.y / m_DecaySpeed);
    m_TempTime = 0;
    m_IsScroll = true;
    m_ScrollEndEvent = std::move(end);
    m_ScrollEndMovesGame = endMovesGame;
}

// Finishes a move at whatever point it has reached, without scrolling the rest of the way.
void UI_LandMap_Wnd::EndMove()
{
    m_IsScroll = false;
    // The callback is taken out and the state cleared before it runs, so it can start a new move
    // without that being wiped here.
    auto end = std::move(m_ScrollEndEvent);
    m_ScrollEndEvent = {};
    m_ScrollEndMovesGame = false;
    m_ScrollXTime = m_ScrollYTime = 0;
    m_TempTime = 0;
    m_Offset = {};
    end();
}

Vec2 UI_LandMap_Wnd::ViewCentre() const
{
    Toolkit::Rect view = ViewRect();
    return view.Center();
}

Toolkit::Rect UI_LandMap_Wnd::ViewRect() const
{
    Vec2 scroll = m_ScrollPane ? m_ScrollPane->Position() : Vec2{};
    Vec2 size = m_ScrollPane ? m_ScrollPane->ViewSize() : m_comMap->Size();
    return {scroll.x, scroll.y, size.x, size.y};
}

// Boats and fights come first, then the view move, and the cull rectangles last, so that they
// match where the view ends up in this frame.
void UI_LandMap_Wnd::OnUpdate()
{
    // The boats that may have come near the view follow every frame, in the list's order (a
    // boat out of sight whose voyage brings it in among them); a few of the rest in turn
    // (a boat's update never adds or removes markers).
    m_BoatsUpdated = 0;
    // Where the view is now (it may have jumped since the last frame).
    Toolkit::Rect near = NearView();
    std::vector<UI_Land_BoatItem*> due;
    m_BoatReach.Query(near, due);
    // The index only gives candidates; this keeps those whose reach meets the view and that may
    // have come into it by now.
    std::erase_if(due, [&](const UI_Land_BoatItem* item) { return !item->Reach().Meets(near) || !item->MayHaveEntered(near); });
    auto inOrder = [](const UI_Land_BoatItem* a, const UI_Land_BoatItem* b) { return a->Order() < b->Order(); };
    std::sort(due.begin(), due.end(), inOrder);
    for (auto* item : due)
        UpdateBoat(*item);
    const size_t turns = std::min(kFarBoatsPerFrame, m_BoatItemList.size());
    // Takes turns through the list across frames: with ten boats and four turns a frame, boats 0
    // to 3, then 4 to 7, then 8, 9, 0 and 1. The modulo keeps the turn in range when boats are
    // removed.
    for (size_t k = 0; k < turns && !m_BoatItemList.empty(); ++k) {
        auto& item = *m_BoatItemList[m_FarTurn++ % m_BoatItemList.size()];
        // Already updated above, so it uses up its turn without a second step. The search relies
        // on due being sorted by the same order.
        if (!std::binary_search(due.begin(), due.end(), &item, inOrder))
            UpdateBoat(item);
    }
    for (const auto& fight : m_FightCtrlList)
        fight->OnUpdate();
    if (m_IsScroll && m_ScrollPane) {
        // A player's drag takes the view over.
        if (m_ScrollPane->IsDragging()) {
            // A move the game waits for still runs its end; any other is dropped with its
            // callback.
            if (m_ScrollEndMovesGame)
                EndMove();
            m_IsScroll = false;
            m_ScrollEndEvent = {};
        } else {
            ++m_TempTime;
            auto t = static_cast<float>(m_TempTime);
            // An axis with nothing to travel has length 0 and takes the 1.0 branch, which also
            // avoids dividing by zero. Halfway through its frames an axis has covered half its
            // offset.
            float fx = m_ScrollXTime > t ? Ease(t / m_ScrollXTime) : 1.0f;
            float fy = m_ScrollYTime > t ? Ease(t / m_ScrollYTime) : 1.0f;
            m_ScrollPane->SetPosition({m_MoveStart.x + m_Offset.x * fx, m_MoveStart.y + m_Offset.y * fy});
            // Waits for the slower axis; the faster one rests at its end meanwhile.
            if (t >= m_ScrollXTime && t >= m_ScrollYTime)
                EndMove();
        }
    }
    // Worked out again, as the move above may have scrolled the view since the first rectangle was
    // taken.
    Toolkit::Rect inView = NearView();
    m_comMap->SetCullRect(inView);
    m_comTop->SetCullRect(inView);
}

Toolkit::Rect UI_LandMap_Wnd::NearView() const
{
    Toolkit::Rect view = ViewRect();
    // The margin is added on all four sides, hence twice in the sizes: a width of 1000 with a
    // margin of 100 becomes 1200, starting 100 further left.
    return {view.x - CullMargin, view.y - CullMargin, view.width + 2 * CullMargin, view.height + 2 * CullMargin};
}

void UI_LandMap_Wnd::UpdateBoat(UI_Land_BoatItem& item)
{
    ++m_BoatsUpdated;
    item.OnUpdate();
    PlaceReach(item);
}

// Keeps the index in step with the marker's reach. It has to be called after whatever may change
// the reach, or OnUpdate looks for the boat in the wrong place.
void UI_LandMap_Wnd::PlaceReach(UI_Land_BoatItem& item)
{
    // A voyage's reach stays while it lasts: most updates leave the index as it is.
    Rect reach = item.Reach();
    if (item.IndexedReach() == reach)
        return;
    m_BoatReach.Place(&item, reach);
    item.SetIndexedReach(reach);
}

void UI_LandMap_Wnd::OnLandFightEvent(int32_t landId)
{
    // Found before anything is taken from the pool, so that leaving early has nothing to give
    // back.
    auto point = FightPoint(landId);
    if (!point) {
        Engine::Log::Error("UI_LandMap_Wnd OnLandFightEvent: no land marker for {}", landId);
        return;
    }
    auto pooled = TakeFromPool<Fight::UI_Fight_Ctrl>(m_strFightName, [](Toolkit::ObjectPtr root, std::weak_ptr<UIPlaneInfo>) {
        return std::make_shared<Fight::UI_Fight_Ctrl>(std::move(root));
    });
    if (!pooled)
        return;
    pooled.controller->OnShown();
    pooled.plane->ObjPlane()->SetVisible(true);
    m_FightCtrlList.push_back(pooled.controller);
    m_FightUIList.push_back(pooled.plane);
    pooled.controller->RefreshFight(landId);
    pooled.plane->ObjPlane()->SetPosition(*point);
    m_comTop->AddChild(pooled.plane->ObjPlane());
}

// The index must be valid in both lists, which run in parallel. The plane is copied first to
// outlive its erased entry.
void UI_LandMap_Wnd::RemoveFight(size_t index)
{
    auto plane = m_FightUIList[index];
    m_FightCtrlList.erase(m_FightCtrlList.begin() + static_cast<std::ptrdiff_t>(index));
    m_FightUIList.erase(m_FightUIList.begin() + static_cast<std::ptrdiff_t>(index));
    ReturnToPool(plane);
}

void UI_LandMap_Wnd::OnRemoveLandFightEvent(int32_t landId)
{
    for (size_t i = 0; i < m_FightCtrlList.size(); ++i)
        if (m_FightCtrlList[i]->LandId() == landId) {
            RemoveFight(i);
            return;
        }
}

void UI_LandMap_Wnd::OnRefreshFightBlood(int32_t landId)
{
    if (auto* fight = FightItem(landId))
        fight->RefreshFight(landId);
}

void UI_LandMap_Wnd::OnRefreshFlagEvent(std::shared_ptr<Logic::Player::RoleData> role, int32_t landId)
{
    if (auto* item = LandItem(landId))
        item->RefreshFlag(role);
}

void UI_LandMap_Wnd::OnChangeLandBuildProcess(int32_t landId)
{
    if (auto* item = LandItem(landId))
        item->CheckExploreUnlock();
}

void UI_LandMap_Wnd::OnCheckRegimeEvent()
{
    for (const auto& item : m_CurLandList)
        item->CheckRegimeColor();
}

void UI_LandMap_Wnd::OnGameStartEvent()
{
    m_InGame = true;
    // The home screen's move to a country's home gives way to the game's own view.
    if (m_IsScroll && m_ScrollEndMovesGame)
        EndMove();
    m_IsScroll = false;
    m_ScrollEndEvent = {};
    for (const auto& item : m_CurLandList)
        item->OnEnterGame();
    if (m_CurSelectLand)
        m_CurSelectLand->ResetSelectEvent();
    m_CurSelectLand = nullptr;
}

// Empties everything that refers to boat markers in one go, as the index, the map and the
// selection hold raw pointers into the list.
void UI_LandMap_Wnd::ReleaseBoats()
{
    m_SelectBoatItem = nullptr;
    for (const auto& plane : m_BoatUIPlaneList)
        ReturnToPool(plane);
    m_BoatUIPlaneList.clear();
    for (const auto& item : m_BoatItemList)
        item->SetIndexedReach(std::nullopt);
    m_BoatItemList.clear();
    m_BoatReach.Clear();
    m_BoatOf.clear();
}

void UI_LandMap_Wnd::ReleaseFights()
{
    // Removes from the back, so no remaining fight changes its index.
    while (!m_FightCtrlList.empty())
        RemoveFight(m_FightCtrlList.size() - 1);
}

void UI_LandMap_Wnd::ResetMap()
{
    m_InGame = false;
    ReleaseBoats();
    // The game that waited on a move is over.
    m_IsScroll = false;
    m_ScrollEndEvent = {};
    m_ScrollEndMovesGame = false;
    OnClearSelectEvent();
    for (const auto& item : m_CurLandList)
        item->ResetLand();
    ReleaseFights();
    ClearDrawLine();
    // Live markers go to the free list before OnInitFogSync, which adds one for each locked fog
    // without checking for one already shown; it can then take these up again.
    for (const auto& fog : m_FogList) {
        fog->OnHide();
        fog->Root()->RemoveFromParent();
        m_FreeFogList.push_back(fog);
    }
    m_FogList.clear();
    OnInitFogSync();
}

void UI_LandMap_Wnd::OnHide()
{
    UIBase::OnHide();
    ReleaseFights();
    ReleaseBoats();
}

void UI_LandMap_Wnd::OnDispose()
{
    for (const auto& item : m_CurLandList)
        item->OnDispose();
    m_dicLand.clear();
    m_CurLandList.clear();
    for (const auto& fog : m_FogList)
        fog->OnDispose();
    for (const auto& fog : m_FreeFogList)
        fog->OnDispose();
    m_FogList.clear();
    m_FreeFogList.clear();
    // Comes after the items are disposed of and let go, since they were built on the page's
    // loaders.
    RemoveWorldLands();
}

// The pointer is borrowed from m_dicLand and is null for an unknown id, so callers check it and do
// not keep it past OnDispose.
UI_LandMap_Item* UI_LandMap_Wnd::LandItem(int32_t landId) const
{
    auto it = m_dicLand.find(landId);
    return it == m_dicLand.end() ? nullptr : it->second.get();
}

// Looked up by the address of the boat's data, so a copy of that data finds nothing.
UI_Land_BoatItem* UI_LandMap_Wnd::BoatItem(const Logic::Boat::BoatData& boat) const
{
    auto it = m_BoatOf.find(&boat);
    return it == m_BoatOf.end() ? nullptr : it->second;
}

Fight::UI_Fight_Ctrl* UI_LandMap_Wnd::FightItem(int32_t landId) const
{
    for (const auto& fight : m_FightCtrlList)
        if (fight->LandId() == landId)
            return fight.get();
    return nullptr;
}

} // namespace Kestrola::Vexo::UI::Land
