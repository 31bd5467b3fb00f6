/*
 * Holds the shared vocabulary of enumerations and one rule between two of them. A list macro gives
 * each enumeration as pairs of name and number, and VEXO_ENUM receives that list with the type's
 * name and storage type, so a name and its number are written in a single place. The numbers are
 * explicit and need not be dense or ascending: BuffType goes from 5 to 100 and later back to 6, so
 * position in a list says nothing about a value. BuildTypeOf builds on two of these types and
 * turns a LandType into the matching LandBuildType at compile time or run time.
 */
#pragma once
#include "Common/EnumTraits.h"

#include <cstdint>

namespace Kestrola::Vexo::Common {

// Stored in one byte unless declared with int32_t. Max is a sentinel, never stored.

#define VEXO_BOAT_STATE(X) X(None, 0) X(Free, 1) X(Trade, 2) X(Search, 3) X(Fight, 4) X(Sail, 5) X(Max, 6)
// The list macro is passed by name, without parentheses, so the preprocessor leaves it unexpanded
// until VEXO_ENUM applies it to an X of its own. The order is type name, storage type, list. A new
// entry belongs in the list only, with a number no other entry of that list has. With uint8_t as
// storage the number must also stay within 0 to 255; BuffType, whose entries reach 203, uses
// int32_t.
VEXO_ENUM(BoatState, uint8_t, VEXO_BOAT_STATE)

#define VEXO_BOAT_ATTR(X)                                                                          \
    X(None, 0) X(Speed, 1) X(Cap, 2) X(SearchParam, 3) X(HumanCap, 4) X(Search, 5) X(Durable, 6)  \
    X(AttackSpeed, 7) X(Back, 8) X(Fire, 9) X(Fight, 10) X(Max, 11)
VEXO_ENUM(BoatAttr, uint8_t, VEXO_BOAT_ATTR)

#define VEXO_GOODS_TYPE(X) X(Product, 0) X(Cannon, 1) X(Max, 2)
VEXO_ENUM(GoodsType, uint8_t, VEXO_GOODS_TYPE)

#define VEXO_EXISTENCE(X) X(Normal, 0) X(Fight, 1) X(Dead, 2) X(Back, 3) X(Repair, 4) X(Max, 5)
VEXO_ENUM(Existence, uint8_t, VEXO_EXISTENCE)

#define VEXO_BUFF_TYPE(X)                                                                          \
    X(None, 0) X(Encourage, 1) X(BuildConstruction, 2) X(Expensive, 3) X(AboriginalEnemyValue, 4) \
    X(RegimeEnemyValue, 5) X(AboriginalHostilityReduce, 100) X(RegimeHostilityReduce, 101)        \
    X(Taxation, 102) X(Reinforce, 103) X(AddBoatLimit, 6) X(UnlockBoat, 7) X(UnlockCannon, 8)     \
    X(HumanIncrease, 9) X(ProsperityIncrease, 10) X(TaxationIncrease, 11) X(NumIncrease, 12)      \
    X(PriceIncrease, 13) X(Building, 14) X(BuildingSpend, 15) X(HireProsperityIncrease, 16)       \
    X(HireNumIncrease, 17) X(HirePriceIncrease, 18) X(RentEfficiency, 19) X(RentSpend, 20)        \
    X(LocalNumIncrease, 33) X(LocalPriceIncrease, 34) X(BoatProperty, 21)                         \
    X(BuildingBoatCoin, 28) X(BuildingBoatIncrease, 29) X(CannonCoin, 30)                         \
    X(BoatFireIncrease, 32) X(OutputIncrease, 201) X(QualityIncrease, 202) X(Max, 203)
VEXO_ENUM(BuffType, int32_t, VEXO_BUFF_TYPE)

#define VEXO_BUFF_SCOPE(X) X(All, 0) X(Local, 1)
VEXO_ENUM(BuffScope, uint8_t, VEXO_BUFF_SCOPE)

#define VEXO_BUILDING_STATUS(X) X(Lock, 0) X(Unlock, 1) X(Research, 2) X(Stop, 3) X(Finish, 4)
VEXO_ENUM(BuildingStatus, uint8_t, VEXO_BUILDING_STATUS)

#define VEXO_FIGHT_CHARACTER(X) X(None, 0) X(Self, 1) X(Enemy, 2)
VEXO_ENUM(FightCharacter, int32_t, VEXO_FIGHT_CHARACTER)

#define VEXO_GAME_LAYER(X)                                                                        \
    X(Default, 0) X(TransparentFX, 1) X(IgnoreRaycast, 2) X(System0, 3) X(Water, 4) X(UI, 5)     \
    X(System1, 6) X(System2, 7) X(Scene, 8) X(MapUI, 9) X(VUI, 10) X(HiddenVUI, 11)
VEXO_ENUM(GameLayer, int32_t, VEXO_GAME_LAYER)

#define VEXO_LANGUAGE_TYPE(X) X(CN, 0) X(EN, 1)
VEXO_ENUM(LanguageType, uint8_t, VEXO_LANGUAGE_TYPE)

#define VEXO_CHANNEL_TYPE(X) X(None, 0) X(Taptap, 1) X(Haoyou, 2) X(Max, 3)
VEXO_ENUM(ChannelType, uint8_t, VEXO_CHANNEL_TYPE)

#define VEXO_COMMON_TYPE(X)                                                                        \
    X(None, 0) X(UnlockLand, 1) X(BuildSettlementSearch, 2) X(AddHumanNum, 3) X(AddProsperity, 4) \
    X(BuildSettlement, 5) X(TaxationEachPerson, 6) X(TaxationProsperity, 7)                       \
    X(UpdateBuildProsperity, 8) X(BuildTime, 9) X(BuildAcceleration, 10) X(Bribery, 11)           \
    X(UpdateBriberyAcceleration, 12) X(BriberyTime, 13) X(BriberyAcceleration, 14)                \
    X(BloodHumanConvert, 15) X(BloodProsperityConvert, 16) X(FireFrequency, 17)                   \
    X(ProductFrequency, 18) X(ProductCoinConvert, 19) X(HostilityIncreased, 20)                   \
    X(HostilityReduction, 21) X(EnemyProsperity, 22) X(EnemyFightParam, 23)                       \
    X(EnemyWarshipParam, 24) X(AdTaxParam, 25) X(AdTaxYear, 26) X(AdTaxNum, 27)                   \
    X(AdAddAttributeNum, 28) X(AdAddAttribute, 29) X(AdAddBloodNum, 31) X(AdAddBloodValue, 32)    \
    X(AdAddSpeedNum, 35) X(AdAddSpeedValue, 36) X(BaseRepair, 98) X(RepairTime, 99)               \
    X(RepairBuildParam, 100) X(FightFireParam, 101) X(FightSpeedParam, 102)                       \
    X(FightBackParam, 103) X(FightDurationParam, 104) X(ForceBoatLimit, 105) X(Max, 37)
VEXO_ENUM(CommonType, uint8_t, VEXO_COMMON_TYPE)

#define VEXO_OPERATE_TYPE(X) X(Trade, 0) X(Explore, 1) X(GoTo, 2) X(Detail, 3) X(Max, 4)
VEXO_ENUM(OperateType, uint8_t, VEXO_OPERATE_TYPE)

#define VEXO_DIALOGUE_TYPE(X)                                                                      \
    X(None, 0) X(Start, 1) X(End, 2) X(BuildBoat, 3) X(Settlement, 4) X(DominateLand, 5) X(Win, 6) \
    X(Tips, 7)
VEXO_ENUM(DialogueType, uint8_t, VEXO_DIALOGUE_TYPE)

#define VEXO_AD_TYPE(X) X(None, 0) X(Tax, 1) X(AddAttribute, 2) X(AddBlood, 3) X(AddSpeed, 4)
VEXO_ENUM(AdType, uint8_t, VEXO_AD_TYPE)

#define VEXO_LAND_TYPE(X) X(None, 0) X(RegimeLead, 1) X(NoMan, 2) X(PowerRegime, 3) X(Max, 4)
VEXO_ENUM(LandType, uint8_t, VEXO_LAND_TYPE)

#define VEXO_LAND_BUILD_TYPE(X) X(None, 0) X(Settlement, 1) X(Hire, 2) X(Max, 3)
VEXO_ENUM(LandBuildType, uint8_t, VEXO_LAND_BUILD_TYPE)

#define VEXO_LAND_BUILD_PROCESS(X) X(None, 0) X(Settlement, 1) X(Work, 2)
VEXO_ENUM(LandBuildProcess, uint8_t, VEXO_LAND_BUILD_PROCESS)

#define VEXO_FORCE_TYPE(X) X(None, 0) X(Self, 1) X(Regime, 2) X(Aboriginal, 3) X(Max, 4)
VEXO_ENUM(ForceType, uint8_t, VEXO_FORCE_TYPE)

#define VEXO_PRODUCT_TYPE(X)                                                                       \
    X(None, 0) X(Metal, 1) X(Ore, 2) X(Spices, 3) X(Jewelry, 4) X(Luxury, 5) X(Fabric, 6)          \
    X(Hobby, 7) X(AquaticProducts, 8) X(Dye, 9) X(Food, 10) X(Drug, 11) X(Favorite, 12) X(Max, 13)
VEXO_ENUM(ProductType, uint8_t, VEXO_PRODUCT_TYPE)

#define VEXO_ENEMY_CHANGE_STATE(X) X(None, 0) X(Add, 1) X(Reduce, 2)
VEXO_ENUM(EnemyChangeState, uint8_t, VEXO_ENEMY_CHANGE_STATE)

// How the player can take a land follows from its kind.
constexpr LandBuildType BuildTypeOf(LandType type)
{
    // The mapping is spelled out rather than computed, because the numbers of the two enumerations
    // do not line up and a plain cast between them would give a wrong but valid-looking answer.
    // Being constexpr with no state, the result depends on the argument alone.
    switch (type) {
    // NoMan is 2 and Settlement is 1; casting the 2 straight to LandBuildType would yield Hire
    // instead.
    case LandType::NoMan: return LandBuildType::Settlement;
    // PowerRegime is 3 and Hire is 2; the same cast here would yield the sentinel Max.
    case LandType::PowerRegime: return LandBuildType::Hire;
    // Takes in None, RegimeLead, the sentinel Max and a number outside the list, so the function
    // has an answer for whatever is passed. The price is that a kind added to LandType lands here
    // without a compiler warning about an unhandled case, so give it its own line above if it can
    // be taken.
    default: return LandBuildType::None;
    }
}

} // namespace Kestrola::Vexo::Common
