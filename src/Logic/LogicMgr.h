#pragma once

namespace Kestrola::Vexo::Logic {

// The per-frame driver of the logic.
class LogicMgr {
public:
    // A share of what the last game let go of, the calendar and its timers, then the land
    // logic. The calendar comes into being on the first call.
    static void OnUpdate();
};

} // namespace Kestrola::Vexo::Logic
