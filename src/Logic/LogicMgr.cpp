/*
 * Runs one frame of the logic in a fixed order, with the land update after the calendar's.
 */
#include "Logic/LogicMgr.h"

#include "Logic/Land/LandLogic.h"
#include "Logic/ReleaseLater.h"
#include "Logic/Time/TimeLogic.h"

namespace Kestrola::Vexo::Logic {

void LogicMgr::OnUpdate()
{
    ReleaseLater::Step();
    Time::TimeLogic::CurLogic().OnUpdate();
    Land::LandLogic::Instance().OnUpdate();
}

} // namespace Kestrola::Vexo::Logic
