/*
 * Lets the player pick a land as the target of a boat's order and confirm it. On show it takes the
 * boat, the order type and the confirm callback from the window's data and lists the lands that
 * suit the order. A click on a land computes the sail and its time, broadcasts the route, switches
 * the page and fills the tips; confirm passes the land's id to the callback and hides. The order
 * type stays in m_eOpearteType, while m_CurOperate follows the page controller and can turn into a
 * fight, so the controller must change before the tips are drawn.
 */
#include "UI/Ship/UI_Boat_OperationSpecifyWindow.h"

#include "Common/EnumTraits.h"
#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Common/SafeConvert.h"
#include "Data/Boat/BoatInfo.h"
#include "Data/Land/LandInfo.h"
#include "Data/Land/LandProductInfo.h"
#include "Data/Product/ProductInfo.h"
#include "Data/Tips/SystemTips.h"
#include "Engine/Log.h"
#include "Logic/Boat/BoatData.h"
#include "Logic/Boat/SailData.h"
#include "Logic/Land/LandData.h"
#include "Logic/Land/LandLogic.h"
#include "Logic/Land/ProductData.h"
#include "Toolkit/Stage.h"
#include "UI/UIPkgNames.h"
#include "UI/WindowHandler.h"
#include "UI/WindowPane.h"

#include <cfenv>
#include <cmath>

#include <fmt/format.h>

namespace Kestrola::Vexo::UI::Ship {

using Common::MessengerEventDef;
using Common::MessengerMode;
using Common::OperateType;
using Data::Tips::SystemTips;

namespace {

// Below the buttons along the top of the main screen.
constexpr float kTop = 200;

// The names complete the tip keys, as in Boat_Tips_GoTo and Boat_Time_GoTo, so they must match the
// keys of those tips.
const char* StateName(OperationState state)
{
    switch (state) {
    case OperationState::Trade:
        return "Trade";
    case OperationState::Explore:
        return "Explore";
    case OperationState::GoTo:
        return "GoTo";
    case OperationState::GoToFight:
        return "GoToFight";
    case OperationState::Max:
        break;
    }
    return "";
}

std::string LandName(const Logic::Land::LandData& land)
{
    return land.CurLandInfo() ? land.CurLandInfo()->Name() : std::string();
}

} // namespace

UI_Boat_OperationSpecifyWindow::UI_Boat_OperationSpecifyWindow()
    : WindowEx(WindowData(UIPkgNames::PKG_GAMING, true, true))
{
}

// Halves go to the even tenth: 2.25 becomes 22.5, then 22, then 2.2, while 2.75 becomes 2.8.
// Infinity passes through unchanged, and TimeText turns it into its sign.
float UI_Boat_OperationSpecifyWindow::RoundOneDecimal(float value)
{
    if (!std::isfinite(value))
        return value;
    // The default rounding mode takes halves to even.
    return std::nearbyint(value * 10.0f) / 10.0f;
}

std::string UI_Boat_OperationSpecifyWindow::TimeText(float months)
{
    return std::isfinite(months) ? fmt::format("{}", months) : std::string("∞");
}

void UI_Boat_OperationSpecifyWindow::OnInit()
{
    auto pane = SetCentredPane(*this, UIPkgNames::PKG_GAMING, "OperateionWindow");
    if (!pane)
        return;
    // At the right edge, below the main screen's buttons when the screen is tall enough;
    // grown on a squarer screen, leaving the map at least 40 % of the width.
    if (Toolkit::Stage* stage = Toolkit::Stage::Current()) {
        const float scale = SpareHeightScale(*this, 0.6f);
        SetScale({scale, scale});
        Center();
        // Moves the centred window to the right edge using its scaled width: on a stage 1920 wide,
        // 600 at scale 1.2 covers 720 and starts at 1200.
        SetX(stage->Size().x - Width() * scale);
        // With a stage 1080 high, a scaled height of 800 leaves 280 and moves the top to 200; a
        // height of 900 leaves 180 and the window keeps its centred height.
        if (stage->Size().y - Height() * scale >= kTop)
            SetY(kTop);
    }
    WindowEx::OnInit();
    if ((m_OperationCtrl = pane->GetController("OperationCtrl"))) {
        // Starts with no page, as OnHide leaves it, so the page OnShown selects differs from the
        // current one.
        m_OperationCtrl->SetSelectedIndexSilently(-1);
        m_OperationCtrl->SetOnChanged([this](Toolkit::Controller& controller) {
            // Page index and OperationState share their numbers. Page -1 and pages from Max up
            // become Max, which makes RefreshTipsContent write nothing.
            int index = controller.SelectedIndex();
            m_CurOperate = index >= 0 && index < static_cast<int>(OperationState::Max) ? static_cast<OperationState>(index)
                                                                                      : OperationState::Max;
        });
    }
    if ((m_SelectCtrl = pane->GetController("selectCtrl")))
        m_SelectCtrl->SetSelectedIndexSilently(-1);
    if ((m_LandList = pane->GetChildAs<Toolkit::List>("list")))
        m_LandList->SetItemRenderer([this](int index, Toolkit::Object& obj) { RenderItemList(index, obj); });
    // Cancel is the window's close button: it hides the window, and Escape does the same.
    if ((m_CancelBtn = pane->GetChildAs<Toolkit::Button>("CancelBtn")))
        SetCloseButton(m_CancelBtn);
    m_ConfirmBtn = BindClick<Toolkit::Button>(*pane, "ConfirmBtn", *this, &UI_Boat_OperationSpecifyWindow::OnConfirmEvent);
    if ((m_ProductList = pane->GetChildAs<Toolkit::List>("productList")))
        m_ProductList->SetItemRenderer([this](int index, Toolkit::Object& obj) { OnProductRender(index, obj); });
    m_TextTradeTips = pane->GetChildAs<Toolkit::TextField>("humanTips");
    m_TextTradeTime = pane->GetChildAs<Toolkit::TextField>("tradeTips");
    m_TextTips = pane->GetChildAs<Toolkit::TextField>("contentTips");
    m_TextTime = pane->GetChildAs<Toolkit::TextField>("tips");
    m_TradeTransition = pane->GetTransition("maoyi");
    m_DetailTransition = pane->GetTransition("xiangqing");
}

void UI_Boat_OperationSpecifyWindow::OnShown()
{
    WindowEx::OnShown();
    const auto* data = DataAs<std::shared_ptr<OperateSpecifyData>>();
    if (!data || !*data)
        return;
    m_CurBoatData = (*data)->CurBoatData();
    m_eOpearteType = (*data)->CurOperateType();
    m_ConfirmEvent = (*data)->ConfirmEvent();
    // A window shown again must not keep the last choice, so the row and the target land go before
    // the list is filled.
    m_SelectLandItem = nullptr;
    m_CurTargetLandData.reset();
    m_AllLand.clear();
    int32_t home = Logic::Land::LandLogic::CurMainLandId();
    for (const auto& land : Logic::Land::LandLogic::GetUnlockLandList()) {
        // A boat is not sent to explore the main land, and a trade needs a land with at least one
        // unlocked product.
        if (m_eOpearteType == OperateType::Explore && land->CurLandId() == home)
            continue;
        if (m_eOpearteType == OperateType::Trade && !land->hasUnlockProduct())
            continue;
        m_AllLand.push_back(land);
    }
    // The order type is used as the page number here, so its values must agree with
    // OperationState's; the change handler then sets m_CurOperate.
    if (m_OperationCtrl)
        m_OperationCtrl->SetSelectedIndex(static_cast<int>(Common::Underlying(m_eOpearteType)));
    if (m_SelectCtrl)
        m_SelectCtrl->SetSelectedIndex(0);
    m_CurDetailTransition = m_eOpearteType == OperateType::Trade ? m_TradeTransition : m_DetailTransition;
    if (m_LandList) {
        m_LandList->ClearSelection();
        m_LandList->SetItemCount(static_cast<int>(m_AllLand.size()));
    }
    if (m_ConfirmBtn)
        m_ConfirmBtn->SetEnabled(false);
}

void UI_Boat_OperationSpecifyWindow::RenderItemList(int index, Toolkit::Object& obj)
{
    auto& item = m_dicLandMap.Get(obj, [this](Toolkit::ObjectPtr object) {
        return std::make_unique<UI_Boat_OperationLandItem>(object, [this](UI_Boat_OperationLandItem& clicked) { OnLandClickEvent(clicked); });
    });
    bool inList = index >= 0 && index < static_cast<int>(m_AllLand.size());
    item.RefreshItem(inList ? m_AllLand[static_cast<size_t>(index)].lock() : nullptr, m_eOpearteType);
}

void UI_Boat_OperationSpecifyWindow::OnLandClickEvent(UI_Boat_OperationLandItem& item)
{
    auto boat = m_CurBoatData.lock();
    auto land = item.CurLandData();
    if (!boat || item.CurState() == OperatelandState::Trade)
        return;
    // A raw pointer to a row that m_dicLandMap owns; OnHide uses it once more and then clears it.
    m_SelectLandItem = &item;
    m_CurTargetLandData = land;
    if (land) {
        // A trade sails from the main land wherever the boat is now; the other orders sail from
        // the boat's own start land.
        int32_t start = m_eOpearteType == OperateType::Trade ? Logic::Land::LandLogic::CurMainLandId() : boat->CurSailStartLand();
        m_TargetSail = Logic::Land::LandLogic::CreateSailData(start, land->CurLandId());
        m_nDistance = m_TargetSail ? m_TargetSail->Distance() : 0;
        float speed = boat->MoveSpeed();
        // Distance 50 at speed 8 gives 6.25 and is kept as 6.2. A speed of 0 or less gives
        // infinity instead of a division by zero.
        m_nSpendTime = RoundOneDecimal(speed > 0 ? static_cast<float>(m_nDistance) / speed : INFINITY);
        Common::Messenger<std::shared_ptr<Logic::Boat::SailData>>::Broadcast(MessengerEventDef::LAND_DRAW_LINE, m_TargetSail,
                                                                             MessengerMode::DONT_REQUIRE_LISTENER);
    } else {
        Engine::Log::Debug("UI_Boat_OperationSpecifyWindow OnLandClickEvent targetLandData is null");
    }
    // Selecting the page sets m_CurOperate through the change handler, so this comes before
    // RefreshTipsContent. A GoTo order needs both branches: after a land in battle, a click on a
    // quiet one has to bring the GoTo page back.
    if (m_OperationCtrl) {
        if (item.CurState() == OperatelandState::Fight)
            m_OperationCtrl->SetSelectedIndex(static_cast<int>(OperationState::GoToFight));
        else if (m_eOpearteType == OperateType::GoTo)
            m_OperationCtrl->SetSelectedIndex(static_cast<int>(OperationState::GoTo));
    }
    if (m_CurDetailTransition)
        m_CurDetailTransition->Play();
    if (m_SelectCtrl)
        m_SelectCtrl->SetSelectedIndex(1);
    if (m_ConfirmBtn)
        m_ConfirmBtn->SetEnabled(land != nullptr);
    RefreshTipsContent();
}

void UI_Boat_OperationSpecifyWindow::RefreshTipsContent()
{
    auto boat = m_CurBoatData.lock();
    auto land = m_CurTargetLandData.lock();
    if (!boat || !land)
        return;
    const auto* row = boat->CurBoatInfo();
    m_arrTime = {std::to_string(m_nDistance), TimeText(m_nSpendTime)};
    switch (m_CurOperate) {
    case OperationState::Trade: {
        m_arrTips = {LandName(*land), std::to_string(row ? row->HumanCap() : 0)};
        // There and back plus the time to fill the hold: 6.2 one way and 3 to fill gives 15.4. The
        // value replaces the one-way time set above.
        float trip = RoundOneDecimal(m_nSpendTime * 2 + boat->CaculateFillBoat());
        m_arrTime = {std::to_string(m_nDistance), TimeText(trip)};
        if (m_ProductList)
            m_ProductList->SetItemCount(static_cast<int>(land->ProductList().size()));
        break;
    }
    case OperationState::Explore:
        m_arrTips = {std::to_string(land->Explore()), std::to_string(row ? row->Search() : 0)};
        break;
    case OperationState::GoTo:
        m_arrTips = m_arrTime;
        break;
    case OperationState::GoToFight:
        m_arrTips = {std::to_string(land->Explore()), std::string()};
        break;
    case OperationState::Max:
        return;
    }
    std::string name = StateName(m_CurOperate);
    std::string tips = SystemTips::GetTipsContent("Boat_Tips_" + name, m_arrTips);
    std::string time = SystemTips::GetTipsContent("Boat_Time_" + name, m_arrTime);
    if (m_TextTips)
        m_TextTips->SetText(tips);
    if (m_TextTime)
        m_TextTime->SetText(time);
    // The trade page has its own two text fields, so a trade's texts go to both pairs.
    if (m_CurOperate == OperationState::Trade) {
        if (m_TextTradeTips)
            m_TextTradeTips->SetText(tips);
        if (m_TextTradeTime)
            m_TextTradeTime->SetText(time);
    }
}

void UI_Boat_OperationSpecifyWindow::OnProductRender(int index, Toolkit::Object& obj)
{
    auto land = m_CurTargetLandData.lock();
    auto* item = dynamic_cast<Toolkit::Component*>(&obj);
    auto title = item ? item->GetChildAs<Toolkit::TextField>("title") : nullptr;
    if (!land || !title || index < 0 || index >= static_cast<int>(land->ProductList().size()))
        return;
    const auto& product = land->ProductList()[static_cast<size_t>(index)];
    std::string name = product.CurProductInfo() ? product.CurProductInfo()->Name() : std::string();
    // Go by the branches rather than the name: true lists the product with its price and number, a
    // number below 0 shown as 0, and false lists what it still needs.
    if (product.IsLock()) {
        auto price = Common::SaturateCast<uint64_t>(land->CaculationPrice(product));
        title->SetText(SystemTips::GetTipsContent(
            "Boat_Product_Tips1", {name + std::to_string(price), std::to_string(std::max(0, land->CaculationNum(product)))}));
        return;
    }
    std::string text = SystemTips::GetTipsContent("Boat_Product_Tips", {name});
    const auto& row = product.LandProductInfo();
    // Names only the first condition not met, in the order explore, prosperity, bribery: with 40
    // explore needed and 30 reached, the text says 40 and is silent on the others. Equal counts as
    // met, and with all three met nothing is added.
    if (row.SearchParam() > land->Explore())
        text += SystemTips::GetTipsContent("Land_Product_UnlockExplore", {std::to_string(row.SearchParam())});
    else if (row.ProsperityParam() > land->Prosperity())
        text += SystemTips::GetTipsContent("Land_product_UnlockProsperity", {std::to_string(row.ProsperityParam())});
    else if (row.BriberyParam() > land->Bribery())
        text += SystemTips::GetTipsContent("Land_product_UnlockBribery", {std::to_string(row.BriberyParam())});
    title->SetText(text);
}

void UI_Boat_OperationSpecifyWindow::OnConfirmEvent()
{
    auto land = m_CurTargetLandData.lock();
    if (!m_SelectLandItem || !land)
        return;
    // The call goes through a local copy, so the callback stays alive even if running it replaces
    // m_ConfirmEvent.
    auto confirm = m_ConfirmEvent;
    confirm(land->CurLandId());
    Hide();
}

void UI_Boat_OperationSpecifyWindow::OnHide()
{
    WindowEx::OnHide();
    if (m_LandList)
        m_LandList->SetItemCount(0);
    if (m_ProductList)
        m_ProductList->SetItemCount(0);
    // Page -1 also resets m_CurOperate to Max through the change handler.
    for (const auto& controller : {m_OperationCtrl, m_SelectCtrl})
        if (controller)
            controller->SetSelectedIndex(-1);
    if (m_CurDetailTransition)
        m_CurDetailTransition->Stop();
    m_CurDetailTransition.reset();
    // Clears the row's selected look and its land while the pointer is still at hand.
    if (m_SelectLandItem)
        m_SelectLandItem->OnHide();
    m_SelectLandItem = nullptr;
    m_CurTargetLandData.reset();
    m_TargetSail.reset();
    m_AllLand.clear();
    // Takes back the line that LAND_DRAW_LINE asked for on a click.
    Common::Messenger<>::Broadcast(MessengerEventDef::LAND_CLEAR_LINE, MessengerMode::DONT_REQUIRE_LISTENER);
    Common::Messenger<>::Broadcast(MessengerEventDef::BOAT_SELECT_CANCEL, MessengerMode::DONT_REQUIRE_LISTENER);
}

} // namespace Kestrola::Vexo::UI::Ship
