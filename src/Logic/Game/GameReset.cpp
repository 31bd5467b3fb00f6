#include "Logic/Game/GameReset.h"

#include "Logic/Boat/BoatLogic.h"
#include "Logic/Buff/BuffLogic.h"
#include "Logic/Building/BuildingLogic.h"
#include "Logic/Fight/FightLogic.h"
#include "Logic/Game/GameLogic.h"
#include "Logic/Land/LandLogic.h"
#include "Logic/Player/AboriginalLogic.h"
#include "Logic/Player/FightEntry.h"
#include "Logic/Player/ForceLookup.h"
#include "Logic/Player/PlayerLogic.h"
#include "Logic/Player/RegimeLogic.h"
#include "Logic/ReleaseLater.h"
#include "Logic/Time/TimeLogic.h"

namespace Kestrola::Vexo::Logic::Game {

void ResetGameState(ResultWindow window)
{
    Buff::BuffLogic::Instance().OnDestroy();
    Player::RegimeLogic::Instance().OnDestroy();
    Player::AboriginalLogic::Instance().OnDestroy();
    Boat::BoatLogic::Instance().OnDestroy();
    Land::LandLogic::Instance().OnDestroy();
    Fight::FightLogic::Instance().OnDestroy();
    Building::BuildingLogic::Instance().OnDestroy();
    Player::PlayerLogic::Instance().OnDestroy();
    // Until the next set-up the lands reach no battles and find no forces.
    Player::SetFightEntry(nullptr);
    Player::SetRegimeForces(nullptr);
    Player::SetAboriginalForces(nullptr);
    // Last: every timer still held by what came before goes back to the pool here.
    Time::TimeLogic::CurLogic().OnDestroy();
    if (window == ResultWindow::Open)
        return;
    ReleaseLater::ReleaseAll();
    Time::TimeLogic::OnResume();
    GameLogic::SelectMode(nullptr);
    Boat::BoatLogic::ResetBoatSerial();
}

} // namespace Kestrola::Vexo::Logic::Game
