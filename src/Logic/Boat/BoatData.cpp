/*
 * Runs one boat: its attributes, cargo, blood, temporary buffs and orders. Attribute values flow
 * from the table row through research buffs to temporary buffs, and UpdateBoatProperty starts that
 * path again from the table. An order enters at ChangeWorkTask, which checks the route, ends or
 * defers the current task, sets the state, builds the new task and only then starts its sail.
 * Task, state and m_CustomTimer belong together, so DestroyBoat ends all three.
 */
#include "Logic/Boat/BoatData.h"

#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Common/SafeConvert.h"
#include "Data/StaticData.h"
#include "Engine/Log.h"
#include "Logic/Boat/BoatExplore.h"
#include "Logic/Boat/BoatFree.h"
#include "Logic/Boat/BoatLogic.h"
#include "Logic/Boat/BoatTrade.h"
#include "Logic/Buff/BuffData.h"
#include "Logic/Buff/BuffLogic.h"
#include "Logic/Land/LandLogic.h"
#include "Logic/Player/FightEntry.h"
#include "Logic/Player/PlayerLogic.h"
#include "Logic/Time/TimeLogic.h"

#include <algorithm>

namespace Kestrola::Vexo::Logic::Boat {

using Common::BoatAttr;
using Common::BoatState;
using Common::BuffType;
using Common::CommonType;
using Common::GoodsType;
using Common::MessengerEventDef;
using Common::MessengerMode;
using Common::SaturateCast;

namespace {

// The states an order may ask for. None is not among them; DestroyBoat sets it directly.
bool IsOrderState(BoatState state)
{
    return state == BoatState::Free || state == BoatState::Sail || state == BoatState::Trade ||
           state == BoatState::Search;
}

} // namespace

BoatData::BoatData(int32_t boatId, int32_t boatSerial) : BoatBaseData(boatId, DeferInit{}), m_BoatSerial(boatSerial)
{
    // Run here because during the base constructor virtual calls still reach BoatBaseData's
    // versions, which know no cannon fire. HumanCap and Durable, read below, are filled by this
    // call.
    Init();
    m_eCurBoatState = BoatState::Free;
    m_eExistence = Common::Existence::Normal;
    m_DelongLandId = Land::LandLogic::CurMainLandId();
    m_CurHuman = GetAttributeValue(BoatAttr::HumanCap);
    m_CurBlood = static_cast<float>(GetAttributeValue(BoatAttr::Durable));
}

void BoatData::BroadcastSelf(const char* eventName)
{
    // A boat still being made has no owner yet and no one can know it: nothing to tell.
    if (auto self = weak_from_this().lock())
        Common::Messenger<std::shared_ptr<BoatData>>::Broadcast(eventName, self, MessengerMode::DONT_REQUIRE_LISTENER);
}

// ---- attributes ----

void BoatData::FilterAttributeMap()
{
    // The base must go first: it adds the Fire key, and UpdateFire writes only to keys that are
    // present.
    BoatBaseData::FilterAttributeMap();
    UpdateFire();
}

// Research and temporary fire buffs stack: the second raises the result of the first.
float BoatData::CalculateFire() const
{
    float fire = m_Cargo.CannonFire();
    if (auto buff = Buff::BuffLogic::GetBuffData(static_cast<int32_t>(BuffType::BoatFireIncrease)))
        fire = Common::RaiseByPercent(buff->BuffValue(), fire);
    return GetTempBuffData(BuffType::BoatFireIncrease, fire);
}

void BoatData::UpdateFire()
{
    float fire = CalculateFire();
    if (m_BoatAttributeMap.Contains(BoatAttr::Fire)) {
        const int32_t before = m_BoatAttributeMap.Get(BoatAttr::Fire);
        m_BoatAttributeMap.Set(BoatAttr::Fire, SaturateCast<int32_t>(fire));
        // Told only when it moved: loading goods recounts the fire at every unit.
        if (m_BoatAttributeMap.Get(BoatAttr::Fire) != before)
            BroadcastSelf(MessengerEventDef::BOAT_CHANGE_FIRE);
    }
    // Fight contains the unrounded fire, so it is recounted even when the stored Fire did not
    // move.
    if (m_BoatAttributeMap.Contains(BoatAttr::Fight))
        m_BoatAttributeMap.Set(BoatAttr::Fight, SaturateCast<int32_t>(GetTotalFight()));
}

float BoatData::GetTotalFight() const
{
    // Calculates the fire afresh instead of reading the attribute, since the base
    // FilterAttributeMap asks for this total while Fire is still 0.
    float fireWeight = Data::StaticData::CommonMgr().GetCommonValue(CommonType::FightFireParam);
    return BoatBaseData::GetTotalFight() + CalculateFire() * fireWeight;
}

void BoatData::UpdateBoatProperty()
{
    // Puts the table attributes back to their research values, so the temporary buffs below do not
    // pile up over repeated calls.
    BoatBaseData::UpdateBoatProperty();
    if (m_BoatAttributeMap.Contains(BoatAttr::Fire))
        UpdateFire();
    if (!m_TempBuffList)
        return;
    // Temporary buffs multiply what the research buffs gave; the fire buff acted above.
    for (const auto& buff : *m_TempBuffList) {
        if (buff->BuffId() == static_cast<int32_t>(BuffType::BoatFireIncrease))
            continue;
        // A parameter outside the attribute range becomes None, which the map ignores. Two buffs
        // on one attribute stack, as each reads what the one before it wrote.
        BoatAttr attr = BoatAttributeMap::FromInt(buff->CurBuffInfo().Param1());
        UpdateProperty(attr, SaturateCast<int32_t>(Common::RaiseByPercent(buff->BuffValue(), GetAttributeValue(attr))));
    }
}

// ---- cargo and prices ----

void BoatData::AddGoods(std::shared_ptr<GoodsData> goods)
{
    // Capacity is not checked here; IsFillBoat answers that. The fire is recounted because the
    // goods may be cannons.
    m_Cargo.Add(std::move(goods));
    UpdateFire();
}

bool BoatData::RemoveGoods(const std::shared_ptr<GoodsData>& goods)
{
    const auto held = goods; // the caller may name an entry of the list itself
    if (!m_Cargo.Remove(held)) {
        Engine::Log::Error("BoatData RemoveGoods has unknown goods, {}", held ? held->GoodsId() : 0);
        return false;
    }
    // Only cannons are refunded, at half price: three at 100 pay 150 coins. SellBoatPrice values
    // them the same way.
    if (held->EGoodsType() == GoodsType::Cannon)
        Player::PlayerLogic::OnAddCoinEvent(
            SaturateCast<uint64_t>(held->Price() * 0.5f * static_cast<float>(held->CurNum())));
    UpdateFire();
    return true;
}

int32_t BoatData::GetCurGoodsNum() const { return m_Cargo.Count(); }

bool BoatData::IsFillBoat() const { return GetCurGoodsNum() >= GetAttributeValue(BoatAttr::Cap); }

// Percent of Cap in use: 30 goods with Cap 40 give 75.
float BoatData::GetFillCap() const
{
    int32_t cap = GetAttributeValue(BoatAttr::Cap);
    if (cap <= 0)
        return 100.0f; // no room at all: as full as it gets
    return static_cast<float>(GetCurGoodsNum()) / static_cast<float>(cap) * 100.0f;
}

float BoatData::MoveSpeed() const { return static_cast<float>(GetAttributeValue(BoatAttr::Speed)); }

float BoatData::TradeDurationTime() const
{
    float frequency = Data::StaticData::CommonMgr().GetCommonValue(CommonType::ProductFrequency);
    return Common::DivideByPercent(GetAttributeValue(BoatAttr::SearchParam), frequency);
}

// Counts from an empty hold: goods already aboard do not shorten the time.
float BoatData::CaculateFillBoat() const
{
    return TradeDurationTime() * static_cast<float>(GetAttributeValue(BoatAttr::Cap));
}

// Products count at full price; cannons are left out, as they stay aboard after a trade.
uint64_t BoatData::TradeGoodsPrice() const
{
    float total = 0;
    for (const auto& goods : m_Cargo.List())
        if (goods->EGoodsType() == GoodsType::Product)
            total += goods->Price() * static_cast<float>(goods->CurNum());
    return SaturateCast<uint64_t>(total);
}

// Half the boat's table price plus half the price of its cannons: a boat of 1000 with two cannons
// at 100 gives 600. Products add nothing.
uint64_t BoatData::SellBoatPrice() const
{
    float total = m_CurBoatInfo ? static_cast<float>(m_CurBoatInfo->Price() / 2) : 0.0f;
    for (const auto& goods : m_Cargo.List())
        if (goods->EGoodsType() == GoodsType::Cannon)
            total += goods->Price() * 0.5f * static_cast<float>(goods->CurNum());
    return SaturateCast<uint64_t>(total);
}

void BoatData::TradeStartEvent() { m_CurHuman = 0; }

void BoatData::TradeFinishEvent()
{
    // The price is read from the cargo, so the coins must be paid before the products are removed.
    Player::PlayerLogic::OnAddCoinEvent(TradeGoodsPrice());
    m_Cargo.RemoveProducts();
    m_CurHuman = GetAttributeValue(BoatAttr::HumanCap);
}

bool BoatData::RepairBoat(float blood)
{
    m_CurBlood += blood;
    BroadcastSelf(MessengerEventDef::BOAT_CHANGE_BLOOD);
    auto full = static_cast<float>(GetAttributeValue(BoatAttr::Durable));
    if (m_CurBlood > full) {
        m_CurBlood = full;
        return true;
    }
    return false;
}

void BoatData::ChangeBoatState(BoatState boatState)
{
    // Set before NoteState, which is handed only the boat and can learn the new state from nowhere
    // else.
    m_eCurBoatState = boatState;
    BoatLogic::NoteState(*this);
    Common::Messenger<>::Broadcast(MessengerEventDef::LAND_BOAT_STATE, MessengerMode::DONT_REQUIRE_LISTENER);
}

void BoatData::DestroyBoat()
{
    // The task is stopped while the boat still holds it and the timer, then both are let go.
    if (m_CurWorkData) {
        m_CurWorkData->StopWork();
        SetWorkData(nullptr);
    }
    ReleaseTimer();
    // Written directly, not through ChangeBoatState, so no LAND_BOAT_STATE is broadcast.
    m_eCurBoatState = BoatState::None;
    BoatLogic::NoteState(*this);
}

void BoatData::ReleaseTimer()
{
    if (m_CustomTimer)
        Time::TimeLogic::Respwan(m_CustomTimer);
    // Emptying the handle lets ChangeWorkTask see that it must fetch a new timer.
    m_CustomTimer.Reset();
}

// ---- temporary buffs ----

void BoatData::AddTempBuffEvent(const std::shared_ptr<Buff::BuffData>& buff)
{
    // The list exists only once a buff has arrived. This overload does not recount the attributes;
    // the caller does that after its last buff.
    if (!m_TempBuffList)
        m_TempBuffList.emplace();
    m_TempBuffList->push_back(buff);
}

void BoatData::AddTempBuffEvent(const BuffList& list)
{
    for (const auto& buff : list)
        AddTempBuffEvent(buff);
}

void BoatData::AddTempBuffEvent(int32_t targetLand)
{
    // Only a land with a fight has buffs to give. The whole list is added first, so the attributes
    // are recounted once.
    auto& fights = Player::FightEntry();
    if (!fights.HasFight(targetLand))
        return;
    AddTempBuffEvent(fights.TempBuffList(targetLand));
    UpdateBoatProperty();
}

void BoatData::RemoveTempBuffEvent()
{
    if (!m_TempBuffList)
        return;
    // Dropped before the recount, which then yields the research values alone.
    m_TempBuffList.reset();
    m_TempBlood = 0;
    UpdateBoatProperty();
}

// Measured on the table's Durable, not the buffed one: a buff of 10 on 200 gives 20.
float BoatData::TempBloodOf(const Buff::BuffData& buff) const
{
    float durable = m_CurBoatInfo ? static_cast<float>(m_CurBoatInfo->Durable()) : 0.0f;
    return static_cast<float>(buff.BuffValue()) / 100.0f * durable;
}

// Adds only the difference to the bonus already given. With Durable 200, going from a buff of 10
// to one of 15 turns a bonus of 20 into 30 and adds 10 blood.
void BoatData::CurBloodAddTempBuff(const Buff::BuffData& buff)
{
    float x = TempBloodOf(buff);
    m_CurBlood += x - m_TempBlood;
    m_TempBlood = x;
}

// Replaces the list and works out m_TempBlood again without touching m_CurBlood, so restoring does
// not grant the bonus a second time. With several Durable buffs the last one counts.
void BoatData::RestoreTempBuffs(const BuffList& list)
{
    m_TempBuffList = list;
    m_TempBlood = 0;
    for (const auto& buff : list)
        if (buff->CurBuffInfo().Param1() == static_cast<int32_t>(Common::BoatAttr::Durable))
            m_TempBlood = TempBloodOf(*buff);
    UpdateBoatProperty();
}

float BoatData::GetTempBuffData(BuffType eBuffType, float value) const
{
    if (!m_TempBuffList)
        return value;
    // The first buff of the kind decides; later ones of the same kind are not added.
    for (const auto& buff : *m_TempBuffList)
        if (buff->BuffId() == static_cast<int32_t>(eBuffType))
            return Common::RaiseByPercent(buff->BuffValue(), value);
    return value;
}

// ---- work orders ----

int32_t BoatData::WorkLandId() const { return m_CurWorkData ? m_CurWorkData->WorkLandId() : m_DelongLandId; }

// Changes nothing on the boat, so ChangeWorkTask can refuse an order and leave the current task
// running.
bool BoatData::CanSail(BoatState eState, int32_t startLand, int32_t targetLand) const
{
    using Land::LandLogic;
    if (!LandLogic::GetLandDataById(targetLand)) {
        Engine::Log::Warning("BoatData ChangeWorkTask land is not known, {}", targetLand);
        return false;
    }
    // A trade trip sails out from wherever the boat is and home again from the home land.
    bool reachable = LandLogic::GetSailList(startLand, targetLand).has_value() &&
                     (eState != BoatState::Trade || LandLogic::GetSailList(LandLogic::CurMainLandId(), targetLand));
    if (!reachable)
        Engine::Log::Warning("BoatData ChangeWorkTask has no route, {} -> {}", startLand, targetLand);
    return reachable;
}

std::shared_ptr<BoatWorkData> BoatData::MakeTask(BoatState eState, int32_t targetLand)
{
    switch (eState) {
    case BoatState::Trade: return std::make_shared<BoatTrade>(*this, targetLand);
    case BoatState::Search: return std::make_shared<BoatExplore>(*this, targetLand);
    // Free and Sail orders come here. The buffs of a fight at the target are taken on before the
    // task is built; trade and search trips do not get them.
    default:
        AddTempBuffEvent(targetLand);
        return std::make_shared<BoatFree>(*this, targetLand);
    }
}

// Returns true when the order is accepted, even if it is deferred, and false when it is refused or
// repeats the current one.
bool BoatData::ChangeWorkTask(BoatState eState, int32_t targetLand)
{
    if (!IsOrderState(eState))
        return false;
    if (eState == m_eCurBoatState && m_CurWorkData && targetLand == m_CurWorkData->WorkLandId())
        return false;
    // Delay and start are read from the running task and timer, so they must be taken before that
    // task is stopped or replaced.
    const float delay = CalculateSailDelayTime();
    const int32_t start = CurSailStartLand();
    auto* trade = dynamic_cast<BoatTrade*>(m_CurWorkData.get());
    // A boat sailing home with its cargo sells it first and then takes the order from home.
    const bool deferred = m_eCurBoatState == BoatState::Trade && trade && trade->CurTradePr() == TradeProcess::Back;
    // A deferred order will start from home, so its route is checked from there and not from the
    // present position.
    if (!CanSail(eState, deferred ? Land::LandLogic::CurMainLandId() : start, targetLand))
        return false;

    if (!m_CustomTimer)
        m_CustomTimer = Time::TimeLogic::GetCustomTimer();
    if (m_eCurBoatState == BoatState::Free) {
        RemoveTempBuffEvent();
        SetWorkData(nullptr);
    } else if (deferred) {
        // The trade task keeps the order and calls back later; until then state and task stay as
        // they are.
        trade->SetRefreshWork(Common::Callback<BoatState, int32_t>::Bind(this, &BoatData::RefreshWorkDataCallback),
                              eState, targetLand);
        return true;
    } else if (m_CurWorkData) {
        m_CurWorkData->StopWork();
    }
    ChangeBoatState(eState);
    SetWorkData(MakeTask(eState, targetLand));
    // Last, because the sail belongs to the new task, which must already be in place.
    m_CurWorkData->InitSail(start, delay);
    return true;
}

// Carries out a deferred order. The route is not checked again, as ChangeWorkTask did so when it
// accepted the order.
void BoatData::RefreshWorkDataCallback(BoatState eState, int32_t targetLand)
{
    if (m_CurWorkData)
        m_CurWorkData->StopWork();
    ChangeBoatState(eState);
    SetWorkData(MakeTask(eState, targetLand));
    // Starts at the home land without delay. WorkLandId() would not do here, since it already asks
    // the new task.
    m_CurWorkData->InitSail(m_DelongLandId, 0);
}

void BoatData::SetDelongLandId(int32_t landId)
{
    m_DelongLandId = landId;
    WorkLandMayHaveChanged();
}

// Assign the task through here: WorkLandId() depends on it, and a direct write would leave the
// boat listed under its former land.
void BoatData::SetWorkData(std::shared_ptr<BoatWorkData> task)
{
    m_CurWorkData = std::move(task);
    WorkLandMayHaveChanged();
}

void BoatData::WorkLandMayHaveChanged()
{
    // An order of 0 skips the listing, and an unchanged land costs no relisting.
    if (m_FleetOrder != 0 && WorkLandId() != m_ListedLandId)
        BoatLogic::ListUnderWorkLand(*this);
}

// Time left until the boat ends its present leg, or 0 when it is not sailing. With legs of 30 and
// 70, a duration of 50 and progress 20, the first leg ends at 30 percent: (30 - 20) / 100 * 50 =
// 5.
float BoatData::CalculateSailDelayTime() const
{
    const auto* task = m_CurWorkData.get();
    if (!task || !task->IsSail() || !task->CurSailData())
        return 0;
    const int32_t p = m_CustomTimer.Process();
    if (p >= 100)
        return 0;
    const auto& legs = task->CurSailData()->SailList();
    float total = 0;
    for (const auto& leg : legs)
        total += static_cast<float>(leg.CurLineInfo()->Dictance());
    float sum = 0;
    for (const auto& leg : legs) {
        sum += static_cast<float>(leg.CurLineInfo()->Dictance());
        const float percent = sum / total * 100.0f;
        if (percent > static_cast<float>(p))
            return (percent - static_cast<float>(p)) / 100.0f * task->DurationTime();
    }
    return 0;
}

// The land a new order sails from, the counterpart of CalculateSailDelayTime: the boat first
// finishes its present leg, then turns. Without a sail under way it is the work land.
int32_t BoatData::CurSailStartLand() const
{
    const auto* task = m_CurWorkData.get();
    if (!task || !task->IsSail() || !task->CurSailData() || m_CustomTimer.Process() >= 100)
        return WorkLandId();
    const auto p = static_cast<float>(m_CustomTimer.Process());
    const auto& sail = *task->CurSailData();
    const auto& legs = sail.SailList();
    float total = 0;
    for (const auto& leg : legs)
        total += static_cast<float>(leg.CurLineInfo()->Dictance());
    float sum = 0;
    for (size_t i = 0; i < legs.size(); ++i) {
        sum += static_cast<float>(legs[i].CurLineInfo()->Dictance());
        const float percent = sum / total * 100.0f;
        // The present leg is the first whose end lies beyond the progress. With legs of 30 and 70,
        // progress 20 gives the second leg's start and progress 50 the sail's final land.
        if (percent > p)
            return i + 1 < legs.size() ? legs[i + 1].StartLandId() : sail.TartLandId();
        if (percent == p)
            return legs[i].StartLandId();
    }
    return WorkLandId();
}

} // namespace Kestrola::Vexo::Logic::Boat
