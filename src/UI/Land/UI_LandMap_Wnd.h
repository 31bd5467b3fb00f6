#pragma once
#include "Common/Callback.h"
#include "Toolkit/Geometry.h"
#include "Toolkit/SpatialGrid.h"
#include "UI/UIBase.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Kestrola::Vexo::Data::Land {
class FogInfo;
}
namespace Kestrola::Vexo::Logic::Boat {
class BoatData;
class SailData;
} // namespace Kestrola::Vexo::Logic::Boat
namespace Kestrola::Vexo::Logic::Fight {
class FightLandData;
}
namespace Kestrola::Vexo::Logic::Player {
class RoleData;
}
namespace Kestrola::Vexo::Toolkit {
class Loader;
class ScrollPane;
} // namespace Kestrola::Vexo::Toolkit
namespace Kestrola::Vexo::UI {
class UIPlaneInfo;
}
namespace Kestrola::Vexo::UI::Fight {
class UI_Fight_Ctrl;
}

namespace Kestrola::Vexo::UI::Land {

class SeaChart;
class UI_LandMap_Item;
class UI_Land_BoatDisembarkItem;
class UI_Land_BoatItem;
class UI_Land_Fog;
class UI_Land_SailLine;

// The chart: one marker per land of the table on the page "LandPage" (the sea beneath
// them), and on top the fog, boats, routes, battles and landing tips. It follows the land,
// boat and battle events, answers taps on lands and moves the view smoothly to a land, a
// boat or a battle. Every id that comes from outside its own lists is checked: an unknown
// land, a boat without a marker or a battle without a land marker is logged and not drawn.
class UI_LandMap_Wnd final : public UIBase {
public:
    explicit UI_LandMap_Wnd(Toolkit::ComponentPtr mapCom);
    ~UI_LandMap_Wnd() override;

    void OnShown() override;
    void OnHide() override;
    void OnUpdate() override;
    void OnDispose() override;

    // Event handlers.
    void OnShowBoatOperateUI(std::shared_ptr<Logic::Boat::BoatData> boat);
    void BoatSailEvent(std::shared_ptr<Logic::Boat::BoatData> boat);
    void OnDrawLine(std::shared_ptr<Logic::Boat::SailData> sail);
    void ClearDrawLine();
    void OnPauseGameEvent(bool isPause);
    void AddNewBoat(std::shared_ptr<Logic::Boat::BoatData> boat);
    void SellBoat(std::shared_ptr<Logic::Boat::BoatData> boat);
    void OnClearSelectEvent(int32_t landId);
    void OnCancelSelectBoat();
    void RefreshBoatPostion(int32_t landId);
    void OnLandFightEvent(int32_t landId);
    void OnRemoveLandFightEvent(int32_t landId);
    void OnUnlockFogEvent(const Data::Land::FogInfo* fog);
    void OnSelectFocusLand(int32_t landId);
    void OnGameStartEvent();
    void OnRefreshFlagEvent(std::shared_ptr<Logic::Player::RoleData> role, int32_t landId);
    void OnChangeLandBuildProcess(int32_t landId);
    void OnCheckRegimeEvent();
    void OnMoveFocusEvent(std::shared_ptr<Logic::Fight::FightLandData> fightLand);
    void OnRemoveFlagEvent(std::shared_ptr<Logic::Fight::FightLandData> fight);
    void OnRefreshFightBlood(int32_t landId);
    void ResetMap();

    void OnClickLandItemEvent(UI_LandMap_Item* item);
    // Clears whatever land is selected: its highlight goes and its loader goes back.
    void OnClearSelectEvent();
    void DrawLine(const Logic::Boat::SailData& sail);
    void RefreshBoats();
    void OnInitFogSync();
    // Lands under a fog bank and their marks lie beneath the mist, every known land above it.
    void RestackFog();

    // Starts a move that brings the page point to the middle of the view. A move that
    // replaces a running one starts counting its frames afresh; an end that moves the game
    // on (a flag's removal) is never lost: when replaced, it runs at once.
    void OnMoveViewEvent(Toolkit::Vec2 pos);
    bool IsScroll() const { return m_IsScroll; }
    int32_t MoveFrames() const { return m_TempTime; }
    // The page point the view shows in its middle.
    Toolkit::Vec2 ViewCentre() const;
    // The part of the page in view (the chart lays out and draws only near it), and that
    // with the margin round it.
    Toolkit::Rect ViewRect() const;
    Toolkit::Rect NearView() const;

    // Look-ups, for the map's owner and for tests.
    UI_LandMap_Item* LandItem(int32_t landId) const;
    UI_Land_BoatItem* BoatItem(const Logic::Boat::BoatData& boat) const;
    Fight::UI_Fight_Ctrl* FightItem(int32_t landId) const;
    const std::vector<std::shared_ptr<UI_LandMap_Item>>& LandItems() const { return m_CurLandList; }
    const std::vector<std::shared_ptr<UI_Land_BoatItem>>& BoatItems() const { return m_BoatItemList; }
    const std::vector<std::shared_ptr<UI_Land_Fog>>& FogItems() const { return m_FogList; }
    const std::vector<std::shared_ptr<UI_Land_Fog>>& FreeFogItems() const { return m_FreeFogList; }
    size_t LineCount() const { return m_PlaneLineList.size(); }
    size_t TipsShown() const { return m_DicBoatDisembark.size(); }
    // How many boats followed their voyages in the last frame.
    size_t BoatsUpdated() const { return m_BoatsUpdated; }
    UI_LandMap_Item* SelectedLand() const { return m_CurSelectLand; }
    UI_Land_BoatItem* SelectedBoat() const { return m_SelectBoatItem; }
    const Toolkit::ComponentPtr& Page() const { return m_comMap; }
    // Over the page, in its coordinates: boats, routes, battles and landing tips.
    const Toolkit::ComponentPtr& Top() const { return m_comTop; }
    Toolkit::ScrollPane* Scroll() const { return m_ScrollPane; }
    bool InGame() const { return m_InGame; }

    static constexpr float m_ModeSpeed = 20;
    static constexpr float m_GameSpeed = 200;
    static constexpr Toolkit::Vec2 m_nDiff{10.5f, 10.5f};
    // Boats lying at a land wait in a row on the water below its name plate, clear of its
    // harbour mark, a boat's width apart.
    static constexpr Toolkit::Vec2 RowBelow{0, 150};
    static constexpr float RowStep = 96;
    // How far past the view the chart keeps laying out and drawing, for what reaches in.
    static constexpr float CullMargin = 260;
    // Boats that may come that near before their next update follow every frame; of the
    // others, this many a frame in turn (their voyages end, their work goes on).
    static constexpr size_t kFarBoatsPerFrame = 16;

private:
    template <typename... Args>
    void Listen(const char* event, void (UI_LandMap_Wnd::*method)(Args...));
    void MakeSea();
    std::shared_ptr<Toolkit::Loader> MakeLoader(int32_t landId);
    void GetLandItem(int32_t landId);
    void AddBoatEvent(const std::shared_ptr<Logic::Boat::BoatData>& boat);
    void GetFogItem(const Data::Land::FogInfo& fog);
    void GetLandItemEvent(int32_t landId, std::string tips);
    void ReleaseTips(UI_Land_BoatDisembarkItem* item);
    void SelectLand(UI_LandMap_Item* item);
    void SelectBoat(UI_Land_BoatItem* item);
    // The land's "fight" place in page coordinates; none without a land marker.
    std::optional<Toolkit::Vec2> FightPoint(int32_t landId) const;
    // The scroll that brings the page point to the middle of the view.
    Toolkit::Vec2 OffsetTo(Toolkit::Vec2 pos) const;
    void StartMove(Toolkit::Vec2 offset, Common::Callback<> end, bool endMovesGame);
    void EndMove();
    void RemoveFight(size_t index);
    // A boat's update: its marker and where it may be until the next.
    void UpdateBoat(UI_Land_BoatItem& item);
    void PlaceReach(UI_Land_BoatItem& item);
    void ReleaseBoats();
    void ReleaseFights();

    Toolkit::ComponentPtr m_comMap;
    Toolkit::ComponentPtr m_comTop;
    std::map<int32_t, std::shared_ptr<Toolkit::Loader>> m_dicLandLoader;
    std::map<int32_t, std::shared_ptr<UI_LandMap_Item>> m_dicLand;
    std::vector<std::shared_ptr<UI_LandMap_Item>> m_CurLandList;
    std::vector<std::pair<std::shared_ptr<UI_Land_SailLine>, std::shared_ptr<UIPlaneInfo>>> m_PlaneLineList;
    UI_LandMap_Item* m_CurSelectLand = nullptr;
    UI_Land_BoatItem* m_SelectBoatItem = nullptr;
    std::vector<std::shared_ptr<UIPlaneInfo>> m_BoatUIPlaneList;
    std::vector<std::shared_ptr<UI_Land_BoatItem>> m_BoatItemList;
    // Where each boat's marker may be until its next update; the marker of each boat.
    // (Coarse cells: a voyage's box is large, and stays while it lasts.)
    Toolkit::SpatialGrid<UI_Land_BoatItem*> m_BoatReach{1024, 256};
    std::unordered_map<const Logic::Boat::BoatData*, UI_Land_BoatItem*> m_BoatOf;
    uint64_t m_NextBoatOrder = 0;
    size_t m_FarTurn = 0;
    size_t m_BoatsUpdated = 0;
    const std::string m_strFightName = "FightCom";
    std::vector<std::shared_ptr<UIPlaneInfo>> m_FightUIList;
    std::vector<std::shared_ptr<Fight::UI_Fight_Ctrl>> m_FightCtrlList;
    std::vector<std::shared_ptr<UI_Land_Fog>> m_FogList;
    std::vector<std::shared_ptr<UI_Land_Fog>> m_FreeFogList;
    Toolkit::ScrollPane* m_ScrollPane = nullptr;
    Common::Callback<> m_ScrollEndEvent;
    bool m_ScrollEndMovesGame = false;
    bool m_IsScroll = false;
    float m_DecaySpeed = 2;
    Toolkit::Vec2 m_Offset;
    Toolkit::Vec2 m_MoveStart;
    float m_ScrollXTime = 0;
    float m_ScrollYTime = 0;
    int32_t m_TempTime = 0;
    std::array<Toolkit::ObjectPtr, 6> m_CenterArray;
    std::vector<std::pair<UI_Land_BoatDisembarkItem*, std::shared_ptr<UIPlaneInfo>>> m_DicBoatDisembark;
    std::unique_ptr<SeaChart> m_Sea;
    // The page's first child above the sea and the seas' names, its first above the fog banks;
    // where the selected land stood.
    int m_LandBase = 0;
    int m_AboveFog = 0;
    int m_SelectFrom = -1;
    bool m_InGame = false;
    bool m_IsPause = false;
    std::vector<std::function<void()>> m_Unlisten;
};

} // namespace Kestrola::Vexo::UI::Land
