/*
 * Compares two sides at one land. OnShown takes the rival force from the window's data, collects
 * both sides' boats, and sets the bars from the running battle or, without one, from computed
 * sums. The list then draws its cells from the two boat lists, alternating between the sides. The
 * advert buttons open an advert whose completion spends one use, applies the bonus and refreshes
 * the controls. The land id set in OnShown ties the fight data, the adverts and the fight-finish
 * message together, and OnHide resets it with the rest of the state.
 */
#include "UI/Ship/UI_ShipInfo_Window.h"

#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Data/Tips/SystemTips.h"
#include "Engine/Log.h"
#include "Logic/Boat/BoatData.h"
#include "Logic/Boat/BoatLogic.h"
#include "Logic/Fight/FightLogic.h"
#include "Logic/Land/LandLogic.h"
#include "Logic/Player/PlayerLogic.h"
#include "Logic/Player/RoleData.h"
#include "UI/UIPkgNames.h"
#include "UI/UIWindows.h"
#include "UI/WindowHandler.h"
#include "UI/WindowPane.h"

#include <algorithm>
#include <string>

namespace Kestrola::Vexo::UI::Ship {

using Common::AdType;
using Common::MessengerEventDef;
using Data::Tips::SystemTips;
using Logic::Fight::FightLogic;
using Logic::Player::PlayerLogic;

namespace {

constexpr float kRevealDelay = 0.1f;
constexpr float kRevealStep = 0.05f;

std::string AdvertsLeft(int32_t left, int32_t total)
{
    return SystemTips::GetTipsContent("Ad_Num_Tips", {std::to_string(left), std::to_string(total)});
}

// The maximum is raised to at least 1 and the value kept between 0 and that maximum, so a side
// without boats still gets a valid, empty bar: 0 of 0 becomes 0 of 1, and 250 of 200 becomes 200
// of 200.
void SetBar(const std::shared_ptr<Toolkit::ProgressBar>& bar, float max, float value)
{
    if (!bar)
        return;
    bar->SetMax(std::max(max, 1.0f));
    bar->SetValue(std::clamp(value, 0.0f, std::max(max, 1.0f)));
}

// The button's text child of that name.
std::shared_ptr<Toolkit::TextField> ButtonText(const std::shared_ptr<Toolkit::Button>& button, const char* name)
{
    return button ? button->GetChildAs<Toolkit::TextField>(name) : nullptr;
}

} // namespace

UI_ShipInfo_Window::UI_ShipInfo_Window() : WindowEx(WindowData(UIPkgNames::PKG_GAMING, true))
{
    // The callback is kept in a member because OnShown adds it and OnHide must remove the same
    // one.
    m_OnFightFinish = Common::Callback<int32_t>::WithToken(this, [this](int32_t landId) { OnLandFightFinish(landId); });
}

void UI_ShipInfo_Window::OnInit()
{
    auto pane = SetGrownCentredPane(*this, UIPkgNames::PKG_GAMING, "ShipWindow");
    WindowEx::OnInit();
    if (!pane)
        return;
    m_TextName = pane->GetChildAs<Toolkit::TextField>("name");
    m_BloodProgress = pane->GetChildAs<Toolkit::ProgressBar>("bloodProgress");
    m_EnemyBloodProgress = pane->GetChildAs<Toolkit::ProgressBar>("enemyBloodProgress");
    m_ShipList = pane->GetChildAs<Toolkit::List>("boatDatailList");
    if (m_ShipList) {
        m_ShipList->SetItemRenderer([this](int index, Toolkit::Object& obj) { RenderListShipItem(index, obj); });
        m_ShipListShowEffect = std::make_unique<ShipGUIListShowEffect>(kRevealStep, "show", m_ShipList);
    }
    m_AdNode = pane->GetChild("AdPage");
    m_TextSelfEmpty = pane->GetChild("selfEmpty");
    m_TextEnemyEmpty = pane->GetChild("enemyEmpty");
    m_AdAddAttributeBtn = BindClick<Toolkit::Button>(*pane, "AddAttributeBtn", *this, &UI_ShipInfo_Window::OnAddAttributeEvent);
    m_AdAddBloodBtn = BindClick<Toolkit::Button>(*pane, "AddBloodBtn", *this, &UI_ShipInfo_Window::OnAddBloodEvent);
    m_AdAddSpeedBtn = BindClick<Toolkit::Button>(*pane, "AddSpeedBtn", *this, &UI_ShipInfo_Window::OnAddSpeedEvent);
    // The texts and effect nodes are children of the buttons, so the buttons have to be bound
    // first. A missing button leaves them null, which the later code checks for.
    m_TextAttributeBtnFrequency = ButtonText(m_AdAddAttributeBtn, "frequency");
    m_TextBloodBtnFrequency = ButtonText(m_AdAddBloodBtn, "frequency");
    m_TextSpeedBtnFrequency = ButtonText(m_AdAddSpeedBtn, "frequency");
    m_TextAttribute = ButtonText(m_AdAddAttributeBtn, "title");
    m_TextSpeed = ButtonText(m_AdAddSpeedBtn, "title");
    m_AttributeEffectNode = m_AdAddAttributeBtn ? m_AdAddAttributeBtn->GetChild("effectNode") : nullptr;
    m_SpeedEffectNode = m_AdAddSpeedBtn ? m_AdAddSpeedBtn->GetChild("effectNode") : nullptr;
    // No member keeps this node, and RefreshAdButton has no effect to show for blood, so it is
    // hidden once here.
    if (auto bloodEffect = m_AdAddBloodBtn ? m_AdAddBloodBtn->GetChild("effectNode") : nullptr)
        bloodEffect->SetVisible(false);
    if (m_AdNode)
        m_AdNode->SetVisible(false);
}

// A live pointer is not enough, as the object can outlast its place at the land. The role counts
// only if the land it names still lists it; a missing land or an absent entry gives null.
std::shared_ptr<Logic::Player::RoleData> UI_ShipInfo_Window::CurRole() const
{
    auto role = m_CurRole.lock();
    auto land = role ? Logic::Land::LandLogic::GetLandDataById(role->CurLandId()) : nullptr;
    if (!land)
        return nullptr;
    const auto roles = land->GetRoleDatas();
    return std::find(roles.begin(), roles.end(), role) != roles.end() ? role : nullptr;
}

void UI_ShipInfo_Window::OnShown()
{
    WindowEx::OnShown();
    const auto* data = DataAs<std::shared_ptr<Logic::Player::RoleData>>();
    m_CurRole = data ? *data : nullptr;
    auto role = CurRole();
    m_LandId = role ? role->CurLandId() : 0;
    // Added before the early return, so the removal in OnHide has its match even when no force is
    // shown.
    Common::Messenger<int32_t>::AddListener(MessengerEventDef::LAND_FIGHT_FINISH, m_OnFightFinish);
    if (!role)
        return;
    auto land = Logic::Land::LandLogic::GetLandDataById(m_LandId);
    if (m_TextName)
        m_TextName->SetText(land && land->CurLandInfo() ? land->CurLandInfo()->Name() : std::string());
    // Both lists are filled by appending and rely on OnHide to have emptied them; showing twice
    // without a hide between would double the boats.
    for (const auto& boat : Logic::Boat::BoatLogic::GetFreeBoatByLandId(m_LandId))
        m_BoatList.push_back(boat);
    for (const auto& boat : role->BoatDatas())
        m_EnemyBoatList.push_back(boat);
    // Fight data for the land means a battle is on: the bars then follow the battle's own totals
    // and the adverts are offered.
    if (FightLogic::GetFightLandData(m_LandId)) {
        RefreshFightBlood();
        if (m_AdNode)
            m_AdNode->SetVisible(true);
        RefreshAdButton(AdType::AddAttribute);
        RefreshAdButton(AdType::AddSpeed);
        RefreshAdButton(AdType::AddBlood);
    } else {
        Engine::Log::Error("{}  敌人船只数量：{}", m_BoatList.size(), m_EnemyBoatList.size());
        ShowComputedBlood(*role);
    }
    if (m_TextSelfEmpty)
        m_TextSelfEmpty->SetVisible(m_BoatList.empty());
    if (m_TextEnemyEmpty)
        m_TextEnemyEmpty->SetVisible(m_EnemyBoatList.empty());
    // The sides alternate, so the longer one decides the count: 3 own boats against 5 rivals give
    // 10 cells, of which indexes 6 and 8 stay empty on the player's side.
    if (m_ShipList)
        m_ShipList->SetItemCount(2 * static_cast<int>(std::max(m_BoatList.size(), m_EnemyBoatList.size())));
}

void UI_ShipInfo_Window::DoShowAnimation()
{
    WindowEx::DoShowAnimation();
    // Cancelling first leaves one reveal pending at most, even if the animation is started again.
    Toolkit::Timers::Cancel(m_RevealTimer);
    // The timer holds a weak pointer so that it does not keep the window alive, and the check for
    // IsShowing stops a reveal after hiding.
    std::weak_ptr<Object> self = weak_from_this();
    m_RevealTimer = Toolkit::Timers::CallLater(kRevealDelay, [self] {
        auto window = std::static_pointer_cast<UI_ShipInfo_Window>(self.lock());
        if (window && window->IsShowing() && window->m_ShipListShowEffect)
            window->m_ShipListShowEffect->DoListEffect({}, false);
    });
}

void UI_ShipInfo_Window::RenderListShipItem(int index, Toolkit::Object& obj)
{
    // Even indexes are the player's, odd ones the rival's, and each pair shares a position:
    // indexes 4 and 5 both read entry 2 of their own list.
    const bool self = index % 2 == 0;
    const auto& side = self ? m_BoatList : m_EnemyBoatList;
    const auto at = static_cast<size_t>(index / 2);
    // Past the end of the shorter side, or when the boat is gone, the cell is drawn with
    // TargetType::None.
    auto boat = at < side.size() ? side[at].lock() : nullptr;
    obj.SetName("cell" + std::to_string(index + 1));
    // Cells are kept by the address of the list object, so an object drawn again gets its existing
    // cell back with what it has loaded.
    auto& item = m_DicFightBoatMap[&obj];
    if (!item)
        item = std::make_unique<UI_ShipInfo_Item>(
            obj.shared_from_this(), [](const auto& boat, bool isEnemy) { UIWindows::ShowBoatDetailWindow(boat, isEnemy); });
    item->RefreshItem(boat ? (self ? TargetType::Self : TargetType::Enemy) : TargetType::None, boat);
    // The same object can be rendered repeatedly, but its cell is entered once, so RefreshCells
    // and OnHide do not handle it twice. These are plain pointers; m_DicFightBoatMap owns the
    // cells.
    if (std::find(m_ShipItemList.begin(), m_ShipItemList.end(), item.get()) == m_ShipItemList.end())
        m_ShipItemList.push_back(item.get());
}

// A side without fight data leaves its bar as it was.
void UI_ShipInfo_Window::RefreshFightBlood()
{
    auto fight = FightLogic::GetFightLandData(m_LandId);
    if (!fight)
        return;
    if (const auto& self = fight->SelfFightData())
        SetBar(m_BloodProgress, self->TotalBloodValue(), self->BloodValue());
    if (const auto& enemy = fight->EnemyFightData())
        SetBar(m_EnemyBloodProgress, enemy->TotalBloodValue(), enemy->BloodValue());
}

void UI_ShipInfo_Window::RefreshAdButton(AdType type)
{
    switch (type) {
    case AdType::AddBlood:
        if (m_TextBloodBtnFrequency)
            m_TextBloodBtnFrequency->SetText(AdvertsLeft(PlayerLogic::CurBloodNum(), PlayerLogic::TotalBloodNum()));
        if (m_AdAddBloodBtn)
            m_AdAddBloodBtn->SetEnabled(PlayerLogic::CurBloodNum() > 0);
        return;
    case AdType::AddAttribute:
    case AdType::AddSpeed: {
        const bool speed = type == AdType::AddSpeed;
        // The AddAttribute advert is counted by the AddFight numbers of PlayerLogic.
        const int32_t left = speed ? PlayerLogic::CurAddSpeedNum() : PlayerLogic::CurAddFightNum();
        const int32_t total = speed ? PlayerLogic::TotalAddSpeedNum() : PlayerLogic::TotalAddFightNum();
        const auto& frequency = speed ? m_TextSpeedBtnFrequency : m_TextAttributeBtnFrequency;
        const auto& effect = speed ? m_SpeedEffectNode : m_AttributeEffectNode;
        const auto& title = speed ? m_TextSpeed : m_TextAttribute;
        const auto& button = speed ? m_AdAddSpeedBtn : m_AdAddAttributeBtn;
        if (frequency)
            frequency->SetText(AdvertsLeft(left, total));
        if (button)
            button->SetEnabled(left > 0);
        // With a total of 3, having 3 left means unused and hides the effect; 2 left means one was
        // used, so the effect shows and the title gets the current bonus value.
        const bool used = total - left > 0;
        if (effect)
            effect->SetVisible(used);
        if (used && title)
            title->SetText(SystemTips::GetTipsContent(
                "Ad_Btn_Text", {std::to_string(FightLogic::AdRewardBuffValue(type, m_LandId))}));
        return;
    }
    default: return;
    }
}

void UI_ShipInfo_Window::ShowComputedBlood(const Logic::Player::RoleData& role)
{
    auto land = Logic::Land::LandLogic::GetLandDataById(m_LandId);
    // A missing land counts as 0 of 0, which SetBar turns into an empty bar.
    SetBar(m_BloodProgress, static_cast<float>(land ? land->CalculateTotalBlood() : 0),
           static_cast<float>(land ? land->CalculateCurBlood() : 0));
    SetBar(m_EnemyBloodProgress, static_cast<float>(role.CalculateTotalBlood()), static_cast<float>(role.CalculateCurBlood()));
    if (m_AdNode)
        m_AdNode->SetVisible(false);
}

// Cells read their present boats again; the number of cells and their sides do not change.
void UI_ShipInfo_Window::RefreshCells()
{
    for (auto* item : m_ShipItemList)
        item->RefreshItem();
}

void UI_ShipInfo_Window::OnAddAttributeEvent()
{
    // This only keeps an advert from opening with no use left. The use itself is spent in
    // OnAdComplete, after the advert.
    if (PlayerLogic::CurAddFightNum() <= 0)
        return;
    // The advert may end after this window is destroyed; the weak pointer then locks to null and
    // nothing happens.
    std::weak_ptr<Object> self = weak_from_this();
    UIWindows::ShowAdWindow(AdType::AddAttribute, [self] {
        if (auto window = std::static_pointer_cast<UI_ShipInfo_Window>(self.lock()))
            window->OnAdComplete(AdType::AddAttribute);
    });
}

void UI_ShipInfo_Window::OnAddBloodEvent()
{
    // Same course as OnAddAttributeEvent, guarded by the blood count instead.
    if (PlayerLogic::CurBloodNum() <= 0)
        return;
    std::weak_ptr<Object> self = weak_from_this();
    UIWindows::ShowAdWindow(AdType::AddBlood, [self] {
        if (auto window = std::static_pointer_cast<UI_ShipInfo_Window>(self.lock()))
            window->OnAdComplete(AdType::AddBlood);
    });
}

void UI_ShipInfo_Window::OnAddSpeedEvent()
{
    // Guarded by the speed count; the rest follows OnAddAttributeEvent.
    if (PlayerLogic::CurAddSpeedNum() <= 0)
        return;
    std::weak_ptr<Object> self = weak_from_this();
    UIWindows::ShowAdWindow(AdType::AddSpeed, [self] {
        if (auto window = std::static_pointer_cast<UI_ShipInfo_Window>(self.lock()))
            window->OnAdComplete(AdType::AddSpeed);
    });
}

void UI_ShipInfo_Window::OnAdComplete(AdType type)
{
    // Nothing is spent on a battle that is over.
    if (!FightLogic::GetFightLandData(m_LandId))
        return;
    // Spending comes before the bonus, and a refused spend ends here without one. Types other than
    // AddAttribute and AddBlood fall to the speed count.
    const bool spent = type == AdType::AddAttribute ? PlayerLogic::SpendAddAttribute()
                       : type == AdType::AddBlood   ? PlayerLogic::SpendAddBlood()
                                                    : PlayerLogic::SpendAddSpeed();
    if (!spent)
        return;
    // The bonus is applied before the refreshes, since the button title and the bars read their
    // values back from FightLogic.
    FightLogic::OnAdAttributeEvent(type, m_LandId);
    RefreshAdButton(type);
    RefreshFightBlood();
    if (type != AdType::AddBlood)
        RefreshCells();
    Engine::Log::Debug("OnAddAttributeEvent Complete AdType.{}", Common::EnumName(type));
}

void UI_ShipInfo_Window::OnLandFightFinish(int32_t landId)
{
    // The message carries the id of the land whose fight ended; other lands do not concern this
    // window.
    if (landId != m_LandId)
        return;
    // The force shown may have been beaten and gone: it is never read again. One that is
    // still there shows its blood without a battle, and no battle adverts are offered.
    if (auto role = CurRole())
        ShowComputedBlood(*role);
    else
        Hide();
}

void UI_ShipInfo_Window::OnHide()
{
    WindowEx::OnHide();
    Common::Messenger<int32_t>::RemoveListener(MessengerEventDef::LAND_FIGHT_FINISH, m_OnFightFinish);
    // A reveal still waiting must not run on the list that is emptied below.
    Toolkit::Timers::Cancel(m_RevealTimer);
    m_BoatList.clear();
    m_EnemyBoatList.clear();
    for (const auto& empty : {m_TextSelfEmpty, m_TextEnemyEmpty})
        if (empty)
            empty->SetVisible(false);
    if (m_ShipList)
        m_ShipList->SetItemCount(0);
    // Sets both bars to 0 of 1, so the next showing does not begin with the old values.
    SetBar(m_BloodProgress, 1, 0);
    SetBar(m_EnemyBloodProgress, 1, 0);
    if (m_ShipListShowEffect)
        m_ShipListShowEffect->OnDestroy();
    for (const auto& node : {m_AttributeEffectNode, m_SpeedEffectNode})
        if (node)
            node->SetVisible(false);
    // The plain pointers are still valid here, because the map keeps the cells until Dispose.
    for (auto* item : m_ShipItemList)
        item->OnHide();
    // Emptied so that the next showing enters just the cells it renders.
    m_ShipItemList.clear();
    m_CurRole.reset();
    m_LandId = 0;
}

// The cells release their loaded components first, then the map is emptied, and the base is
// disposed last. The map is keyed by object addresses, so its entries must not outlive the list's
// objects.
void UI_ShipInfo_Window::Dispose()
{
    for (auto& [obj, item] : m_DicFightBoatMap)
        item->OnDispose();
    m_DicFightBoatMap.clear();
    WindowEx::Dispose();
}

} // namespace Kestrola::Vexo::UI::Ship
