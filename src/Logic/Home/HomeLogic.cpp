#include "Logic/Home/HomeLogic.h"

#include "Logic/Time/TimeLogic.h"

namespace Kestrola::Vexo::Logic::Home {

HomeLogic& HomeLogic::Instance()
{
    static HomeLogic instance;
    return instance;
}

void HomeLogic::GameEndEvent()
{
    // The calendar goes last in the teardown: it takes back every timer still in use.
    Time::TimeLogic::CurLogic().OnDestroy();
}

} // namespace Kestrola::Vexo::Logic::Home
