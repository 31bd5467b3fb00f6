/*
 * Moves one boat's marker along its voyage and shows its work with a progress bar and floating
 * tips. RefreshItem binds the boat, SailBoat builds the segments from the work's sail data, and
 * BeginVoyage gives each segment its share of the boat's timer. OnUpdate then turns the timer's
 * progress into a place through VoyagePoint until the logic ends the voyage, when Arrive puts the
 * marker at its end. Reach and MayHaveEntered let the owner put off updates of markers far from
 * the view. OnHide drops the boat and its voyage, so RefreshItem must come before the next use.
 */
#include "UI/Land/UI_Land_BoatItem.h"

#include "Common/GameFunc.h"
#include "Data/StaticData.h"
#include "Data/Tips/SystemTips.h"
#include "GlobalRes.h"
#include "Logic/Boat/BoatData.h"
#include "Logic/Boat/BoatTrade.h"
#include "Logic/Boat/BoatWorkData.h"
#include "Logic/Land/LandData.h"
#include "Logic/Land/LandLogic.h"
#include "Toolkit/Graph.h"
#include "Toolkit/Loader.h"
#include "Toolkit/Packages.h"
#include "Toolkit/ProgressBar.h"
#include "Toolkit/TextField.h"
#include "Toolkit/Tween.h"
#include "UI/Land/MapPool.h"
#include "UI/Land/UI_Land_BoatTipsItem.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Kestrola::Vexo::UI::Land {

using Common::BoatState;
using Data::Tips::SystemTips;
using Logic::Boat::TradeProcess;

namespace {

// The share of a voyage from a land over which the marker glides from its place in the
// land's row onto the route.
constexpr float kLeaveShare = 0.03f;
// The lead-in never takes the whole voyage.
constexpr float kMaxLeadShare = 0.9f;

} // namespace

UI_Land_BoatItem::UI_Land_BoatItem(Toolkit::ObjectPtr root)
{
    UIBase::OnCreate(std::move(root));
    if (m_RootComponent) {
        m_LoaderIcon = m_RootComponent->GetChildAs<Toolkit::Loader>("icon");
        m_Progress = m_RootComponent->GetChildAs<Toolkit::ProgressBar>("progress");
        m_BoatSerialText = m_RootComponent->GetChildAs<Toolkit::TextField>("n9");
        m_ObjTips = m_RootComponent->GetChildAs<Toolkit::Graph>("effect");
    }
    auto* res = GlobalRes::Instance();
    m_selectedMaterial = res ? res->SelectLandMat() : std::make_shared<Material>();
    if (m_Progress)
        m_Progress->SetVisible(false);
    // Boats are picked from the main screen's fleet list, never on the chart.
    m_ObjRoot->SetTouchable(false);
}

void UI_Land_BoatItem::RefreshItem(const std::shared_ptr<Logic::Boat::BoatData>& boat)
{
    m_CurBoat = boat;
    if (!boat)
        return;
    if (m_LoaderIcon && boat->CurBoatInfo())
        m_LoaderIcon->SetUrl(Toolkit::Packages::GetItemUrl(UIPkgNames::PKG_COMMON, boat->CurBoatInfo()->IconName()));
    if (m_BoatSerialText)
        m_BoatSerialText->SetText(fmt::format("{:02d}", boat->BoatSerial()));
    // Zero stands for no facing shown yet, so FaceSegment writes the icon's scale again even if a
    // reused marker faces the same way as before.
    m_ShownFacing = 0;
    FaceSegment(-1);
    // A boat already under way joins its voyage where the logic has it.
    if (boat->CurWorkData() && boat->CurWorkData()->IsSail())
        StartSailBoat();
}

void UI_Land_BoatItem::OnSelectEvent()
{
    m_Selected = true;
    ApplyOutline();
}

void UI_Land_BoatItem::ResetSelectEvent()
{
    m_Selected = false;
    ApplyOutline();
}

void UI_Land_BoatItem::ApplyOutline()
{
    if (m_LoaderIcon && m_selectedMaterial)
        m_LoaderIcon->SetOutline({m_selectedMaterial->color, m_Selected ? m_selectedMaterial->width * 1.5f : 0});
}

void UI_Land_BoatItem::PauseWork(bool isPause)
{
    // The voyage follows the game clock, which stops with the game; the tips wait too.
    m_IsPause = isPause;
}

void UI_Land_BoatItem::StartSailBoat()
{
    if (!m_CurBoat)
        return;
    SailBoat();
}

// Plans the voyage for the boat's current work. A trade keeps its segments from one leg to the
// next: they are rebuilt only when IsRefreshSail asks for it, otherwise just their durations are
// updated, and the way back runs the same list in reverse. Other work, or a trade whose process is
// None, goes through InitSial, which rebuilds the list.
void UI_Land_BoatItem::SailBoat()
{
    // The segment the boat is on now is finished first: it becomes the voyage's lead-in
    // (re-planned while still on a lead-in, that stays the lead-in).
    std::optional<LandBoatSail> lead;
    bool leadReverse = false;
    if (m_IsSail && m_Place.segment >= 0 && m_Place.segment < static_cast<int32_t>(m_SailList.size())) {
        // This is a copy, because RefreshSail clears m_SailList further down.
        lead = m_SailList[static_cast<size_t>(m_Place.segment)];
        leadReverse = m_Reverse;
    } else if (m_IsSail && m_LeadSail) {
        lead = m_LeadSail;
        leadReverse = m_LeadReverse;
    }
    // In both cases m_Place.along is the part already covered in the direction of travel, so a
    // boat 40% along its segment starts the lead-in at 0.4 and does not jump back.
    m_LeadFrom = lead ? m_Place.along : 0;
    m_LeadSail = std::move(lead);
    m_LeadReverse = leadReverse;
    m_BoatWork = m_CurBoat->CurWorkData();
    if (m_Progress)
        m_Progress->SetVisible(false);
    auto trade = std::dynamic_pointer_cast<Logic::Boat::BoatTrade>(m_BoatWork);
    if (m_CurBoat->CurBoatState() == BoatState::Trade && trade) {
        m_TradeData = trade;
        m_IsGetGoods = false;
        if (trade->CurTradePr() != TradeProcess::None) {
            if (trade->IsRefreshSail()) {
                RefreshSail();
                m_Index = static_cast<int32_t>(m_SailList.size());
                trade->SetIsRefreshSail(false);
            } else {
                RefreshSailMoveSpeed();
            }
            if (trade->CurTradePr() == TradeProcess::SailToTarget)
                BeginVoyage(false);
            else if (trade->CurTradePr() == TradeProcess::Back)
                BeginVoyage(true);
            return;
        }
    }
    InitSial();
}

void UI_Land_BoatItem::InitSial()
{
    if (m_TradeData)
        m_TradeData->SetIsRefreshSail(false);
    m_Index = 0;
    RefreshSail();
    BeginVoyage(false);
}

// Makes one segment for each line that has line info. Without sail data the list stays empty, and
// BeginVoyage then arrives at once.
void UI_Land_BoatItem::RefreshSail()
{
    m_SailList.clear();
    if (!m_CurBoat || !m_BoatWork || !m_BoatWork->CurSailData())
        return;
    float speed = m_CurBoat->MoveSpeed();
    for (const auto& line : m_BoatWork->CurSailData()->SailList())
        if (const auto* info = line.CurLineInfo())
            m_SailList.emplace_back(info->StartId(), info->EndId(),
                                    Logic::Boat::BoatWorkData::VoyageTime(info->Dictance(), speed), info->PathList());
}

void UI_Land_BoatItem::RefreshSailMoveSpeed()
{
    if (!m_CurBoat || !m_BoatWork || !m_BoatWork->CurSailData())
        return;
    float speed = m_CurBoat->MoveSpeed();
    const auto& lines = m_BoatWork->CurSailData()->SailList();
    for (size_t i = 0; i < m_SailList.size() && i < lines.size(); ++i) {
        if (!lines[i].CurLineInfo())
            continue;
        float duration = Logic::Boat::BoatWorkData::VoyageTime(lines[i].CurLineInfo()->Dictance(), speed);
        // All durations come from the one boat speed, so the first that still matches means the
        // speed has not changed and the rest need no work.
        if (m_SailList[i].Duration() == duration)
            break;
        m_SailList[i].Duration(duration);
    }
}

// Lays out the whole voyage in shares of the boat's timer, from 0 to 1, so that each later update
// only has to look up a place. m_BoatWork and m_SailList must be set before the call, and
// m_LeadSail too if there is a lead-in.
void UI_Land_BoatItem::BeginVoyage(bool reverse)
{
    m_StartPoint = m_ObjRoot->Position();
    m_Reverse = reverse;
    m_IsSail = true;
    // The segments share the voyage's time by their own times.
    float total = 0;
    for (const auto& sail : m_SailList)
        total += std::isfinite(sail.Duration()) ? std::max(0.0f, sail.Duration()) : 0.0f;
    // The ends are stored in the order of travel, also on the way back. Durations of 2, 6 and 2
    // give ends at 0.2, 0.8 and 1.0; if no duration counts, three segments end at a third, two
    // thirds and 1.
    m_SegmentEnds.clear();
    float sum = 0;
    const auto n = static_cast<float>(m_SailList.size());
    for (size_t i = 0; i < m_SailList.size(); ++i) {
        const auto& sail = m_SailList[reverse ? m_SailList.size() - 1 - i : i];
        sum += std::isfinite(sail.Duration()) ? std::max(0.0f, sail.Duration()) : 0.0f;
        m_SegmentEnds.push_back(total > 0 ? sum / total : static_cast<float>(i + 1) / n);
    }
    // The timer's time beyond the segments' is the time the logic gives the lead-in.
    float timer = m_BoatWork ? m_BoatWork->DurationTime() : 0;
    // With a timer of 12 and segments adding up to 10, the lead-in gets 2/12 of the voyage. If the
    // timer leaves nothing over, the share is 0 and the lead-in is dropped below.
    m_LeadShare = m_LeadSail && timer > 0 && std::isfinite(timer)
                      ? std::clamp((timer - total) / timer, 0.0f, kMaxLeadShare)
                      : 0.0f;
    if (m_LeadShare <= 0)
        m_LeadSail.reset();
    // The marker glides from where it lay (or finishes its lead-in) and then follows the
    // segments: straight moves between points of these boxes.
    m_VoyageBounds = {m_StartPoint.x, m_StartPoint.y, 0, 0};
    if (m_LeadSail)
        m_VoyageBounds = Toolkit::Enclosing(m_VoyageBounds, m_LeadSail->Bounds());
    for (const auto& sail : m_SailList)
        m_VoyageBounds = Toolkit::Enclosing(m_VoyageBounds, sail.Bounds());
    // The fastest the marker goes: the quickest leg, plus the glide from the row.
    const float legs = 1 - m_LeadShare;
    // Speeds are in page units per whole timer. A leg with no share of the time gets an infinite
    // speed, which MayHaveEntered answers with true.
    auto speed = [](float length, float share) { return share > 0 ? length / share : std::numeric_limits<float>::infinity(); };
    m_LegSpeed = m_LeadSail ? speed(m_LeadSail->Length() * (1 - m_LeadFrom), m_LeadShare) : 0;
    for (size_t i = 0; i < m_SailList.size(); ++i) {
        const auto& sail = m_SailList[reverse ? m_SailList.size() - 1 - i : i];
        // The segments divide only what the lead-in leaves: a segment 200 long with half of a
        // remaining 0.8 has a speed of 200 / 0.4 = 500.
        m_LegSpeed = std::max(m_LegSpeed, speed(sail.Length(), (m_SegmentEnds[i] - (i == 0 ? 0 : m_SegmentEnds[i - 1])) * legs));
    }
    m_GlideSpeed = !m_LeadSail && !m_SailList.empty()
                       ? speed((m_StartPoint - m_SailList[reverse ? m_SailList.size() - 1 : 0].PointAt(0, reverse)).Length(),
                               kLeaveShare * legs)
                       : 0;
    m_PlacedAt = m_CurBoat ? m_CurBoat->CustomTimer().Progress() : 0;
    m_Place = VoyagePoint(0);
    m_Index = m_Place.segment >= 0 ? m_Place.segment : reverse ? static_cast<int32_t>(m_SailList.size()) - 1 : 0;
    FaceSegment(m_Place.segment);
    // With no segments there is no route to follow, so the voyage ends here and the marker stays
    // where it lies.
    if (m_SailList.empty())
        Arrive();
}

Toolkit::Rect UI_Land_BoatItem::Reach() const
{
    Toolkit::Vec2 at = m_ObjRoot->Position();
    return m_IsSail ? Toolkit::Enclosing(m_VoyageBounds, {at.x, at.y, 0, 0}) : Toolkit::Rect{at.x, at.y, 0, 0};
}

// Tells whether the marker may have come into the rectangle since it was last placed, without
// working out the voyage. Whatever cannot be estimated answers true, so the caller updates the
// boat: no voyage, a voyage that has ended or been replaced, or a timer that went back.
bool UI_Land_BoatItem::MayHaveEntered(const Toolkit::Rect& rect) const
{
    if (!m_IsSail || !m_CurBoat)
        return true;
    const auto& task = m_CurBoat->CurWorkData();
    if (!task || task != m_BoatWork || !task->IsSail())
        return true;
    float went = m_CurBoat->CustomTimer().Progress() - m_PlacedAt;
    // Written as a negation so that NaN is caught as well.
    if (!(went >= 0))
        return true;
    // With 0.1 of the timer gone at a speed of 500, the marker is looked for within 50 units on
    // each side of its last place.
    float reach = went * (m_Place.gliding ? m_LegSpeed + m_GlideSpeed : m_LegSpeed);
    if (!std::isfinite(reach))
        return true;
    Toolkit::Vec2 at = m_ObjRoot->Position();
    return Toolkit::Rect{at.x - reach, at.y - reach, 2 * reach, 2 * reach}.Meets(rect);
}

// Turns timer progress into a place: first on the lead-in, then on the segments. A segment of -1
// means the lead-in or no route, which is how FaceSegment and SailBoat read it.
UI_Land_BoatItem::Place UI_Land_BoatItem::VoyagePoint(float progress) const
{
    Place place;
    if (m_LeadSail && progress < m_LeadShare) {
        // The lead-in covers only what was left of its segment: begun at 0.4, it stands at 0.7
        // when half its share has passed.
        float t = m_LeadFrom + (1 - m_LeadFrom) * (progress / m_LeadShare);
        place.point = m_LeadSail->PointAt(t, m_LeadReverse);
        place.along = t;
        return place;
    }
    if (m_SailList.empty()) {
        place.point = m_ObjRoot->Position();
        return place;
    }
    // q is the progress over the segments alone. With a lead-in share of 0.2 and ends at 0.2, 0.8
    // and 1.0, a progress of 0.6 gives q = 0.5, which is the second segment, half way along.
    float q = m_LeadShare < 1 ? std::clamp((progress - m_LeadShare) / (1 - m_LeadShare), 0.0f, 1.0f) : 1.0f;
    size_t i = 0;
    // The search stops at the last segment, so rounding in the ends cannot take the index out of
    // range.
    while (i + 1 < m_SegmentEnds.size() && q > m_SegmentEnds[i])
        ++i;
    float start = i == 0 ? 0 : m_SegmentEnds[i - 1];
    float span = m_SegmentEnds[i] - start;
    place.along = span > 0 ? std::clamp((q - start) / span, 0.0f, 1.0f) : 1.0f;
    // i counts in the order of travel, k in the order of the list; on the way back the first leg
    // is the last entry.
    size_t k = m_Reverse ? m_SailList.size() - 1 - i : i;
    place.segment = static_cast<int32_t>(k);
    place.point = m_SailList[k].PointAt(place.along, m_Reverse);
    // Leaving a land, the marker glides from its place in the row onto the route.
    place.gliding = !m_LeadSail && q < kLeaveShare;
    // At a q of 0.015 the marker is half way between its row place and the route point, and at
    // 0.03 it is on the route, so it joins without a jump.
    if (place.gliding)
        place.point = Toolkit::Lerp(m_StartPoint, place.point, q / kLeaveShare);
    return place;
}

// Turns the icon towards the segment's end in the direction of travel. A negative index means the
// lead-in; if there is none, the last facing stays.
void UI_Land_BoatItem::FaceSegment(int32_t index)
{
    const LandBoatSail* sail = index >= 0 && index < static_cast<int32_t>(m_SailList.size())
                                   ? &m_SailList[static_cast<size_t>(index)]
                                   : index < 0 && m_LeadSail ? &*m_LeadSail : nullptr;
    bool reverse = index >= 0 ? m_Reverse : m_LeadReverse;
    if (sail) {
        float dx = reverse ? sail->StartPos().x - sail->TargetPos().x : sail->TargetPos().x - sail->StartPos().x;
        m_Facing = dx < 0 ? -IconScale : IconScale;
    }
    // Only a turn touches the icon (thousands of markers follow their voyages each frame).
    if (m_LoaderIcon && m_Facing != m_ShownFacing) {
        m_LoaderIcon->SetScale({m_Facing, IconScale});
        m_ShownFacing = m_Facing;
    }
}

// Ends the voyage at the last target or, on the way back, at the first segment's start. The arrive
// event comes last, when the marker lies in its final place and m_IsSail is off, so its handler
// finds a settled state.
void UI_Land_BoatItem::Arrive()
{
    m_IsSail = false;
    m_LeadSail.reset();
    m_Index = m_Reverse ? 0 : static_cast<int32_t>(m_SailList.size());
    if (!m_SailList.empty())
        m_ObjRoot->SetPosition(m_Reverse ? m_SailList.front().StartPos() : m_SailList.back().TargetPos());
    m_Place = {};
    StartWork();
    if (m_CurBoat) {
        // The call goes through a copy, so the handler may replace m_ArriveEvent while it runs.
        auto arrive = m_ArriveEvent;
        arrive(m_CurBoat->DelongLandId());
    }
}

void UI_Land_BoatItem::StartWork()
{
    if (!m_CurBoat || m_CurBoat->CurBoatState() != BoatState::Search || !m_Progress)
        return;
    m_Progress->SetVisible(true);
    m_Progress->SetValue(0);
    // Without this, a high value left from an earlier search would look like a finished month at
    // the first update.
    m_LastWork = 0;
}

void UI_Land_BoatItem::WorkResult()
{
    if (!m_CurBoat || m_CurBoat->CurBoatState() != BoatState::Search || !m_BoatWork)
        return;
    ShowTips(SystemTips::GetTipsContent("Land_Boat_Explore", std::vector<std::string>{std::to_string(m_BoatWork->ResultNum())}));
}

std::shared_ptr<UI_Land_BoatTipsItem> UI_Land_BoatItem::GetTipsItem()
{
    auto pooled = TakeFromPool<UI_Land_BoatTipsItem>("boatTipsCom", [](Toolkit::ObjectPtr root, std::weak_ptr<UIPlaneInfo>) {
        return std::make_shared<UI_Land_BoatTipsItem>(std::move(root));
    });
    if (!pooled || !m_RootComponent)
        return nullptr;
    // The tip gives itself back through this callback, and ReleaseTips then finds its plane in
    // m_DicBoatTips by the item's pointer.
    pooled.controller->OnInit([this](UI_Land_BoatTipsItem* item) { ReleaseTips(item); });
    pooled.controller->OnShown();
    pooled.plane->ObjPlane()->SetVisible(true);
    if (m_ObjTips)
        m_RootComponent->AddChildAfter(pooled.plane->ObjPlane(), *m_ObjTips);
    else
        m_RootComponent->AddChild(pooled.plane->ObjPlane());
    m_DicBoatTips.emplace_back(pooled.controller, pooled.plane);
    return pooled.controller;
}

void UI_Land_BoatItem::ReleaseTips(UI_Land_BoatTipsItem* item)
{
    auto it = std::find_if(m_DicBoatTips.begin(), m_DicBoatTips.end(), [&](const auto& e) { return e.first.get() == item; });
    if (it == m_DicBoatTips.end())
        return;
    // The entry goes before the plane is returned, so a second release of the same tip finds
    // nothing and does no harm.
    auto plane = it->second;
    m_DicBoatTips.erase(it);
    ReturnToPool(plane);
}

void UI_Land_BoatItem::ShowTips(const std::string& content, Common::Callback<> complete)
{
    if (auto tips = GetTipsItem())
        tips->RefreshTips(content, std::move(complete));
}

// Runs when a goods tip has finished. Loading is over only when the trade has left GetGoods and
// the queue is empty, since goods may still wait to be shown after the step has changed.
void UI_Land_BoatItem::CheckGoodsFinish()
{
    if (!m_IsGetGoods || !m_TradeData)
        return;
    if (m_TradeData->CurTradePr() != TradeProcess::GetGoods && m_TradeData->GoodsQueue().empty())
        m_IsGetGoods = false;
}

void UI_Land_BoatItem::OnHide()
{
    UIBase::OnHide();
    m_BoatWork.reset();
    m_IsGetGoods = false;
    m_SailList.clear();
    m_SegmentEnds.clear();
    m_LeadSail.reset();
    m_TradeData.reset();
    m_LastProcess = TradeProcess::None;
    m_IsSail = false;
    m_Place = {};
    if (m_Progress)
        m_Progress->SetVisible(false);
    // The loop runs over a copy, so it stays valid even if returning a plane leads to ReleaseTips,
    // which erases from m_DicBoatTips.
    for (const auto& [tips, plane] : std::vector(m_DicBoatTips))
        ReturnToPool(plane);
    m_DicBoatTips.clear();
    Toolkit::Tweens::Kill(*m_ObjRoot);
    m_IsPause = false;
    m_Selected = false;
    // The outline is cleared with the flag, so the next boat shown by this marker does not start
    // out looking selected.
    ApplyOutline();
    m_CurBoat.reset();
}

void UI_Land_BoatItem::OnUpdate()
{
    if (!m_CurBoat)
        return;
    if (m_IsSail) {
        const auto& task = m_CurBoat->CurWorkData();
        // The work data decides when a voyage is over, not a progress of 1: the boat arrives once
        // its work is gone, has been replaced or no longer sails.
        if (!task || task != m_BoatWork || !task->IsSail()) {
            Arrive();
        } else {
            m_PlacedAt = m_CurBoat->CustomTimer().Progress();
            m_Place = VoyagePoint(m_PlacedAt);
            if (m_ObjRoot->Position() != m_Place.point)
                m_ObjRoot->SetPosition(m_Place.point);
            if (m_Place.segment >= 0)
                m_Index = m_Place.segment;
            FaceSegment(m_Place.segment);
        }
    } else if (m_CurBoat->CurBoatState() == BoatState::Search && m_Progress && m_Progress->Visible()) {
        // A fall from 0.97 to 0.02 counts as a finished month, since 0.52 is below 0.97; a slip
        // from 0.60 to 0.55 does not.
        float work = m_CurBoat->CustomTimer().Progress();
        // The exploring timer starts again each month: a fall is a month's exploring done.
        if (work + 0.5f < m_LastWork)
            WorkResult();
        m_LastWork = work;
        m_Progress->SetValue(work * 100);
    }
    UpdateTradeTips();
}

void UI_Land_BoatItem::UpdateTradeTips()
{
    // While paused, m_LastProcess stays as it is, so a step that changes meanwhile is still
    // noticed afterwards.
    if (m_IsPause || !m_TradeData)
        return;
    TradeProcess step = m_TradeData->CurTradePr();
    // Each change of step is handled once, and m_LastProcess holds the last one handled.
    if (step != m_LastProcess) {
        if (step == TradeProcess::GetGoods) {
            const auto land = Logic::Land::LandLogic::GetLandDataById(m_TradeData->WorkLandId());
            if (land && land->CurBuildData() && land->CurBuildData()->CurBuildType() == Common::LandBuildType::Settlement) {
                auto callback = m_Callback;
                callback(m_TradeData->WorkLandId(),
                         SystemTips::GetTipsContent("Land_Boat_Human", std::vector<std::string>{std::to_string(m_TradeData->ResultNum())}));
            }
            m_IsGetGoods = true;
            if (m_Progress) {
                m_Progress->SetValue(m_CurBoat->GetFillCap());
                m_Progress->SetVisible(true);
            }
        } else if (step == TradeProcess::SailToTarget || (step == TradeProcess::None && m_LastProcess == TradeProcess::Back)) {
            // The coin tip shows on setting out and when the way back has ended. None counts only
            // after Back, because a trade that has not begun is None too.
            ShowTips(SystemTips::GetTipsContent("Land_Boat_Coin",
                                                std::vector<std::string>{Common::GameFunc::ParseNum(m_TradeData->ResultNum())}));
        }
        m_LastProcess = step;
    }
    // At most one entry is taken per update, so queued goods get a tip each over successive
    // frames. An empty entry is dropped without a tip.
    if (m_IsGetGoods && !m_TradeData->GoodsQueue().empty()) {
        auto goods = m_TradeData->GoodsQueue().front();
        // Popped before the tip is shown, so that CheckGoodsFinish no longer counts this entry
        // when the tip completes.
        m_TradeData->GoodsQueue().pop_front();
        if (goods)
            ShowTips(SystemTips::GetTipsContent("Land_Boat_Goods",
                                                std::vector<std::string>{std::to_string(goods->CurNum()), goods->StrName()}),
                     [this] { CheckGoodsFinish(); });
        if (m_Progress)
            m_Progress->SetValue(m_CurBoat->GetFillCap());
    }
}

} // namespace Kestrola::Vexo::UI::Land
