/*
 * Plays whole headless games frame by frame and holds the state they keep against the same state
 * worked out from scratch. The checks read process-wide logic objects, so they take a game name
 * only to label failures. PlayCheckedGame sets the order: start, wait for play, check once each
 * game second, check again at the result, play on to the teardown, then look for leftovers. The
 * fixture loads the world before a test, and the reset afterwards clears the game and then unloads
 * the tables.
 */
#include "Support/WholeGame.h"

#include "AutoPlay/PlayerLands.h"
#include "AutoPlay/WorldLoader.h"
#include "Data/StaticData.h"
#include "Logic/Boat/BoatLogic.h"
#include "Logic/Building/BuildingLogic.h"
#include "Logic/Fight/FightLogic.h"
#include "Logic/Game/GameReset.h"
#include "Logic/Land/LandLogic.h"
#include "Logic/Player/AboriginalLogic.h"
#include "Logic/Player/PlayerLogic.h"
#include "Logic/Player/RegimeLogic.h"
#include "Logic/Time/TimeLogic.h"
#include "Support/ExploreScan.h"
#include "Support/RecordingWindows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace Kestrola::Vexo::Testing {

using namespace Logic;
using AutoPlay::GamePhase;
using Logic::GameView;

namespace {
// Far above what a game can earn, far below where 64 bits wrap.
constexpr uint64_t kCoinCeiling = 1'000'000'000'000'000ULL;

void ExpectHostility(const Player::RoleData& role, const std::string& game)
{
    EXPECT_GE(role.EnemyValue(), 0) << game << " land " << role.CurLandId();
    EXPECT_LE(role.EnemyValue(), 100) << game << " land " << role.CurLandId();
}
} // namespace

std::string DefaultResDir()
{
#ifdef VEXO_RES_DIR
    return VEXO_RES_DIR;
#else
    // Without the build's definition the path is relative, so it depends on the working directory
    // the test runs in.
    return "Res_Android/";
#endif
}

void ExpectGameInvariants(const std::string& game)
{
    // The ceiling also catches a balance that fell below zero: read as unsigned 64 bits, it would
    // sit near 1.8e19, far above 1e15.
    EXPECT_LT(Player::PlayerLogic::CurCoin(), kCoinCeiling) << game;
    const auto& fleet = Boat::BoatLogic::CurAllBoatDataList();
    EXPECT_LE(static_cast<int64_t>(fleet.size()), Boat::BoatLogic::BoatNumMax()) << game;
    for (const auto& boat : fleet)
        EXPECT_LE(boat->GetCurGoodsNum(), boat->GetAttributeValue(Common::BoatAttr::Cap))
            << game << " boat " << boat->BoatSerial();
    // The fleet's boats by land are the fleet scanned for each land's boats, in fleet order.
    std::map<int32_t, Boat::BoatLogic::BoatList> scanned;
    // Filling the lists in fleet order matters, since the vectors are compared element by element
    // and a different order fails.
    for (const auto& boat : fleet)
        scanned[boat->WorkLandId()].push_back(boat);
    // Lands without boats get an empty list, so a boat still listed under a land it has left is
    // caught. try_emplace leaves the lists filled above as they are.
    for (const auto& land : Land::LandLogic::AllLandData())
        scanned.try_emplace(land->CurLandId());
    for (const auto& [landId, boats] : scanned)
        EXPECT_EQ(Boat::BoatLogic::GetBoatListByLandId(landId), boats) << game << " land " << landId;
    // The fleet's roll is the fleet scanned, boat by boat.
    const auto& roll = Boat::BoatLogic::Roll().Entries();
    EXPECT_EQ(roll.size(), fleet.size()) << game;
    // The size check above doesn't stop the function, so the shorter length bounds the loop and a
    // mismatch is reported without reading past either end.
    for (size_t i = 0; i < std::min(roll.size(), fleet.size()); ++i) {
        EXPECT_EQ(roll[i].state, fleet[i]->CurBoatState()) << game << " boat " << fleet[i]->BoatSerial();
        EXPECT_EQ(roll[i].workLandId, fleet[i]->WorkLandId()) << game << " boat " << fleet[i]->BoatSerial();
    }
    EXPECT_EQ(Boat::BoatLogic::CountInState(Common::BoatState::Search),
              static_cast<size_t>(std::count_if(fleet.begin(), fleet.end(), [](const auto& boat) {
                  return boat->CurBoatState() == Common::BoatState::Search;
              })))
        << game;
    // What exploring could still open, as kept, is what a scan of the land finds.
    for (const auto& land : Land::LandLogic::AllLandData())
        EXPECT_EQ(land->WantsExplore(), WantsExploreByScan(*land)) << game << " land " << land->CurLandId();
    for (const auto& regime : Player::RegimeLogic::RegimeList())
        for (const auto& record : regime->LandRecords())
            ExpectHostility(*record, game);
    for (const auto& [landId, natives] : Player::AboriginalLogic::DicAboriginalMap())
        ExpectHostility(*natives, game);
}

// Rebuilds the expected lands from the unlocked ones, leaving out the main land, lands without
// info and RegimeLead lands. Pointers are compared, so the kept list must hold the same objects in
// the same order.
void ExpectPlayerLandsAsScanned(const AutoPlay::PlayerLands& kept, const std::string& game)
{
    std::vector<Land::LandData*> lands;
    for (const auto& land : Land::LandLogic::GetUnlockLandList())
        if (land->CurLandId() != Land::LandLogic::CurMainLandId() && land->CurLandInfo() &&
            land->CurLandInfo()->Type() != Common::LandType::RegimeLead)
            lands.push_back(land.get());
    EXPECT_EQ(kept.Lands(), lands) << game;
    AutoPlay::PlayerLands::Places trade;
    AutoPlay::PlayerLands::Places explore;
    // A place is an index into the list of lands, not a land id. With three lands of which the
    // first and last have an unlocked product, trade is {0, 2}.
    for (uint32_t place = 0; place < lands.size(); ++place) {
        if (lands[place]->hasUnlockProduct())
            trade.push_back(place);
        if (WantsExploreByScan(*lands[place]))
            explore.push_back(place);
    }
    EXPECT_EQ(kept.TradePlaces(), trade) << game;
    EXPECT_EQ(kept.ExplorePlaces(), explore) << game;
}

void ExpectNothingLeft(const std::string& game)
{
    EXPECT_EQ(Time::TimeLogic::TimersInUse(), 0u) << game;
    // Fatal, unlike its neighbours, because the next lines dereference the clock. It leaves only
    // this function; the caller carries on with its own checks.
    ASSERT_NE(Time::TimeLogic::Clock(), nullptr) << game;
    EXPECT_EQ(Time::TimeLogic::Clock()->PauseDepth(), 0) << game;
    EXPECT_FALSE(Time::TimeLogic::Clock()->IsStart()) << game;
    EXPECT_EQ(Time::TimeLogic::CurTime(), Time::TimeLogic::s_StartDateTime) << game;
    EXPECT_TRUE(Land::LandLogic::AllLandData().empty()) << game;
    EXPECT_TRUE(Boat::BoatLogic::CurAllBoatDataList().empty()) << game;
    EXPECT_TRUE(Boat::BoatLogic::AllBuildingBoatList().empty()) << game;
    EXPECT_TRUE(Boat::BoatLogic::AllBoatTypeBaseList().empty()) << game;
    EXPECT_TRUE(Boat::BoatLogic::AllCannons().empty()) << game;
    EXPECT_TRUE(Player::RegimeLogic::RegimeList().empty()) << game;
    EXPECT_TRUE(Player::AboriginalLogic::DicAboriginalMap().empty()) << game;
    EXPECT_TRUE(Building::BuildingLogic::BuildingDataList().empty()) << game;
    EXPECT_TRUE(Fight::FightLogic::DicFightLandMap().empty()) << game;
    EXPECT_TRUE(Fight::FightLogic::LandTipsQueue().empty()) << game;
    EXPECT_EQ(Fight::FightLogic::CurFightFinish(), nullptr) << game;
    EXPECT_EQ(Player::PlayerLogic::CurCoin(), 0u) << game;
    EXPECT_TRUE(Player::PlayerLogic::CurAccumulateList().empty()) << game;
    EXPECT_TRUE(Player::PlayerLogic::DicAccumulate().empty()) << game;
    EXPECT_TRUE(Player::PlayerLogic::OccupyLandList().empty()) << game;
}

// Returns a value, so gtest's fatal assertions can't be used here; each condition that later steps
// depend on is an EXPECT followed by an early return. A caller must look at ended before using the
// end summary, which stays at its defaults when the game was refused or didn't finish.
PlayedGame PlayCheckedGame(AutoPlay::HeadlessGame& game, const AutoPlay::GameSetup& setup, const std::string& name)
{
    PlayedGame played;
    const std::string refused = game.StartGame(setup);
    EXPECT_EQ(refused, "") << name;
    if (!refused.empty())
        return played;
    // One budget covers the whole run, and frames carries on from loop to loop. With a budget of
    // 10000, 400 frames to enter and 7000 to play leave 2600 for the way home.
    const int64_t budget = game.FrameBudget();
    int64_t frames = 0;
    for (; frames < budget && game.Phase() != GamePhase::Playing; ++frames)
        game.RunFrames(1);
    EXPECT_EQ(game.Phase(), GamePhase::Playing) << name << ": the game was never entered";
    // In a game: the main screen instead of the home one, no cover, the darker modal layer.
    EXPECT_TRUE(game.Views().IsShown(GameView::Gaming)) << name;
    EXPECT_FALSE(game.Views().IsShown(GameView::Home)) << name;
    EXPECT_FALSE(game.Views().IsLoading()) << name;
    EXPECT_FLOAT_EQ(game.Views().ModalColor()[3], 0.72f) << name;
    // The starting figures have to be taken before the next loop runs a frame, as play changes
    // them.
    played.start = AutoPlay::CaptureGameSummary();
    played.startCoin = Player::PlayerLogic::CurCoin();
    played.startFleet = Boat::BoatLogic::CurAllBoatDataList().size();
    played.startHistory = Player::PlayerLogic::CurAccumulateList().size();
    // The player's lands kept from second to second, against a scan each second.
    AutoPlay::PlayerLands kept;
    // One object lives through the whole loop, so what it carries over from earlier seconds is
    // tested too. Each turn is begun and refreshed before the comparison.
    for (; frames < budget && game.Phase() == GamePhase::Playing; ++frames) {
        game.RunFrames(1);
        // The phase is asked again because the frame just run may have ended the game. GameFrame
        // is used instead of frames, which also counts the wait before play: at 30 frames a
        // second, checks fall on game frames 30, 60, 90.
        if (game.Phase() == GamePhase::Playing && game.GameFrame() % game.Fps() == 0) {
            ExpectGameInvariants(name);
            kept.BeginTurn();
            kept.Refresh();
            ExpectPlayerLandsAsScanned(kept, name);
        }
    }
    EXPECT_EQ(game.Phase(), GamePhase::Result) << name << ": the game did not end within " << budget << " frames";
    if (game.Phase() != GamePhase::Result)
        return played;
    // The checks in the loop stop once the phase leaves Playing, so the state the game ended in is
    // checked here, before the teardown clears it.
    ExpectGameInvariants(name);
    played.ended = game.PlayToEnd(budget - frames);
    EXPECT_TRUE(played.ended) << name << ": the way home did not end";
    if (played.ended)
        played.end = *game.LastSummary();
    // Runs even when the way home didn't end, so the failure also shows what was still held.
    ExpectNothingLeft(name);
    // Back home: the home screen over a map that no window darkens.
    EXPECT_TRUE(game.Views().IsShown(GameView::Home)) << name;
    EXPECT_FALSE(game.Views().IsShown(GameView::Gaming)) << name;
    EXPECT_FALSE(game.Views().IsLoading()) << name;
    // Zero is exact in floating point, so plain equality will do; 0.72 above isn't, hence the
    // tolerant comparison there.
    EXPECT_EQ(game.Views().ModalColor()[3], 0.0f) << name;
    EXPECT_FALSE(game.Windows().AnyOpen()) << name;
    return played;
}

// The game state goes first, while the tables are still loaded, so that no game object is left
// behind once its world is gone.
void ResetAfterWholeGames()
{
    Game::ResetGameState(Game::ResultWindow::Closed);
    AutoPlay::UnloadWorld();
}

// The ids are copied out of the loaded tables, so the list stays usable after the world is
// unloaded.
std::vector<int32_t> CountryIds()
{
    std::vector<int32_t> ids;
    for (const auto* info : Data::StaticData::InitialMgr().GetInitials())
        ids.push_back(info->LandId());
    return ids;
}

// Reads the mode table of the world loaded at the time of the call, so it has to be called after
// LoadWorld.
std::vector<int32_t> ModeIds()
{
    std::vector<int32_t> ids;
    for (const auto* mode : Data::StaticData::ModeMgr().AllModeList())
        ids.push_back(mode->ModeId());
    return ids;
}

// LoadWorld answers with an empty string on success. Any other text fails the assertion, and gtest
// then skips the test body but still runs TearDown.
void DefaultWorldTest::SetUp()
{
    ResetCalendar();
    ASSERT_EQ(AutoPlay::LoadWorld(DefaultResDir()), "");
}

} // namespace Kestrola::Vexo::Testing
