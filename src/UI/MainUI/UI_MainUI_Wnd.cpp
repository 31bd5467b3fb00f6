/*
 * Keeps the in-game main screen in step with the game logic. OnCreate finds the parts of the
 * layout, wraps some of them in controllers and registers on the message bus. OnShown then pulls
 * the current state once, and later messages make their handlers read the logic classes again or
 * pass the news on to a child controller. The date comes through OnUpdate instead, and the
 * progress bars also refresh through a calendar timer. OnHide gives that timer back and empties
 * the battle list, but the bus registration lasts until OnDispose.
 */
#include "UI/MainUI/UI_MainUI_Wnd.h"

#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Common/SafeConvert.h"
#include "Data/Common/CommonDataMgr.h"
#include "Data/Initial/InitialDataMgr.h"
#include "Data/StaticData.h"
#include "Data/Tips/SystemTips.h"
#include "Logic/Boat/BoatLogic.h"
#include "Logic/Building/BuildingData.h"
#include "Logic/Building/BuildingLogic.h"
#include "Logic/Fight/FightLogic.h"
#include "Logic/Land/LandLogic.h"
#include "Logic/Player/PlayerLogic.h"
#include "Logic/Time/TimeLogic.h"
#include "Toolkit/Packages.h"
#include "UI/UIFlag.h"
#include "UI/UIPkgNames.h"
#include "UI/UIWindows.h"

namespace Kestrola::Vexo::UI::MainUI {

using Common::Callback;
using Common::Messenger;
using Common::MessengerEventDef;
using Logic::Boat::BoatData;
using Logic::Player::PlayerLogic;

namespace {
// Upper limit handed to ResizeToFit both when the battle list is filled and when it is emptied.
constexpr float kFightListMaxHeight = 643;
using BoatPtr = std::shared_ptr<BoatData>;
} // namespace

UI_MainUI_Wnd::UI_MainUI_Wnd() : ViewBase(UIFlag::VIEW_GAMING) {}

// Parts are looked up by name and the results kept even when null, which is why the other methods
// test their pointers before use.
void UI_MainUI_Wnd::OnCreate()
{
    const auto& root = RootComponent();
    m_loaderFlag = root->GetChildAs<Toolkit::Loader>("flag");
    m_textMoney = root->GetChildAs<Toolkit::TextField>("money");
    if ((m_TimePage = root->GetChildAs<Toolkit::Component>("TimePage")))
        m_TimeCtrl = std::make_unique<UI_MainUI_TimeCtrl>(m_TimePage);
    // The renderer has to be in place before OnLandFightEvent sets an item count, because it is
    // what binds a list item to its battle.
    if ((m_FightList = root->GetChildAs<Toolkit::List>("FightList")))
        m_FightList->SetItemRenderer([this](int index, Toolkit::Object& obj) { OnRenderFightItem(index, obj); });
    // The strip lies in a dock anchored to the bottom; "jiandui" slides it inside the dock.
    if ((m_BoatDetailPage = std::dynamic_pointer_cast<Toolkit::Component>(root->FindByPath("dock.BoatDetailPage")))) {
        m_BoatDetailCtrl = std::make_unique<Ship::UI_MainUI_BoatCtrl>(m_BoatDetailPage);
        // A retract asked for by the strip comes back through PlayRetractEvent, the same way as
        // one sent over the bus, so the controller's state and the slide change together.
        m_BoatDetailCtrl->OnInit([this](bool isRetract) { PlayRetractEvent(isRetract); });
    }
    if ((m_TipsPage = root->GetChild("TipsPage")))
        m_TipsPage->SetVisible(false);
    if ((m_MakeBoatBtn = root->GetChildAs<Toolkit::Button>("BoatBtn")))
        m_MakeBoatBtn->OnClick([](Toolkit::Event&) { UIWindows::ShowBuildBoatWindwo(); });
    if ((m_BuildingBtn = root->GetChildAs<Toolkit::Button>("n32")))
        m_BuildingBtn->OnClick([](Toolkit::Event&) { UIWindows::ShowBuildingWindow(); });
    m_RetractTransition = root->GetTransition("jiandui");
    if ((m_TaxBtn = root->GetChildAs<Toolkit::Button>("taxBtn")))
        m_TaxBtn->OnClick([this](Toolkit::Event&) { OnTaxClickEvent(); });
    m_BuildingController = root->GetController("BuildingCrtl");
    m_BuildingProgressBar = std::dynamic_pointer_cast<Toolkit::ProgressBar>(root->FindByPath("BuildingProgress"));
    m_BuildingBoatProgressBar = std::dynamic_pointer_cast<Toolkit::ProgressBar>(root->FindByPath("BuildingBoatProgress"));
    m_SpeedCtrl.Bind(root->GetChildAs<Toolkit::Component>("speed"));
    m_VolumeCtrl.Bind(root->GetChildAs<Toolkit::Component>("volume"));
    // Comes last, so a message finds the parts and controllers already set up.
    AddListeners();
}

void UI_MainUI_Wnd::AddListeners()
{
    // The flag makes a second call harmless: without it, each handler would be registered twice.
    if (m_Listening)
        return;
    m_Listening = true;
    Messenger<>::AddListener(MessengerEventDef::REFRESH_COIN, Callback<>::Bind(this, &UI_MainUI_Wnd::OnRefresCoin));
    Messenger<BoatPtr>::AddListener(MessengerEventDef::MAINLAND_REFRESH_BOAT, Callback<BoatPtr>::Bind(this, &UI_MainUI_Wnd::RefreshBoatList));
    Messenger<BoatPtr>::AddListener(MessengerEventDef::REMOVE_BOAT, Callback<BoatPtr>::Bind(this, &UI_MainUI_Wnd::RefreshBoatList));
    Messenger<>::AddListener(MessengerEventDef::BOAT_SELECT_CANCEL, Callback<>::Bind(this, &UI_MainUI_Wnd::OnCancelSelectBoat));
    // Start and finish of a battle share one handler, since it rebuilds the whole list and does
    // not look at the land id.
    Messenger<int32_t>::AddListener(MessengerEventDef::LAND_FIGHT, Callback<int32_t>::Bind(this, &UI_MainUI_Wnd::OnLandFightEvent));
    Messenger<int32_t>::AddListener(MessengerEventDef::LAND_FIGHT_FINISH, Callback<int32_t>::Bind(this, &UI_MainUI_Wnd::OnLandFightEvent));
    Messenger<bool>::AddListener(MessengerEventDef::GAME_PAUSE, Callback<bool>::Bind(this, &UI_MainUI_Wnd::OnPauseGameEvent));
    Messenger<>::AddListener(MessengerEventDef::LAND_BOAT_STATE, Callback<>::Bind(this, &UI_MainUI_Wnd::OnRefreshBoatState));
    Messenger<BoatPtr>::AddListener(MessengerEventDef::BOAT_CHANGE_BLOOD, Callback<BoatPtr>::Bind(this, &UI_MainUI_Wnd::OnChangeBoatBlood));
    Messenger<BoatPtr>::AddListener(MessengerEventDef::BOAT_CHANGE_FIRE, Callback<BoatPtr>::Bind(this, &UI_MainUI_Wnd::OnChangeBoatFire));
    Messenger<BoatPtr>::AddListener(MessengerEventDef::LAND_BOAT_SAIL, Callback<BoatPtr>::Bind(this, &UI_MainUI_Wnd::OnChangeBoatTarget));
    Messenger<>::AddListener(MessengerEventDef::MAP_BUILD_PROGRESS, Callback<>::Bind(this, &UI_MainUI_Wnd::OnRefreshStatus));
    Messenger<bool>::AddListener(MessengerEventDef::MAIN_BOAT_LIST, Callback<bool>::Bind(this, &UI_MainUI_Wnd::PlayRetractEvent));
}

// Mirrors AddListeners line for line. A listener added there needs its twin here, with the same
// event, argument type and method, or it stays registered after the window is disposed of.
void UI_MainUI_Wnd::RemoveListeners()
{
    if (!m_Listening)
        return;
    m_Listening = false;
    Messenger<>::RemoveListener(MessengerEventDef::REFRESH_COIN, Callback<>::Bind(this, &UI_MainUI_Wnd::OnRefresCoin));
    Messenger<BoatPtr>::RemoveListener(MessengerEventDef::MAINLAND_REFRESH_BOAT, Callback<BoatPtr>::Bind(this, &UI_MainUI_Wnd::RefreshBoatList));
    Messenger<BoatPtr>::RemoveListener(MessengerEventDef::REMOVE_BOAT, Callback<BoatPtr>::Bind(this, &UI_MainUI_Wnd::RefreshBoatList));
    Messenger<>::RemoveListener(MessengerEventDef::BOAT_SELECT_CANCEL, Callback<>::Bind(this, &UI_MainUI_Wnd::OnCancelSelectBoat));
    Messenger<int32_t>::RemoveListener(MessengerEventDef::LAND_FIGHT, Callback<int32_t>::Bind(this, &UI_MainUI_Wnd::OnLandFightEvent));
    Messenger<int32_t>::RemoveListener(MessengerEventDef::LAND_FIGHT_FINISH, Callback<int32_t>::Bind(this, &UI_MainUI_Wnd::OnLandFightEvent));
    Messenger<bool>::RemoveListener(MessengerEventDef::GAME_PAUSE, Callback<bool>::Bind(this, &UI_MainUI_Wnd::OnPauseGameEvent));
    Messenger<>::RemoveListener(MessengerEventDef::LAND_BOAT_STATE, Callback<>::Bind(this, &UI_MainUI_Wnd::OnRefreshBoatState));
    Messenger<BoatPtr>::RemoveListener(MessengerEventDef::BOAT_CHANGE_BLOOD, Callback<BoatPtr>::Bind(this, &UI_MainUI_Wnd::OnChangeBoatBlood));
    Messenger<BoatPtr>::RemoveListener(MessengerEventDef::BOAT_CHANGE_FIRE, Callback<BoatPtr>::Bind(this, &UI_MainUI_Wnd::OnChangeBoatFire));
    Messenger<BoatPtr>::RemoveListener(MessengerEventDef::LAND_BOAT_SAIL, Callback<BoatPtr>::Bind(this, &UI_MainUI_Wnd::OnChangeBoatTarget));
    Messenger<>::RemoveListener(MessengerEventDef::MAP_BUILD_PROGRESS, Callback<>::Bind(this, &UI_MainUI_Wnd::OnRefreshStatus));
    Messenger<bool>::RemoveListener(MessengerEventDef::MAIN_BOAT_LIST, Callback<bool>::Bind(this, &UI_MainUI_Wnd::PlayRetractEvent));
}

// Messages only tell of changes, so the values are read afresh here. The child controllers are not
// shown by the toolkit but by these calls, and OnHide does the reverse.
void UI_MainUI_Wnd::OnShown()
{
    if (m_TimeCtrl)
        m_TimeCtrl->OnShown();
    if (m_BoatDetailCtrl)
        m_BoatDetailCtrl->OnShown();
    OnRefresCoin();
    OnRefreshStatus();
    // The handler ignores its argument, so 0 stands for no particular land.
    OnLandFightEvent(0);
    const auto* initial = Data::StaticData::InitialMgr().GetInitialById(Logic::Land::LandLogic::CurMainLandId());
    if (m_loaderFlag)
        m_loaderFlag->SetUrl(initial ? Toolkit::Packages::GetItemUrl(UIPkgNames::PKG_COMMON, initial->NationalFlag()) : std::string());
    RefreshTaxTitle();
    m_SpeedCtrl.Refresh();
    m_VolumeCtrl.Refresh();
}

// Can run often at little cost: SetDate returns at once while the year and month stay the same.
void UI_MainUI_Wnd::OnUpdate()
{
    if (!m_TimeCtrl)
        return;
    auto date = Logic::Time::TimeLogic::CurTime();
    m_TimeCtrl->SetDate(date.Year(), date.Month());
}

void UI_MainUI_Wnd::OnHide()
{
    if (m_TimeCtrl)
        m_TimeCtrl->OnHide();
    if (m_BoatDetailCtrl)
        m_BoatDetailCtrl->OnHide();
    // The battle list is emptied before the item count, so no item can be bound to a battle of the
    // game just left.
    m_FightLandList.clear();
    if (m_FightList) {
        m_FightList->SetItemCount(0);
        m_FightList->ResizeToFit(0, kFightListMaxHeight);
    }
    // The calendar takes its timers back when the game ends: the next game takes a fresh one.
    if (m_Timer)
        Logic::Time::TimeLogic::Respwan(m_Timer);
    m_Timer.Reset();
    m_IsRefresh = false;
}

void UI_MainUI_Wnd::OnDispose()
{
    // Listeners go first, so that no message arrives while the controllers are being taken down.
    // Each controller then gets its own OnDispose before its pointer is released.
    RemoveListeners();
    if (m_TimeCtrl)
        m_TimeCtrl->OnDispose();
    if (m_BoatDetailCtrl)
        m_BoatDetailCtrl->OnDispose();
    m_TimeCtrl.reset();
    m_BoatDetailCtrl.reset();
    m_DicFightTipsMap.Clear();
}

void UI_MainUI_Wnd::OnRefresCoin()
{
    if (m_textMoney)
        m_textMoney->SetText(std::to_string(PlayerLogic::CurCoin()));
}

// Reads both progress values and keeps itself going: while research or shipbuilding runs, it
// starts the timer with itself as the callback. With neither running, the timer is not started
// again here, and the next MAP_BUILD_PROGRESS message or OnShown brings the bars up to date.
void UI_MainUI_Wnd::OnRefreshStatus()
{
    // Starts as false on each pass and is set by either job, so one finishing does not end the
    // refresh for the other.
    m_IsRefresh = false;
    if (auto* research = Logic::Building::BuildingLogic::GetResearchBuilding()) {
        if (m_BuildingController)
            m_BuildingController->SetSelectedIndex(1);
        if (m_BuildingProgressBar)
            m_BuildingProgressBar->SetValue(static_cast<float>(research->CurResearchProgress()));
        m_IsRefresh = true;
    } else if (m_BuildingController) {
        // Index 0 is the state without research and 1 the state with it; the ship's bar below has
        // no controller and is shown or hidden directly.
        m_BuildingController->SetSelectedIndex(0);
    }
    if (Logic::Boat::BoatLogic::GetBuildingBoatData()) {
        if (m_BuildingBoatProgressBar) {
            m_BuildingBoatProgressBar->SetVisible(true);
            m_BuildingBoatProgressBar->SetValue(static_cast<float>(Logic::Boat::BoatLogic::BuildTimer().Process()));
        }
        m_IsRefresh = true;
    } else if (m_BuildingBoatProgressBar) {
        m_BuildingBoatProgressBar->SetVisible(false);
    }
    // The timer is taken once and kept for later passes. While no calendar exists it stays empty,
    // and the start below is skipped.
    if (!m_Timer && Logic::Time::TimeLogic::Exists())
        m_Timer = Logic::Time::TimeLogic::GetCustomTimer();
    if (m_IsRefresh && m_Timer)
        m_Timer.Start(Callback<>::Bind(this, &UI_MainUI_Wnd::OnRefreshStatus), 1);
}

void UI_MainUI_Wnd::OnLandFightEvent(int32_t)
{
    // The list is filled before SetItemCount because the renderer looks battles up by index. It
    // holds weak pointers, so a finished battle is not kept alive by this screen.
    m_FightLandList.clear();
    for (const auto& fight : Logic::Fight::FightLogic::DicFightLandMap())
        m_FightLandList.push_back(fight);
    if (!m_FightList)
        return;
    m_FightList->SetItemCount(static_cast<int>(m_FightLandList.size()));
    m_FightList->ResizeToFit(static_cast<int>(m_FightLandList.size()), kFightListMaxHeight);
}

// The item controller is made the first time a list object turns up and is reused from then on, so
// only its battle changes. An index outside the list, or a battle that has since gone, gives
// RefreshItem a null pointer.
void UI_MainUI_Wnd::OnRenderFightItem(int index, Toolkit::Object& obj)
{
    auto& item = m_DicFightTipsMap.Get(obj, [](Toolkit::ObjectPtr object) { return std::make_unique<Fight::UI_Fight_TipsItem>(object); });
    bool inList = index >= 0 && index < static_cast<int>(m_FightLandList.size());
    item.RefreshItem(inList ? m_FightLandList[static_cast<size_t>(index)].lock() : nullptr);
}

// The controller learns the new state even when the layout has no slide to play. Retracting plays
// the transition backward and extending plays it forward.
void UI_MainUI_Wnd::PlayRetractEvent(bool isRetract)
{
    if (m_BoatDetailCtrl)
        m_BoatDetailCtrl->SetRetractState(isRetract);
    if (!m_RetractTransition)
        return;
    if (isRetract)
        m_RetractTransition->PlayReverse();
    else
        m_RetractTransition->Play();
}

// The boat itself is not used: the strip is rebuilt through OnShown, and only while its controller
// is enabled.
void UI_MainUI_Wnd::RefreshBoatList(BoatPtr)
{
    if (m_BoatDetailCtrl && m_BoatDetailCtrl->Enabled())
        m_BoatDetailCtrl->OnShown();
}

void UI_MainUI_Wnd::OnCancelSelectBoat()
{
    if (m_BoatDetailCtrl)
        m_BoatDetailCtrl->ClearSelectBoatEvent();
}

// Stops or resumes only the date's animation; the date text goes on following the calendar through
// OnUpdate.
void UI_MainUI_Wnd::OnPauseGameEvent(bool isPause)
{
    if (m_TimeCtrl)
        m_TimeCtrl->PauseShow(isPause);
}

void UI_MainUI_Wnd::OnRefreshBoatState()
{
    if (m_BoatDetailCtrl)
        m_BoatDetailCtrl->OnRefreshBoatState();
}

void UI_MainUI_Wnd::OnChangeBoatBlood(BoatPtr boat)
{
    if (m_BoatDetailCtrl)
        m_BoatDetailCtrl->OnRefreshBoatBlood(boat);
}

void UI_MainUI_Wnd::OnChangeBoatFire(BoatPtr boat)
{
    if (m_BoatDetailCtrl)
        m_BoatDetailCtrl->OnRefreshBoatFire(boat);
}

void UI_MainUI_Wnd::OnChangeBoatTarget(BoatPtr boat)
{
    if (m_BoatDetailCtrl)
        m_BoatDetailCtrl->OnRefreshBoatTarget(boat);
}

// Shows the count left and the total, so it has to run again after each spent advert, as
// TaxSucEvent does.
void UI_MainUI_Wnd::RefreshTaxTitle()
{
    if (m_TaxBtn)
        m_TaxBtn->SetTitle(Data::Tips::SystemTips::GetTipsContent(
            "Ad_Num_Tips", {std::to_string(PlayerLogic::CurTaxNum()), std::to_string(PlayerLogic::TotalTaxNum())}));
}

// Nothing is spent or paid here. The window gets TaxSucEvent as its callback, and that does both;
// with no adverts left, no window opens.
void UI_MainUI_Wnd::OnTaxClickEvent()
{
    if (PlayerLogic::CurTaxNum() <= 0)
        return;
    UIWindows::ShowAdWindow(Common::AdType::Tax, Callback<>::Bind(this, &UI_MainUI_Wnd::TaxSucEvent));
}

// With a parameter of 100, a yearly factor of 0.5 and a total tax of 2000, the sum is 100 + 0.5 ×
// 2000 = 1100. Being static and free of game state, it can be worked out without a window.
uint64_t UI_MainUI_Wnd::TaxAdCoin(float adTaxParam, float adTaxYear, uint64_t totalTax)
{
    return Common::SaturateCast<uint64_t>(adTaxParam + adTaxYear * static_cast<float>(totalTax));
}

void UI_MainUI_Wnd::TaxSucEvent()
{
    // One advert is spent before any coin is added, so a refused spend pays nothing. The count is
    // checked here as well as on the click because it may have changed while the advert window was
    // open.
    if (!PlayerLogic::SpendTax())
        return;
    const auto& common = Data::StaticData::CommonMgr();
    PlayerLogic::OnAddCoinEvent(TaxAdCoin(common.GetCommonValue(Common::CommonType::AdTaxParam),
                                          common.GetCommonValue(Common::CommonType::AdTaxYear),
                                          Logic::Land::LandLogic::CaculateTotalTax()));
    RefreshTaxTitle();
}

} // namespace Kestrola::Vexo::UI::MainUI
