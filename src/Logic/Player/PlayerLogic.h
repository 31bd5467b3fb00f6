#pragma once
#include "Common/Enums.h"
#include "Logic/BaseLogic.h"
#include "Logic/Player/SumData.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Kestrola::Vexo::Logic::Player {

// The player's purse, the advert bonuses left this game and the game's history.
class PlayerLogic final : public BaseLogic {
public:
    static PlayerLogic& Instance();

    // A game is set up: the advert allowances come from the common table.
    static void OnInit();
    void OnDestroy() override;

    // Coin stops at its maximum instead of wrapping. Broadcasts REFRESH_COIN.
    static void OnAddCoinEvent(uint64_t coin);
    // Takes the coin only when the player has it all; returns whether it did.
    static bool OnReduceCoinEvent(uint64_t coin);

    // Each takes one use of its advert bonus; false (and nothing taken) when none is left.
    static bool SpendTax();
    static bool SpendAddAttribute();
    static bool SpendAddBlood();
    static bool SpendAddSpeed();

    static void AddSumData(const SumData& sum);

    static uint64_t CurCoin() { return s_Coin; }
    static int32_t CurTaxNum() { return s_TaxNum; }
    static int32_t CurAddFightNum() { return s_AddFightNum; }
    static int32_t CurBloodNum() { return s_BloodNum; }
    static int32_t CurAddSpeedNum() { return s_AddSpeedNum; }
    static int32_t TotalTaxNum() { return s_TotalTaxNum; }
    static int32_t TotalAddFightNum() { return s_TotalAddFightNum; }
    static int32_t TotalBloodNum() { return s_TotalBloodNum; }
    static int32_t TotalAddSpeedNum() { return s_TotalAddSpeedNum; }
    static const std::map<Common::DialogueType, std::vector<SumData>>& DicAccumulate() { return s_dicAccumulate; }
    static const std::vector<int32_t>& OccupyLandList() { return s_occupyLandList; }
    static const std::vector<SumData>& CurAccumulateList() { return s_AccumulateList; }

private:
    static std::unique_ptr<PlayerLogic> s_Instance;
    static uint64_t s_Coin;
    static int32_t s_TaxNum;
    static int32_t s_AddFightNum;
    static int32_t s_BloodNum;
    static int32_t s_AddSpeedNum;
    static int32_t s_TotalTaxNum;
    static int32_t s_TotalAddFightNum;
    static int32_t s_TotalBloodNum;
    static int32_t s_TotalAddSpeedNum;
    static std::vector<SumData> s_AccumulateList;
    static std::map<Common::DialogueType, std::vector<SumData>> s_dicAccumulate;
    static std::vector<int32_t> s_occupyLandList;
};

} // namespace Kestrola::Vexo::Logic::Player
