/*
 * Shows one land's figures, goods, effects and rival forces, and lets the player start work on it.
 * OnShown takes the land from the window's data and moves two controllers off page -1; their
 * change handlers do the filling, one for the queue panel, the other for texts and lists. Messages
 * about the land and changes in the queue panel lead back to RefreshBuildContent, which fills the
 * figures for the current build type. The land is held weakly, so each handler locks it first.
 * OnHide removes the listeners, puts the controllers back to -1 and forgets the land, ready for
 * the next showing.
 */
#include "UI/Land/UI_Land_DetailWindow.h"

#include "Common/GameFunc.h"
#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Common/SafeConvert.h"
#include "Data/Tips/SystemTips.h"
#include "Logic/Land/LandData.h"
#include "Logic/Land/LandLogic.h"
#include "Logic/Land/SettlementData.h"
#include "Logic/Land/LandSettlementData.h"
#include "Logic/Player/RoleData.h"
#include "Toolkit/Stage.h"
#include "UI/UIPkgNames.h"
#include "UI/UIWindows.h"
#include "UI/WindowHandler.h"
#include "UI/WindowPane.h"

#include <cmath>

namespace Kestrola::Vexo::UI::Land {

using Common::LandBuildProcess;
using Common::LandBuildType;
using Common::MessengerEventDef;
using Data::Tips::SystemTips;
using Logic::Land::LandData;

namespace {

std::string Tips(const std::string& key, std::string param) { return SystemTips::GetTipsContent(key, {std::move(param)}); }

// The value passes through double, which holds whole numbers exactly up to 2^53; larger amounts
// may be rounded.
std::string Num(uint64_t value) { return Common::GameFunc::ParseNum(static_cast<double>(value)); }

void SetText(const std::shared_ptr<Toolkit::TextField>& field, std::string text)
{
    if (field)
        field->SetText(std::move(text));
}

// The product's or effect's text child "title" of a list item.
void SetItemTitle(Toolkit::Object& obj, std::string text)
{
    // An item that is not a component has no children to search and is left as it is.
    if (auto* item = dynamic_cast<Toolkit::Component*>(&obj))
        SetText(item->GetChildAs<Toolkit::TextField>("title"), std::move(text));
}

} // namespace

UI_Land_DetailWindow::UI_Land_DetailWindow() : WindowEx(WindowData(UIPkgNames::PKG_GAMING, true, true))
{
    // Both callbacks are members so that OnHide can hand RemoveListener the same ones OnShown
    // added.
    m_OnFightFinish = Common::Callback<int32_t>::WithToken(this, [this](int32_t landId) { OnLandFightFinish(landId); });
    m_OnBuildProcess = Common::Callback<int32_t>::WithToken(this, [this](int32_t landId) { OnLandBuildProcess(landId); });
}

void UI_Land_DetailWindow::OnInit()
{
    auto pane = SetCentredPane(*this, UIPkgNames::PKG_GAMING, "LandDetailWindow");
    PlaceBesideMap();
    WindowEx::OnInit();
    if (!pane)
        return;
    auto text = [&pane](const char* name) { return pane->GetChildAs<Toolkit::TextField>(name); };
    m_TextLandName = text("name");
    m_TextLand = text("land");
    m_TextDistance = text("distance");
    m_TextSearch = text("search");
    m_TextProsperity = text("prosperity");
    m_TextSettlement = text("settlement");
    m_TextHumanCap = text("humanCap");
    m_TextTax = text("tax");
    m_TextBuildCoin = text("build");
    m_TextFight = text("fight");
    m_TextEnemyTips = text("enemyTips");
    m_TextBuildTips = text("settlementTips");
    m_EnemyDetailBtn = BindClick<Toolkit::Button>(*pane, "fightBtn", *this, &UI_Land_DetailWindow::OnEnemyDetailClickEvent);
    m_BuildBtn = BindClick<Toolkit::Button>(*pane, "BuildSettlementBtn", *this, &UI_Land_DetailWindow::OnBuildClickEvent);
    m_BuffList = pane->GetChildAs<Toolkit::List>("list");
    m_GoodsList = pane->GetChildAs<Toolkit::List>("goodsList");
    if (m_BuffList)
        m_BuffList->SetItemRenderer([this](int index, Toolkit::Object& obj) { OnBuffListRender(index, obj); });
    if (m_GoodsList)
        m_GoodsList->SetItemRenderer([this](int index, Toolkit::Object& obj) { OnGoodsListRender(index, obj); });
    // The panel's change event comes back here because queueing or cancelling a task also changes
    // the total cost among this window's figures.
    if (auto program = pane->GetChild("ProgramCom"))
        m_ProcessDetailCtrl = std::make_unique<UI_Land_DetailProcessCtrl>(program, [this] { RefreshBuildContent(); });
    m_LandStateCtrl = pane->GetController("landStateCtrl");
    m_WorkTypeCtrl = pane->GetController("workCtrl");
    if (m_LandStateCtrl) {
        m_LandStateCtrl->SetOnChanged([this](Toolkit::Controller&) { OnChangeLandBuildStateCtrl(); });
        // Starting on no page makes whatever page OnShown selects a change, page 0 included, so
        // the handler runs on the first showing too.
        m_LandStateCtrl->SetSelectedIndexSilently(-1);
    }
    if (m_WorkTypeCtrl) {
        m_WorkTypeCtrl->SetOnChanged([this](Toolkit::Controller&) { OnChangeBuildTypeEvent(); });
        m_WorkTypeCtrl->SetSelectedIndexSilently(-1);
    }
    ClearValueTexts();
}

void UI_Land_DetailWindow::PlaceBesideMap()
{
    // At the right edge, leaving the map at least 40 % of the screen; measured at each
    // showing, as the screen may have changed shape since.
    if (Toolkit::Stage* stage = Toolkit::Stage::Current()) {
        const float scale = SpareHeightScale(*this, 0.6f);
        SetScale({scale, scale});
        // On a 1000 by 800 stage, a 500 by 700 window at scale 0.8 covers 400 by 560 and goes to x
        // 600, y 120. Rounding keeps y on a whole unit.
        SetPosition({stage->Size().x - Width() * scale, std::round((stage->Size().y - Height() * scale) / 2)});
    }
}

void UI_Land_DetailWindow::OnShown()
{
    PlaceBesideMap();
    WindowEx::OnShown();
    const auto* land = DataAs<std::shared_ptr<LandData>>();
    auto shown = land ? *land : nullptr;
    m_CurLandData = shown;
    m_CurLandId = shown ? shown->CurLandId() : 0;
    // Without a land the window stays blank: no listeners are added and the controllers stay on no
    // page.
    if (!shown)
        return;
    Common::Messenger<int32_t>::AddListener(MessengerEventDef::LAND_FIGHT_FINISH, m_OnFightFinish);
    Common::Messenger<int32_t>::AddListener(MessengerEventDef::LAND_CHANGE_BUILDPROCESS, m_OnBuildProcess);
    // The type has to be known before the controllers move, since the state handler passes it to
    // the queue panel and the type handler builds text keys from it.
    m_CurBuildType = shown->GetBuildType();
    // Both were left on no page, so both handlers run.
    if (m_LandStateCtrl)
        m_LandStateCtrl->SetSelectedIndex(static_cast<int>(shown->CurLandBuildProcess()));
    if (m_WorkTypeCtrl)
        m_WorkTypeCtrl->SetSelectedIndex(static_cast<int>(m_CurBuildType));
}

// Fills what does not depend on the kind of work, sets both list counts so that the renderers fill
// the rows, and leaves the rest to RefreshBuildContent.
void UI_Land_DetailWindow::OnChangeBuildTypeEvent()
{
    auto land = m_CurLandData.lock();
    if (!land)
        return;
    const auto* info = land->CurLandInfo();
    SetText(m_TextLandName, info ? info->Name() : std::string());
    SetText(m_TextLand, Tips("Land_Detail_Land", info ? info->BelongName() : std::string()));
    SetText(m_TextSearch, Tips("Land_Detail_Search", Num(land->Explore())));
    const auto distance = Logic::Land::LandLogic::CaculateLandSailDistance(land->CurLandId());
    // A land for which no sailing distance comes back shows a dash instead of a number.
    SetText(m_TextDistance, Tips("Land_Detail_Distance", distance ? std::to_string(*distance) : std::string("—")));
    if (m_GoodsList)
        m_GoodsList->SetItemCount(static_cast<int>(land->ProductList().size()));
    if (m_BuffList)
        m_BuffList->SetItemCount(static_cast<int>(land->BuffList().size()));
    // The enum's number is part of the key: a type with value 1 reads "Land_Build_1" here and
    // "Land_Build_Btn_1" for the button.
    SetText(m_TextBuildTips, SystemTips::GetTipsContent("Land_Build_" + std::to_string(static_cast<int>(m_CurBuildType))));
    SetText(m_TextEnemyTips, GetEnemyTips(*land));
    if (m_BuildBtn)
        m_BuildBtn->SetTitle(SystemTips::GetTipsContent("Land_Build_Btn_" + std::to_string(static_cast<int>(m_CurBuildType))));
    RefreshBuildContent();
}

// The first case that fits wins: a land without any process gets the locked text, a fully occupied
// one the general text, and otherwise each force adds its own text with its name and strength.
// With no forces left the result is empty.
std::string UI_Land_DetailWindow::GetEnemyTips(const LandData& land)
{
    if (land.CurLandBuildProcess() == LandBuildProcess::None)
        return SystemTips::GetTipsContent("Land_Enemy_Lock");
    if (land.IsAllOccupied())
        return SystemTips::GetTipsContent("Land_Enemy_Detail");
    std::string tips;
    for (const auto& role : land.GetRoleDatas())
        tips += Tips("Land_Fight_Detail", role->RigimeName() + std::to_string(role->EnemyValue()));
    return tips;
}

void UI_Land_DetailWindow::RefreshBuildContent()
{
    auto land = m_CurLandData.lock();
    const auto& build = land ? land->CurBuildData() : nullptr;
    // This comes before the check for work, so the button also follows a land that has none. It is
    // visible just when GetEnemyTips would list at least one force.
    if (m_EnemyDetailBtn)
        m_EnemyDetailBtn->SetVisible(land && land->CurLandBuildProcess() != LandBuildProcess::None &&
                                     !land->IsAllOccupied() && !land->GetRoleDatas().empty());
    if (!build)
        return;
    // Each kind of work writes only its own fields. Hire leaves tax, human cap and fight
    // untouched, so they stay blank from ClearValueTexts.
    switch (m_CurBuildType) {
    case LandBuildType::Hire: {
        const auto* info = land->CurLandInfo();
        const auto* natives = info ? info->AboriginalInfo() : nullptr;
        SetText(m_TextBuildCoin, Tips("Land_Detail_TotalRent", Num(build->CalculateTotalCost())));
        SetText(m_TextSettlement, Tips("Land_Detail_RentRegime", natives ? natives->Name() : std::string()));
        SetText(m_TextProsperity, Tips("Land_Detail_Rent", Num(land->Bribery())));
        break;
    }
    case LandBuildType::Settlement: {
        // If the work is not settlement data the cast gives null; the tax then reads 0 and the
        // name is empty, while the other figures still come from the land and its work.
        const auto* settlement = dynamic_cast<const Logic::Land::LandSettlementData*>(build.get());
        const auto* site = settlement ? settlement->CurSettlementInfo() : nullptr;
        SetText(m_TextTax, Tips("Land_Detail_Tax", Num(settlement ? settlement->EachTax() : 0)));
        SetText(m_TextBuildCoin, Tips("Land_Detail_Build", Num(build->CalculateTotalCost())));
        SetText(m_TextSettlement, Tips("Land_Detail_Settlement", site ? site->Name() : std::string()));
        SetText(m_TextProsperity, Tips("Land_Detail_Prosperity", Num(land->Prosperity())));
        SetText(m_TextHumanCap, Tips("Land_Detail_HumanCap", Num(land->Human())));
        SetText(m_TextFight, Tips("Land_Detail_Fight", Num(land->CalculateTotalFight())));
        break;
    }
    default: break;
    }
}

void UI_Land_DetailWindow::OnChangeLandBuildStateCtrl()
{
    auto land = m_CurLandData.lock();
    // The queue panel is refreshed only on the Work page; on other pages it keeps what it had.
    if (land && m_ProcessDetailCtrl && m_LandStateCtrl &&
        m_LandStateCtrl->SelectedIndex() == static_cast<int>(LandBuildProcess::Work))
        m_ProcessDetailCtrl->RefreshCtrl(m_CurBuildType, land);
}

void UI_Land_DetailWindow::OnBuildClickEvent()
{
    auto land = m_CurLandData.lock();
    // When the land refuses, nothing has to be redrawn. After a success the state page is set
    // first, which also refreshes the queue panel if the land is now at Work.
    if (!land || !land->BuildLandEvent())
        return;
    if (m_LandStateCtrl)
        m_LandStateCtrl->SetSelectedIndex(static_cast<int>(land->CurLandBuildProcess()));
    RefreshBuildContent();
    SetText(m_TextEnemyTips, GetEnemyTips(*land));
}

void UI_Land_DetailWindow::OnEnemyDetailClickEvent()
{
    auto land = m_CurLandData.lock();
    if (!land)
        return;
    // The land is handed over before hiding, because OnHide makes this window forget it.
    UIWindows::ShowHostilityListWindow(land);
    Hide();
}

void UI_Land_DetailWindow::OnGoodsListRender(int index, Toolkit::Object& obj)
{
    auto land = m_CurLandData.lock();
    // The index is checked against the current list, which may be shorter than when the item count
    // was set.
    if (!land || index < 0 || static_cast<size_t>(index) >= land->ProductList().size())
        return;
    obj.SetName("goods" + std::to_string(index + 1));
    const auto& product = land->ProductList()[static_cast<size_t>(index)];
    const std::string name = product.CurProductInfo() ? product.CurProductInfo()->Name() : std::string();
    // Here a true IsLock leads to the name, price and number; false leads to the condition the
    // land still has to meet.
    if (product.IsLock()) {
        SetItemTitle(obj, SystemTips::GetTipsContent(
                              "Land_Goods_Content",
                              {name, std::to_string(Common::SaturateCast<int64_t>(land->CaculationPrice(product))),
                               std::to_string(land->CaculationNum(product))}));
        return;
    }
    const auto& record = product.LandProductInfo();
    SetItemTitle(obj, UnlockText(Tips("Boat_Product_Tips", name), record.SearchParam(), record.ProsperityParam(),
                                 record.BriberyParam()));
}

void UI_Land_DetailWindow::OnBuffListRender(int index, Toolkit::Object& obj)
{
    auto land = m_CurLandData.lock();
    if (!land || index < 0 || static_cast<size_t>(index) >= land->BuffList().size())
        return;
    obj.SetName("effect" + std::to_string(index + 1));
    const auto& buff = land->BuffList()[static_cast<size_t>(index)];
    if (buff.IsUnlock()) {
        SetItemTitle(obj, Tips("Land_Buff_Content", buff.Describe()));
        return;
    }
    const auto& record = buff.LandBuffInfo();
    // The parameters are signed, and UnlockText takes 0 as no condition. Clamping turns -1 into 0,
    // where a plain cast would give 18446744073709551615 and show it as a requirement.
    auto positive = [](int32_t v) { return static_cast<uint64_t>(std::max(v, 0)); };
    SetItemTitle(obj, UnlockText("??", positive(record.SearchParam()), positive(record.ProsperityParam()),
                                 positive(record.BriberyParam())));
}

// Names a single condition, the first that is not 0 in the order search, prosperity, bribery. With
// 0, 50 and 20 the text asks for prosperity 50 and does not mention the bribery; with all three 0
// the name stands alone.
std::string UI_Land_DetailWindow::UnlockText(std::string name, uint64_t search, uint64_t prosperity, uint64_t bribery)
{
    if (search != 0)
        return name + Tips("Land_Product_UnlockExplore", std::to_string(search));
    if (prosperity != 0)
        return name + Tips("Land_product_UnlockProsperity", std::to_string(prosperity));
    if (bribery != 0)
        return name + Tips("Land_product_UnlockBribery", std::to_string(bribery));
    return name;
}

void UI_Land_DetailWindow::OnLandFightFinish(int32_t landId)
{
    // A force of this land was beaten or sent home: the list of forces is read again.
    if (landId != m_CurLandId)
        return;
    if (auto land = m_CurLandData.lock()) {
        SetText(m_TextEnemyTips, GetEnemyTips(*land));
        // The button for the forces depends on whether any remain, so it is updated along with the
        // text.
        RefreshBuildContent();
    }
}

void UI_Land_DetailWindow::OnLandBuildProcess(int32_t landId)
{
    // The land was settled, leased or lost while open (a battle lost meanwhile): its page follows.
    auto land = m_CurLandData.lock();
    if (landId != m_CurLandId || !land || !m_LandStateCtrl)
        return;
    // The old figures are cleared first: another kind of work does not overwrite all the fields,
    // and for a land left without work RefreshBuildContent returns before writing any.
    ClearValueTexts();
    m_LandStateCtrl->SetSelectedIndex(static_cast<int>(land->CurLandBuildProcess()));
    RefreshBuildContent();
    SetText(m_TextEnemyTips, GetEnemyTips(*land));
}

void UI_Land_DetailWindow::ClearValueTexts()
{
    // SetText skips null fields, so this also works when the pane or some of its texts were not
    // found.
    for (const auto& field : {m_TextHumanCap, m_TextProsperity, m_TextTax, m_TextBuildCoin, m_TextSettlement, m_TextFight})
        SetText(field, std::string());
}

void UI_Land_DetailWindow::OnHide()
{
    WindowEx::OnHide();
    Common::Messenger<int32_t>::RemoveListener(MessengerEventDef::LAND_FIGHT_FINISH, m_OnFightFinish);
    Common::Messenger<int32_t>::RemoveListener(MessengerEventDef::LAND_CHANGE_BUILDPROCESS, m_OnBuildProcess);
    // The broadcast needs the land's id, so it is sent before the id is reset to 0 below; its mode
    // allows for nobody listening.
    Common::Messenger<int32_t>::Broadcast(MessengerEventDef::LAND_SELECT_CANCEL, m_CurLandId,
                                          Common::MessengerMode::DONT_REQUIRE_LISTENER);
    // The land is still held at this point, so a normal page change could run the handlers on it;
    // the silent one does not, and leaves both controllers ready for the next OnShown.
    for (const auto& ctrl : {m_LandStateCtrl, m_WorkTypeCtrl})
        if (ctrl)
            ctrl->SetSelectedIndexSilently(-1);
    // The panel keeps its own weak pointer and pages, so it is told to reset them as well.
    if (m_ProcessDetailCtrl)
        m_ProcessDetailCtrl->OnHide();
    ClearValueTexts();
    m_CurLandData.reset();
    m_CurLandId = 0;
}

} // namespace Kestrola::Vexo::UI::Land
