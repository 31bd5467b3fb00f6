/*
 * Holds the player's coin, four counters of bonus uses and the record of past events, all in
 * statics. OnInit fills the counters when a game is set up, the Spend methods draw them down, and
 * OnDestroy clears everything for the next game. Adding or taking coin also tells the listeners to
 * refresh.
 */
#include "Logic/Player/PlayerLogic.h"

#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Common/SafeConvert.h"
#include "Data/StaticData.h"

#include <algorithm>

namespace Kestrola::Vexo::Logic::Player {

using Common::CommonType;

std::unique_ptr<PlayerLogic> PlayerLogic::s_Instance;
uint64_t PlayerLogic::s_Coin = 0;
int32_t PlayerLogic::s_TaxNum = 0;
int32_t PlayerLogic::s_AddFightNum = 0;
int32_t PlayerLogic::s_BloodNum = 0;
int32_t PlayerLogic::s_AddSpeedNum = 0;
int32_t PlayerLogic::s_TotalTaxNum = 0;
int32_t PlayerLogic::s_TotalAddFightNum = 0;
int32_t PlayerLogic::s_TotalBloodNum = 0;
int32_t PlayerLogic::s_TotalAddSpeedNum = 0;
std::vector<SumData> PlayerLogic::s_AccumulateList;
std::map<Common::DialogueType, std::vector<SumData>> PlayerLogic::s_dicAccumulate;
std::vector<int32_t> PlayerLogic::s_occupyLandList;

namespace {

// The mode lets coin change while nothing listens for the event.
void RefreshCoin()
{
    Common::Messenger<>::Broadcast(Common::MessengerEventDef::REFRESH_COIN, Common::MessengerMode::DONT_REQUIRE_LISTENER);
}

int32_t Allowance(CommonType type)
{
    return Common::SaturateCast<int32_t>(Data::StaticData::CommonMgr().GetCommonValue(type));
}

// Takes the counter by reference, so the static itself goes down; the check keeps it from dropping
// below zero.
bool SpendOne(int32_t& left)
{
    if (left <= 0)
        return false;
    --left;
    return true;
}

} // namespace

PlayerLogic& PlayerLogic::Instance()
{
    if (!s_Instance)
        s_Instance = std::make_unique<PlayerLogic>();
    return *s_Instance;
}

void PlayerLogic::OnInit()
{
    s_TotalTaxNum = Allowance(CommonType::AdTaxNum);
    s_TotalAddFightNum = Allowance(CommonType::AdAddAttributeNum);
    s_TotalBloodNum = Allowance(CommonType::AdAddBloodNum);
    s_TotalAddSpeedNum = Allowance(CommonType::AdAddSpeedNum);
    // The totals stay as the game's allowance while these counters fall as uses are spent.
    s_TaxNum = s_TotalTaxNum;
    s_AddFightNum = s_TotalAddFightNum;
    s_BloodNum = s_TotalBloodNum;
    s_AddSpeedNum = s_TotalAddSpeedNum;
}

void PlayerLogic::OnDestroy()
{
    // Set directly, without REFRESH_COIN, so listeners are not told of this drop to 0.
    s_Coin = 0;
    s_TaxNum = s_AddFightNum = s_BloodNum = s_AddSpeedNum = 0;
    s_TotalTaxNum = s_TotalAddFightNum = s_TotalBloodNum = s_TotalAddSpeedNum = 0;
    s_AccumulateList.clear();
    s_dicAccumulate.clear();
    s_occupyLandList.clear();
}

void PlayerLogic::OnAddCoinEvent(uint64_t coin)
{
    s_Coin = Common::SaturateAdd(s_Coin, coin);
    RefreshCoin();
}

bool PlayerLogic::OnReduceCoinEvent(uint64_t coin)
{
    // Checked before subtracting, because the unsigned purse would wrap: with 100 coin, a cost of
    // 150 is refused and 100 stays.
    if (s_Coin < coin)
        return false;
    s_Coin -= coin;
    RefreshCoin();
    return true;
}

bool PlayerLogic::SpendTax() { return SpendOne(s_TaxNum); }
bool PlayerLogic::SpendAddAttribute() { return SpendOne(s_AddFightNum); }
bool PlayerLogic::SpendAddBlood() { return SpendOne(s_BloodNum); }
bool PlayerLogic::SpendAddSpeed() { return SpendOne(s_AddSpeedNum); }

void PlayerLogic::AddSumData(const SumData& sum)
{
    // Each record is stored twice, by type and in order of arrival, so both containers must be
    // filled and cleared together.
    s_dicAccumulate[sum.EType()].push_back(sum);
    s_AccumulateList.push_back(sum);
    // For a settlement record Param1 goes into the land list. A repeated value is added once, so
    // the list keeps the order of first settlement.
    if (sum.EType() == Common::DialogueType::Settlement &&
        std::find(s_occupyLandList.begin(), s_occupyLandList.end(), sum.Param1()) == s_occupyLandList.end())
        s_occupyLandList.push_back(sum.Param1());
}

} // namespace Kestrola::Vexo::Logic::Player
