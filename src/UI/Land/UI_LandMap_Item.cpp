/*
 * Runs one land on the map: it loads the land's component, outlines it while selected, hangs
 * pooled flags on it and tints its picture after the dominant role. The constructor creates and
 * shows the item; OnEnterGame then adds what a running game needs, and ResetLand takes it away
 * again. Flags come from TakeFromPool and go back through ReturnToPool, with m_FlagPlane holding
 * the home land's flag and m_FlagList the others. Missing parts are tolerated: without a component
 * or picture, the methods that need one do nothing to it.
 */
#include "UI/Land/UI_LandMap_Item.h"

#include "Data/StaticData.h"
#include "GlobalRes.h"
#include "Logic/Fight/FightLandData.h"
#include "Logic/Land/LandDominance.h"
#include "Logic/Land/LandLogic.h"
#include "Logic/Land/SettlementData.h"
#include "Logic/Player/AboriginalLogic.h"
#include "Logic/Player/RegimeLandData.h"
#include "Toolkit/Graph.h"
#include "Toolkit/Loader.h"
#include "Toolkit/Packages.h"
#include "Toolkit/TextField.h"
#include "UI/Land/ChartWorld.h"
#include "UI/Land/MapPool.h"
#include "UI/Land/UI_Land_Flag.h"

#include <algorithm>

namespace Kestrola::Vexo::UI::Land {

using Logic::Land::LandLogic;

namespace {

// Only their ratio counts, in ApplyOutline: the outline is 0.005 / 0.002 = 2.5 times as wide in a
// game as at home.
constexpr float kHomeOffsetUV = 0.002f;
constexpr float kGameOffsetUV = 0.005f;

std::shared_ptr<Material> SelectMaterial()
{
    if (auto* res = GlobalRes::Instance())
        return res->SelectLandMat();
    return std::make_shared<Material>(Material{"selectLand", Toolkit::Color::FromRgba8(255, 214, 120, 230), 4});
}

} // namespace

UI_LandMap_Item::UI_LandMap_Item(Toolkit::ObjectPtr root, int32_t id, int32_t childId, Toolkit::ComponentPtr objMark)
    : m_nLandId(id), m_MarkCom(std::move(objMark))
{
    // Needs m_nLandId, which names the component to load. m_ChildId is set only at the end, so
    // neither OnCreate nor OnShown may rely on it. Calls made here don't reach overrides in a
    // derived class.
    UI_LandMap_Item::OnCreate(std::move(root));
    m_selectedMaterial = SelectMaterial();
    UI_LandMap_Item::OnShown();
    m_ChildId = childId;
}

UI_LandMap_Item::~UI_LandMap_Item() = default;

void UI_LandMap_Item::OnCreate(Toolkit::ObjectPtr root)
{
    UIBase::OnCreate(std::move(root));
    // root has been moved into the base call by now, so the loader is taken from m_ObjRoot.
    m_loaderLand = std::dynamic_pointer_cast<Toolkit::Loader>(m_ObjRoot);
    if (!m_loaderLand)
        return;
    // The map package's land, else the one made for a world without outlines.
    std::string item = m_strLandName + std::to_string(m_nLandId);
    std::string url = Toolkit::Packages::GetItemUrl(UIPkgNames::PKG_MAP, item);
    m_loaderLand->SetUrl(url.empty() ? Toolkit::Packages::GetItemUrl(kWorldPackage, item) : url);
    m_comLand = m_loaderLand->Content();
    if (!m_comLand)
        return;
    m_comLand->OnClick([this](Toolkit::Event&) { OnClickEvent(); });
    m_TextName = m_comLand->GetChildAs<Toolkit::TextField>("name");
    m_ImgIcon = m_comLand->GetChildAs<Toolkit::Image>("img");
    m_ObjFight = m_comLand->GetChild("fight");
    m_ObjFlag = m_comLand->GetChildAs<Toolkit::Graph>("flag");
}

void UI_LandMap_Item::OnShown()
{
    UIBase::OnShown();
    // Comes before the name is set, because it fills m_CurLandInfo.
    RefreshItem();
    if (m_TextName && m_CurLandInfo)
        m_TextName->SetText(m_CurLandInfo->Name());
}

// Gives back only the home land's flag; those in m_FlagList stay until RemoveFlag or ResetLand.
void UI_LandMap_Item::OnHide()
{
    UIBase::OnHide();
    m_OffsetUV = kHomeOffsetUV;
    ResetSelectEvent();
    ReleaseNationFlag();
}

void UI_LandMap_Item::OnDispose()
{
    if (m_loaderLand) {
        m_loaderLand->SetUrl({});
        m_loaderLand->Dispose();
    }
}

void UI_LandMap_Item::RefreshItem()
{
    // The running game's data is preferred, and the static table stands in when there is none or
    // it carries no info. The result can still be null.
    m_CurLandData = LandLogic::GetLandDataById(m_nLandId);
    m_CurLandInfo = m_CurLandData && m_CurLandData->CurLandInfo() ? m_CurLandData->CurLandInfo()
                                                                  : Data::StaticData::LandMgr().GetLandById(m_nLandId);
}

// RefreshFlag adds a flag on each call without looking for an earlier one, so ResetLand belongs
// between two calls of this method, or the natives' flag would hang there twice.
void UI_LandMap_Item::OnEnterGame()
{
    m_OffsetUV = kGameOffsetUV;
    // Redraws a land that is already selected at the new strength.
    ApplyOutline();
    const auto* info = Data::StaticData::LandMgr().GetLandById(m_nLandId);
    if (info && info->Type() == Common::LandType::RegimeLead) {
        if (m_nLandId == LandLogic::CurMainLandId()) {
            auto pooled = TakeFromPool<UI_Land_Flag>("NationFlagCom", [](Toolkit::ObjectPtr root, std::weak_ptr<UIPlaneInfo> plane) {
                return std::make_shared<UI_Land_Flag>(std::move(root), std::move(plane));
            });
            if (pooled && m_comLand) {
                m_FlagPlane = pooled.controller;
                m_FlagPlane->OnShown();
                pooled.plane->ObjPlane()->SetVisible(true);
                // The home land's id also serves as the key of its initial record.
                const auto* initial = Data::StaticData::InitialMgr().GetInitialById(m_nLandId);
                m_FlagPlane->RefreshItem(
                    initial ? Toolkit::Packages::GetItemUrl(UIPkgNames::PKG_COMMON, initial->NationalEmblem()) : std::string());
                if (m_ObjFlag) {
                    m_comLand->AddChildAfter(pooled.plane->ObjPlane(), *m_ObjFlag);
                    pooled.plane->ObjPlane()->SetPosition(m_ObjFlag->Position());
                } else {
                    m_comLand->AddChild(pooled.plane->ObjPlane());
                }
            }
        } else if (m_MarkCom) {
            // Another regime's home land shows no mark during the game; ResetLand brings it back.
            m_MarkCom->SetVisible(false);
        }
    }
    // Has to run before RefreshFlag, which reads m_CurLandData to decide whether the flag is
    // unlocked.
    RefreshItem();
    if (auto natives = Logic::Player::AboriginalLogic::GetRegimeLandData(m_nLandId); natives && natives->CurSettlement())
        RefreshFlag(natives);
}

void UI_LandMap_Item::ResetLand()
{
    m_OffsetUV = kHomeOffsetUV;
    ResetSelectEvent();
    ReleaseNationFlag();
    // Walks a copy, so the loop holds even if giving a flag back were to change m_FlagList.
    for (const auto& flag : std::vector(m_FlagList)) {
        auto plane = flag->FlagPlane();
        ReturnToPool(plane);
    }
    m_FlagList.clear();
    ClearFilter();
    if (m_MarkCom)
        m_MarkCom->SetVisible(true);
    m_CurLandData.reset();
}

// May be called repeatedly, as OnHide and ResetLand both do: the pointer is cleared after the
// first return, so the object goes back to the pool once.
void UI_LandMap_Item::ReleaseNationFlag()
{
    if (!m_FlagPlane)
        return;
    ReturnToPool(m_FlagPlane->FlagPlane());
    m_FlagPlane.reset();
}

// A null role stands for the player: the flag then comes from the main land's initial record and
// hangs at the current settlement's point.
void UI_LandMap_Item::RefreshFlag(const std::shared_ptr<Logic::Player::RoleData>& role)
{
    if (!m_comLand)
        return;
    auto pooled = TakeFromPool<UI_Land_RegimeFlag>("FlagCom", [](Toolkit::ObjectPtr root, std::weak_ptr<UIPlaneInfo> plane) {
        return std::make_shared<UI_Land_RegimeFlag>(std::move(root), std::move(plane));
    });
    if (!pooled)
        return;
    auto& flag = pooled.controller;
    flag->OnShown();
    // The flag becomes a child of the land's component, so page points are made relative to the
    // loader: (500, 300) with the loader at (420, 260) gives (80, 40). m_comLand came from the
    // loader, so the loader isn't null here.
    Toolkit::Vec2 loaderPos = m_loaderLand->Position();
    if (role) {
        flag->RefreshItem(role, loaderPos);
    } else {
        const auto* initial = Data::StaticData::InitialMgr().GetInitialById(LandLogic::CurMainLandId());
        Toolkit::Vec2 point;
        const auto* work = m_CurLandData ? dynamic_cast<const Logic::Land::SettlementData*>(m_CurLandData->CurBuildData().get())
                                         : nullptr;
        if (work && work->CurSettlementInfo())
            point = {work->CurSettlementInfo()->Point().x, work->CurSettlementInfo()->Point().y};
        flag->RefreshItem(initial ? Toolkit::Packages::GetItemUrl(UIPkgNames::PKG_COMMON, initial->SmallFlag()) : std::string(),
                          point - loaderPos);
    }
    if (m_CurLandData && m_CurLandData->CurLandBuildProcess() != Common::LandBuildProcess::None)
        flag->UnlockFlag();
    m_comLand->AddChild(pooled.plane->ObjPlane());
    m_FlagList.push_back(flag);
}

// A flag no longer in the list is ignored, so one that ResetLand returned while it was
// disappearing isn't returned twice. Callers pass their own pointer, not an element of m_FlagList,
// since erase changes that element before FlagPlane is read.
void UI_LandMap_Item::RemoveFlag(const std::shared_ptr<UI_Land_RegimeFlag>& flag)
{
    auto it = std::find(m_FlagList.begin(), m_FlagList.end(), flag);
    if (it == m_FlagList.end())
        return;
    m_FlagList.erase(it);
    ReturnToPool(flag->FlagPlane());
    CheckRegimeColor();
}

void UI_LandMap_Item::RemoveFlagEvent(const std::shared_ptr<Logic::Fight::FightLandData>& fight)
{
    if (!fight)
        return;
    // Stays null unless the tips type is Suc and there is an enemy; null then matches a flag that
    // has no role.
    std::shared_ptr<Logic::Player::RoleData> loser;
    if (fight->CurFightTips() && fight->CurFightTips()->CurTipsType() == Logic::Fight::FightTipsType::Suc &&
        fight->EnemyFightData())
        loser = fight->EnemyFightData()->CurRoleData();
    auto it = std::find_if(m_FlagList.begin(), m_FlagList.end(),
                           [&](const auto& flag) { return flag->CurRoleData() == loser; });
    // With no flag to play away, the effect runs at once instead of after the disappearance.
    if (it == m_FlagList.end()) {
        fight->DoEffectEvent();
        return;
    }
    auto flag = *it;
    // Held weakly, so the pending callback doesn't keep the fight alive. If the fight is gone its
    // effect is skipped, but the flag is still removed.
    std::weak_ptr<Logic::Fight::FightLandData> weakFight = fight;
    flag->OnPlayDisappear([this, flag, weakFight] {
        if (auto f = weakFight.lock())
            f->DoEffectEvent();
        RemoveFlag(flag);
    });
}

void UI_LandMap_Item::CheckExploreUnlock()
{
    // Narrower than RefreshFlag, which unlocks a new flag in any process but None. The tint is
    // checked either way.
    if (m_CurLandData && (m_CurLandData->CurLandBuildProcess() == Common::LandBuildProcess::Settlement ||
                          m_CurLandData->CurLandBuildProcess() == Common::LandBuildProcess::Work))
        for (const auto& flag : m_FlagList)
            flag->UnlockFlag();
    CheckRegimeColor();
}

void UI_LandMap_Item::CheckRegimeColor()
{
    if (!m_CurLandData || m_FlagList.empty() || m_CurLandData->CurLandBuildProcess() == Common::LandBuildProcess::None)
        return;
    auto leader = Logic::Land::LandDominance::DominantRole(m_nLandId);
    if (leader == m_CurRole)
        return;
    m_CurRole = leader;
    // Cleared first, so a leader without an initial record leaves the picture untinted.
    ClearFilter();
    // No leader means the player's own colours. A regime uses its RegimeId, and any other role
    // gives 0, which tints only if the table has a record 0.
    int32_t initialId = LandLogic::CurMainLandId();
    if (leader) {
        const auto* regime = dynamic_cast<const Logic::Player::RegimeLandData*>(leader.get());
        initialId = leader->CurForceType() == Common::ForceType::Regime && regime ? regime->RegimeId() : 0;
    }
    if (const auto* initial = Data::StaticData::InitialMgr().GetInitialById(initialId))
        ApplyFilter(initial->Filter());
}

// The values are stored even when there is no picture to apply them to; alpha is fixed at 1.
void UI_LandMap_Item::ApplyFilter(const Data::Initial::CustomerFilter& filter)
{
    m_ColorFilter = {filter.Bright(), filter.Contrast(), filter.Saturation()};
    m_Color = {filter.Red(), filter.Green(), filter.Blue(), 1};
    if (m_ImgIcon) {
        m_ImgIcon->SetFilter(m_ColorFilter);
        m_ImgIcon->SetTint(m_Color);
    }
}

void UI_LandMap_Item::ClearFilter()
{
    m_ColorFilter = {};
    m_Color = Toolkit::Color::White();
    if (m_ImgIcon) {
        m_ImgIcon->ResetFilter();
        m_ImgIcon->SetTint(m_Color);
    }
}

void UI_LandMap_Item::OnSelectEvent()
{
    m_Selected = true;
    ApplyOutline();
}

void UI_LandMap_Item::ResetSelectEvent()
{
    m_Selected = false;
    ApplyOutline();
}

// The one place that sets the outline, from m_Selected and m_OffsetUV, so it must be called after
// either changes. A material width of 4 gives 4 at home and 10 in a game; an unselected land gets
// 0.
void UI_LandMap_Item::ApplyOutline()
{
    if (!m_ImgIcon)
        return;
    // The select material's width is its look at the home screen's strength.
    float width = m_Selected && m_selectedMaterial ? m_selectedMaterial->width * m_OffsetUV / kHomeOffsetUV : 0;
    m_ImgIcon->SetOutline({m_selectedMaterial ? m_selectedMaterial->color : Toolkit::Color::White(), width});
}

void UI_LandMap_Item::OnClickEvent()
{
    m_ClickEvent(this);
}

} // namespace Kestrola::Vexo::UI::Land
