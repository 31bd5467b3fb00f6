#pragma once
#include "Common/Callback.h"
#include "Logic/Boat/BoatProcess.h"
#include "Toolkit/Geometry.h"
#include "UI/Land/LandBoatSail.h"
#include "UI/UIBase.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Kestrola::Vexo {
struct Material;
}
namespace Kestrola::Vexo::Logic::Boat {
class BoatData;
class BoatTrade;
class BoatWorkData;
} // namespace Kestrola::Vexo::Logic::Boat
namespace Kestrola::Vexo::Toolkit {
class Graph;
class Loader;
class ProgressBar;
class TextField;
} // namespace Kestrola::Vexo::Toolkit
namespace Kestrola::Vexo::UI {
class UIPlaneInfo;
}

namespace Kestrola::Vexo::UI::Land {

class UI_Land_BoatTipsItem;

// One of the player's boats on the chart (a pooled "boatCom"): it follows the boat's
// voyages segment by segment, facing where it sails, shows its exploring progress and its
// trade tips, and reports people going ashore at a settlement. Its place on a voyage comes
// from the voyage's own timer, so it never drifts from the logic: a new plan during a
// voyage takes over once the boat has finished the segment it is on, in the time the
// logic gives that.
class UI_Land_BoatItem final : public UIBase {
public:
    explicit UI_Land_BoatItem(Toolkit::ObjectPtr root);

    void RefreshItem(const std::shared_ptr<Logic::Boat::BoatData>& boat);
    void OnSelectEvent();
    void ResetSelectEvent();
    void PauseWork(bool isPause);
    // LAND_BOAT_SAIL: the boat starts or re-plans a voyage.
    void StartSailBoat();
    void SailBoat();
    void InitSial();
    void RefreshSail();
    void RefreshSailMoveSpeed();
    void StartWork();
    void WorkResult();
    std::shared_ptr<UI_Land_BoatTipsItem> GetTipsItem();
    void ReleaseTips(UI_Land_BoatTipsItem* item);
    void CheckGoodsFinish();
    void OnHide() override;
    void OnUpdate() override;

    const std::shared_ptr<Logic::Boat::BoatData>& CurBoat() const { return m_CurBoat; }
    bool IsSail() const { return m_IsSail; }
    bool IsReverse() const { return m_Reverse; }
    int32_t Index() const { return m_Index; }
    const std::vector<LandBoatSail>& SailList() const { return m_SailList; }
    const std::shared_ptr<Toolkit::Loader>& Icon() const { return m_LoaderIcon; }
    const std::shared_ptr<Toolkit::ProgressBar>& Progress() const { return m_Progress; }
    const std::shared_ptr<Toolkit::TextField>& SerialText() const { return m_BoatSerialText; }
    size_t TipsShown() const { return m_DicBoatTips.size(); }
    bool IsSelected() const { return m_Selected; }
    // Everywhere the marker can be until its next update changes its plan: on a voyage the
    // box of its route and of where it set out from, else the point where it lies.
    Toolkit::Rect Reach() const;
    // Where the marker is on its voyage a fraction of the voyage's timer along.
    Toolkit::Vec2 VoyagePosition(float progress) const { return VoyagePoint(progress).point; }
    // Whether the marker may have come into the rect since its last update, from how far
    // the voyage went on since and the fastest it moves (a marker not sailing, or whose task
    // changed, may have).
    bool MayHaveEntered(const Toolkit::Rect& rect) const;
    // The reach last put in the chart's index (none while it is not there).
    const std::optional<Toolkit::Rect>& IndexedReach() const { return m_IndexedReach; }
    void SetIndexedReach(std::optional<Toolkit::Rect> reach) { m_IndexedReach = reach; }
    // The marker's place among the chart's boats: they update in this order.
    uint64_t Order() const { return m_Order; }
    void SetOrder(uint64_t order) { m_Order = order; }
    // People go ashore at a settlement: the land and the text to show.
    void Callback(Common::Callback<int32_t, std::string> callback) { m_Callback = std::move(callback); }
    // The boat arrived at a land (its row there is laid again).
    void ArriveEvent(Common::Callback<int32_t> callback) { m_ArriveEvent = std::move(callback); }

    // The icon's scale: half its size, mirrored when sailing west.
    static constexpr float IconScale = 0.5f;

private:
    struct Place {
        Toolkit::Vec2 point;
        int32_t segment = -1; // -1: still finishing the previous voyage's segment
        float along = 0;      // how far along that segment, in the direction sailed
        bool gliding = false; // still gliding from the land's row onto the route
    };
    // Where the boat is a fraction of the voyage's time along.
    Place VoyagePoint(float progress) const;
    // Starts a voyage along m_SailList (backward when reverse) from where the marker is.
    void BeginVoyage(bool reverse);
    void FaceSegment(int32_t index);
    void Arrive();
    void ShowTips(const std::string& content, Common::Callback<> complete = {});
    void UpdateTradeTips();
    void ApplyOutline();

    std::shared_ptr<Toolkit::Loader> m_LoaderIcon;
    std::shared_ptr<Toolkit::ProgressBar> m_Progress;
    std::shared_ptr<Toolkit::TextField> m_BoatSerialText;
    std::shared_ptr<Toolkit::Graph> m_ObjTips;
    std::shared_ptr<Material> m_selectedMaterial;
    bool m_Selected = false;
    std::shared_ptr<Logic::Boat::BoatData> m_CurBoat;
    std::vector<LandBoatSail> m_SailList;
    Common::Callback<int32_t, std::string> m_Callback;
    Common::Callback<int32_t> m_ArriveEvent;
    std::shared_ptr<Logic::Boat::BoatWorkData> m_BoatWork;
    int32_t m_Index = 0;
    uint64_t m_Order = 0;
    bool m_IsPause = false;
    bool m_IsSail = false;
    bool m_Reverse = false;
    // The voyage: a lead-in that finishes the segment the boat was on when it was planned,
    // over the first part of the timer, then the segments by their share of the time.
    std::optional<LandBoatSail> m_LeadSail;
    bool m_LeadReverse = false;
    float m_LeadFrom = 0;
    float m_LeadShare = 0;
    Toolkit::Vec2 m_StartPoint; // where the marker lay when a voyage from a land began
    Toolkit::Rect m_VoyageBounds; // the voyage's reach
    // The most page units the marker moves per unit of the timer's progress: on the
    // voyage's legs, and more while it glides from its row.
    float m_LegSpeed = 0;
    float m_GlideSpeed = 0;
    float m_PlacedAt = 0;         // the timer's progress when the marker was last placed
    std::vector<float> m_SegmentEnds; // each segment's end as a share of the voyage after the lead-in
    Place m_Place;                    // where the marker is on its voyage
    float m_Facing = IconScale;
    float m_ShownFacing = 0; // the facing the icon has (0: not set yet)
    std::optional<Toolkit::Rect> m_IndexedReach;
    float m_LastWork = 0; // the exploring timer's progress in the previous frame
    std::shared_ptr<Logic::Boat::BoatTrade> m_TradeData;
    bool m_IsGetGoods = false;
    Logic::Boat::TradeProcess m_LastProcess = Logic::Boat::TradeProcess::None;
    std::vector<std::pair<std::shared_ptr<UI_Land_BoatTipsItem>, std::shared_ptr<UIPlaneInfo>>> m_DicBoatTips;
};

} // namespace Kestrola::Vexo::UI::Land
