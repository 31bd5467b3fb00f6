/*
 * Turns a land's counters into what the player can do there: which products and buffs are open,
 * the stage of building, the units a trade boat loads and the strength of those present. The
 * exploration, prosperity and bribery updates go to the base class first, then to the unlock
 * checks, and last to a broadcast if what the land offers or still wants has changed. Unlocks go
 * one way, so a counter that falls later closes nothing. Work is made here by build type and
 * dropped after a lost fight; the same type picks which of the player's buffs act on prices and
 * amounts.
 */
#include "Logic/Land/LandData.h"

#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Common/SafeConvert.h"
#include "Data/StaticData.h"
#include "Engine/Log.h"
#include "Logic/Boat/BoatLogic.h"
#include "Logic/Buff/BuffData.h"
#include "Logic/Buff/BuffLogic.h"
#include "Logic/GameRandom.h"
#include "Logic/Land/LandLogic.h"
#include "Logic/Land/LandRentData.h"
#include "Logic/Land/LandSettlementData.h"
#include "Logic/Land/PlayerBuffs.h"
#include "Logic/Player/FightEntry.h"
#include "Logic/Player/ForceLookup.h"
#include "Logic/Player/PeopleStrength.h"
#include "Logic/Player/PlayerLogic.h"
#include "Logic/Player/RoleData.h"

#include <algorithm>
#include <map>

namespace Kestrola::Vexo::Logic::Land {

using Common::BoatAttr;
using Common::BuffType;
using Common::CommonType;
using Common::LandBuildProcess;
using Common::LandBuildType;
using Common::MessengerEventDef;
using Common::MessengerMode;
using Common::SaturateAdd;
using Common::SaturateCast;

namespace {

// A threshold as the tables hold it: a negative one is never reached.
uint64_t Threshold(int32_t value) { return static_cast<uint64_t>(static_cast<int64_t>(value)); }

} // namespace

// Rows that ask for nothing are open from the start, so both checks run before the kept values are
// taken. m_ExploreNeed and m_OffersProduct are still set afterwards, because CheckUnLockProduct
// touches them just when it opens something. The starting state counts as already told, so making
// a land sends no LAND_EXPLORE_STATE.
LandData::LandData(int32_t nLandId) : LandBaseDate(nLandId)
{
    if (m_CurLandInfo) {
        for (const auto& product : m_CurLandInfo->ProductList())
            m_ProductList.emplace_back(product);
        for (const auto& buff : m_CurLandInfo->BuffList())
            m_BuffList.emplace_back(buff);
    }
    CheckUnLockProduct();
    CheckUnLockBuff();
    m_ExploreNeed = ProductNeed();
    m_OffersProduct = hasUnlockProduct();
    m_ToldExploreState = ExploreState();
}

// ---- counters ----

void LandData::UpdateExplore(uint64_t explore)
{
    // The base takes the new value before anything is compared with it. Products open before fogs,
    // because an opening fog calls SetFogNeed, which may already broadcast the explore state and
    // has to count the new products in it. The last call covers updates in which no fog opened.
    LandBaseDate::UpdateExplore(explore);
    CheckUnLockProduct();
    CheckUnLockBuff();
    LandLogic::CheckLandUnlock(*this);
    CheckCanBuildState();
    NoteExploreState();
}

void LandData::UpdateHuman(uint64_t human)
{
    // Settlers landed where the player has no work stay nowhere.
    if (m_CurBuildData)
        LandBaseDate::UpdateHuman(human);
}

void LandData::UpdateProsperity(uint64_t nValue)
{
    // Without work the new value is dropped and no unlock is tried.
    if (!m_CurBuildData)
        return;
    LandBaseDate::UpdateProsperity(nValue);
    CheckUnLockProduct();
    CheckUnLockBuff();
    NoteExploreState();
}

void LandData::UpdateBribery(uint64_t nValue)
{
    // Unlike people and prosperity, bribes count on a land without work.
    LandBaseDate::UpdateBribery(nValue);
    CheckUnLockProduct();
    CheckUnLockBuff();
    NoteExploreState();
}

uint64_t LandData::HireProsperityIncreaseBuff(uint64_t prosperity) const
{
    return RaiseByBuff(BuffType::HireProsperityIncrease, prosperity);
}

uint64_t LandData::HumanIncreaseBuff(uint64_t human) const { return RaiseByBuff(BuffType::HumanIncrease, human); }

uint64_t LandData::ProsperityIncreaseBuff(uint64_t prosperity) const
{
    return RaiseByBuff(BuffType::ProsperityIncrease, prosperity);
}

// ---- unlocking and work ----

void LandData::CheckUnLockProduct()
{
    // IsLock answers true once a product is on offer, so the negated test picks those still
    // withheld. All three counters must reach the row: with needs of 100, 20 and 0, exploration
    // 150 and prosperity 10 open nothing until prosperity gets to 20.
    bool offered = false;
    for (auto& product : m_ProductList) {
        const auto& row = product.LandProductInfo();
        if (!product.IsLock() && m_Explore >= row.SearchParam() && m_Prosperity >= row.ProsperityParam() &&
            m_Bribery >= row.BriberyParam()) {
            product.Unlock();
            offered = true;
        }
    }
    if (offered) {
        m_OffersProduct = true;
        // A product just offered asks for no more exploring, so the need can fall here, and the
        // fogs' share has to be merged in again.
        m_ExploreNeed = std::max(ProductNeed(), m_FogNeed);
    }
}

uint64_t LandData::ProductNeed() const
{
    // Products held back by prosperity or bribes count too, but a need already reached no longer
    // makes WantsExplore true. With 100 and 300 withheld and 500 on offer the result is 300; with
    // everything on offer it is 0.
    uint64_t need = 0;
    for (const auto& product : m_ProductList)
        if (!product.IsLock())
            need = std::max(need, product.LandProductInfo().SearchParam());
    return need;
}

bool LandData::WantsExplore() const
{
    // The first half is the exact opposite of the settlement test in CheckCanBuildState, and both
    // compare in float, so this wish ends at the very value that allows a settlement.
    return static_cast<float>(m_Explore) < Data::StaticData::CommonMgr().GetCommonValue(CommonType::BuildSettlementSearch) ||
           m_Explore < m_ExploreNeed;
}

void LandData::SetFogNeed(uint64_t need)
{
    // CheckUnlockFog calls this for every known land, so an unchanged need ends here without a
    // rescan of the products.
    if (need == m_FogNeed)
        return;
    m_FogNeed = need;
    m_ExploreNeed = std::max(ProductNeed(), m_FogNeed);
    NoteExploreState();
}

uint8_t LandData::ExploreState() const
{
    // Packs both answers into one number that is easy to compare: 1 for products on offer plus 2
    // for more exploring wanted, so a land with both gives 3.
    return static_cast<uint8_t>((m_OffersProduct ? 1 : 0) | (WantsExplore() ? 2 : 0));
}

void LandData::NoteExploreState()
{
    const uint8_t state = ExploreState();
    if (state == m_ToldExploreState)
        return;
    // Stored before the broadcast, so a listener that causes another update is compared with the
    // state it is being told of and does not set off the same message again.
    m_ToldExploreState = state;
    Common::Messenger<int32_t>::Broadcast(Common::MessengerEventDef::LAND_EXPLORE_STATE, m_nLandId,
                                          Common::MessengerMode::DONT_REQUIRE_LISTENER);
}

void LandData::CheckUnLockBuff()
{
    // The needs are signed here. Threshold widens them, so -1 turns into 18446744073709551615
    // while 0 is met at once.
    for (auto& buff : m_BuffList) {
        const auto& row = buff.LandBuffInfo();
        if (buff.IsUnlock() || m_Explore < Threshold(row.SearchParam()) || m_Prosperity < Threshold(row.ProsperityParam()) ||
            m_Bribery < Threshold(row.BriberyParam()))
            continue;
        const auto* info = Data::StaticData::BuffMgr().FindNamedBuff(row.BuffId(), "LandData CheckUnLockBuff");
        // A row whose buff is not found stays locked and is looked up again at the next check.
        if (!info)
            continue;
        // Each unlock makes its own BuffData, so the row's value is added to this land's buff and
        // not to the shared table entry.
        auto data = std::make_shared<Buff::BuffData>(*info);
        buff.Unlock(data);
        data->IncreaseBuffValue(row.Value());
    }
}

bool LandData::hasUnlockProduct() const
{
    return std::any_of(m_ProductList.begin(), m_ProductList.end(), [](const ProductData& p) { return p.IsLock(); });
}

LandBuildProcess LandData::CheckCanBuildState()
{
    // Work outranks exploration. A land that loses its work falls back to Settlement or None,
    // depending on how far it is explored. The stage is stored before the broadcast, so listeners
    // read the new one.
    LandBuildProcess process = LandBuildProcess::None;
    if (m_CurBuildData)
        process = LandBuildProcess::Work;
    else if (Data::StaticData::CommonMgr().GetCommonValue(CommonType::BuildSettlementSearch) <= static_cast<float>(m_Explore))
        process = LandBuildProcess::Settlement;
    if (process != m_CurLandBuildProcess) {
        m_CurLandBuildProcess = process;
        Common::Messenger<int32_t>::Broadcast(MessengerEventDef::LAND_CHANGE_BUILDPROCESS, m_nLandId,
                                              MessengerMode::DONT_REQUIRE_LISTENER);
    }
    return process;
}

std::shared_ptr<LandBuildData> LandData::MakeWork(bool needTimer)
{
    // The build type has to be set before this runs; a type other than these two yields no work.
    switch (m_eBuildType) {
    case LandBuildType::Settlement: return LandBuildData::Create<LandSettlementData>(*this, needTimer);
    case LandBuildType::Hire: return LandBuildData::Create<LandRentData>(*this, needTimer);
    default: return nullptr;
    }
}

bool LandData::BuildLandEvent()
{
    if (!BuildLandEvent(true))
        return false;
    // LandDominance, while it listens, takes the empty role as the player's flag. The message goes
    // out before CheckCanBuildState, so whoever hears of the change to Work finds the flag already
    // up.
    if (m_eBuildType == LandBuildType::Settlement)
        Common::Messenger<std::shared_ptr<Player::RoleData>, int32_t>::Broadcast(
            MessengerEventDef::LAND_REGIME_FLAG, nullptr, m_nLandId, MessengerMode::DONT_REQUIRE_LISTENER);
    CheckCanBuildState();
    return true;
}

bool LandData::OnAddTaskEvent()
{
    if (!m_CurBuildData)
        return false;
    // The coin is taken before the task is queued, so a refused payment leaves the queue as it
    // was.
    if (!Player::PlayerLogic::OnReduceCoinEvent(SaturateCast<uint64_t>(m_CurBuildData->CalculateBaseCost())))
        return false;
    m_CurBuildData->AddTask();
    return true;
}

bool LandData::OnCancelTaskEvent()
{
    if (!m_CurBuildData || m_CurBuildData->TaskNum() <= 0)
        return false;
    // Worked out while the task still stands, so nothing CancelTask changes can alter the refund.
    uint64_t refund = SaturateCast<uint64_t>(m_CurBuildData->CalculateBaseCost());
    m_CurBuildData->CancelTask();
    Player::PlayerLogic::OnAddCoinEvent(refund);
    return true;
}

void LandData::FightFail()
{
    // The timers are released explicitly because the work is shared, and dropping this pointer
    // need not destroy it.
    if (m_CurBuildData)
        m_CurBuildData->ReleaseTimers();
    m_CurBuildData.reset();
    // Written straight to the fields, since UpdateHuman and UpdateProsperity do nothing once the
    // work is gone. Exploration and bribery stay, so a land explored far enough can be settled
    // again.
    m_Human = 0;
    m_Prosperity = 0;
    CheckCanBuildState();
    Engine::Log::Debug("LandData FightFail land={} buildProcess={}", m_nLandId, static_cast<int>(m_CurLandBuildProcess));
}

// ---- products ----

int32_t LandData::LocalBuffSum(const ProductData& productData, BuffType kindBuff, BuffType landBuff) const
{
    // A buff adds its value once, even if both conditions hold. With 10 for product type 2 and 5
    // for the whole land, type 2 gets 15 and type 3 gets 5. Locked buffs are skipped before their
    // data is read, because CheckUnLockBuff supplies it on unlocking.
    int32_t sum = 0;
    for (const auto& buff : m_BuffList) {
        if (!buff.IsUnlock())
            continue;
        const auto& row = buff.CurBuffData()->CurBuffInfo();
        bool ofKind = row.SubType() == kindBuff && row.Param1() == productData.ProductType() && row.Param2() == 1;
        if (ofKind || row.SubType() == landBuff)
            sum = SaturateAdd(sum, buff.CurBuffData()->BuffValue());
    }
    return sum;
}

float LandData::CaculationPrice(const ProductData& productData) const
{
    // The percentages are added up and applied once, so they do not compound: 10 from the product,
    // 5 local and 20 from the player act as 35. Just the player's part depends on the build type;
    // any other type keeps the first two.
    int32_t v = SaturateAdd(productData.QualityBuffValue(),
                            LocalBuffSum(productData, BuffType::QualityIncrease, BuffType::LocalPriceIncrease));
    if (m_eBuildType == LandBuildType::Settlement)
        v = SaturateAdd(v, BuffValueOf(BuffType::PriceIncrease));
    else if (m_eBuildType == LandBuildType::Hire)
        v = SaturateAdd(v, BuffValueOf(BuffType::HirePriceIncrease));
    return Common::RaiseByPercent(v, productData.BasePrice());
}

int32_t LandData::CaculationNum(const ProductData& productData) const
{
    // The same sum as in CaculationPrice, made from the output buffs. RandomGoods uses the result
    // as the limit for what one boat carries of the product.
    int32_t v = SaturateAdd(productData.OutputBuffValue(),
                            LocalBuffSum(productData, BuffType::OutputIncrease, BuffType::LocalNumIncrease));
    if (m_eBuildType == LandBuildType::Settlement) {
        v = SaturateAdd(v, BuffValueOf(BuffType::NumIncrease));
    } else if (m_eBuildType == LandBuildType::Hire) {
        int32_t hire = BuffValueOf(BuffType::HireNumIncrease);
        // Asked at every unit a boat loads: the kind's name is only made when the line is wanted.
        if (Engine::Log::Wanted(Engine::LogLevel::Debug))
            Engine::Log::Debug("{}租界特产产量提升Buff 物产类型={}buff值{}", Common::EnumName(BuffType::HireNumIncrease),
                               productData.ProductType(), hire);
        v = SaturateAdd(v, hire);
    }
    return SaturateCast<int32_t>(Common::RaiseByPercent(v, productData.BaseNum()));
}

std::shared_ptr<Boat::GoodsData> LandData::RandomGoods(const Boat::BoatData::Cargo& goodList) const
{
    if (m_ProductList.empty()) {
        Engine::Log::Error("LandData RandomGoods product is null");
        return nullptr;
    }
    // Kept between calls: a trading boat asks once for every unit it loads.
    static std::vector<const ProductData*> offered;
    // The list is shared by all lands and its pointers serve this call alone, so it is emptied
    // first. A nested call would overwrite it.
    offered.clear();
    for (const auto& product : m_ProductList) {
        if (!product.IsLock())
            continue;
        // What the boat carries of the product; cannons are no product of the land.
        bool carries = false;
        int64_t carried = 0;
        for (const auto& goods : goodList)
            if (goods->EGoodsType() == Common::GoodsType::Product && goods->GoodsId() == product.ProductId()) {
                carries = true;
                carried += goods->CurNum();
            }
        // A boat without the product may load a first unit even where the limit is 0. Otherwise
        // its entries are summed: 2 and 3 in two entries against a limit of 5 rule the product
        // out, while 4 in all leave room for one more.
        if (!carries || carried < CaculationNum(product))
            offered.push_back(&product);
    }
    if (offered.empty())
        return nullptr;

    const ProductData* pick = nullptr;
    float price = 0;
    auto expensive = Buff::BuffLogic::GetBuffData(static_cast<int32_t>(BuffType::Expensive));
    if (expensive && expensive->BuffValue() > 0) {
        // The dearest; the first of equally dear products wins.
        for (const ProductData* product : offered)
            if (const float its = CaculationPrice(*product); !pick || its > price) {
                pick = product;
                price = its;
            }
    } else {
        // The index needs Range to leave out its upper end: with three products offered it must
        // give 0, 1 or 2.
        pick = offered[static_cast<size_t>(GameRandom().Range(0, static_cast<int>(offered.size())))];
        price = CaculationPrice(*pick);
    }
    // One unit at the price of this moment, so a boat that is filling up has to ask again with its
    // grown cargo.
    return std::make_shared<Boat::GoodsData>(Common::GoodsType::Product, pick->ProductId(), price, 1);
}

// ---- forces and defence ----

bool LandData::CheckLandEventByState(Common::BoatState state) const
{
    // Fights are looked up in FightEntry; the boats' own states are not consulted for them.
    if (state == Common::BoatState::Fight)
        return Player::FightEntry().HasFight(m_nLandId);
    auto boats = Boat::BoatLogic::GetBoatListByLandId(m_nLandId);
    return std::any_of(boats.begin(), boats.end(), [state](const auto& boat) { return boat->CurBoatState() == state; });
}

std::vector<std::shared_ptr<Player::RoleData>> LandData::GetRoleDatas() const
{
    std::vector<std::shared_ptr<Player::RoleData>> roles;
    for (auto& role : Player::RegimeForces().GetRegimeLandDatas(m_nLandId))
        if (role && role->CurSettlement())
            roles.push_back(std::move(role));
    if (auto natives = Player::AboriginalForces().GetAboriginalData(m_nLandId))
        roles.push_back(std::move(natives));
    // The most hostile first; equal values keep a fixed order.
    std::stable_sort(roles.begin(), roles.end(), [](const auto& a, const auto& b) { return a->EnemyValue() < b->EnemyValue(); });
    // Reversing an ascending stable sort also turns equal values round: A 5, B 9, C 5 sorts to A,
    // C, B and comes out as B, C, A.
    std::reverse(roles.begin(), roles.end());
    return roles;
}

std::shared_ptr<Player::RoleData> LandData::MostHostileRole() const
{
    std::shared_ptr<Player::RoleData> most;
    const auto consider = [&most](std::shared_ptr<Player::RoleData> role) {
        // With >= a later role replaces an equal one, which matches the turned order of
        // GetRoleDatas; a plain > would name a different role on ties. For the same reason regimes
        // must be visited before the natives here too.
        if (!most || role->EnemyValue() >= most->EnemyValue())
            most = std::move(role);
    };
    for (auto& role : Player::RegimeForces().GetRegimeLandDatas(m_nLandId))
        if (role && role->CurSettlement())
            consider(std::move(role));
    if (auto natives = Player::AboriginalForces().GetAboriginalData(m_nLandId))
        consider(std::move(natives));
    return most;
}

bool LandData::IsAllOccupied() const
{
    // A land with neither settled regimes nor natives gives an empty list, for which all_of is
    // true.
    auto roles = GetRoleDatas();
    return std::all_of(roles.begin(), roles.end(),
                       [](const auto& role) { return role->CurForceType() == Common::ForceType::Self; });
}

int32_t LandData::GetRepairValue()
{
    return SaturateCast<int32_t>(Data::StaticData::CommonMgr().GetCommonValue(CommonType::BaseRepair));
}

template <typename Measure>
uint64_t LandData::SumFreeBoats(Measure measure) const
{
    // The people count even when no boat is there. With 40 from them, Free boats of 10 and 15 and
    // a boat of 30 in another state, the sum is 65. It stops at the largest value instead of
    // wrapping round.
    uint64_t sum = Player::PeopleStrength(m_Human, m_Prosperity);
    for (const auto& boat : Boat::BoatLogic::GetBoatListByLandId(m_nLandId))
        if (boat->CurBoatState() == Common::BoatState::Free)
            sum = SaturateAdd(sum, measure(*boat));
    return sum;
}

uint64_t LandData::CalculateTotalFight() const
{
    return SumFreeBoats([](const Boat::BoatData& b) { return Common::SaturateInt<uint64_t>(b.GetAttributeValue(BoatAttr::Fight)); });
}

uint64_t LandData::CalculateTotalBlood() const
{
    return SumFreeBoats([](const Boat::BoatData& b) { return Common::SaturateInt<uint64_t>(b.GetAttributeValue(BoatAttr::Durable)); });
}

uint64_t LandData::CalculateCurBlood() const
{
    // The people's strength enters in full, as it does in CalculateTotalBlood, so a difference
    // between the two comes from the Free boats alone.
    return SumFreeBoats([](const Boat::BoatData& b) { return SaturateCast<uint64_t>(b.CurBlood()); });
}

} // namespace Kestrola::Vexo::Logic::Land
