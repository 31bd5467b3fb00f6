#pragma once
#include "Logic/Fight/FightTips.h"

#include <cstdint>
#include <deque>
#include <memory>

namespace Kestrola::Vexo::Logic::Fight {

// One battle tips window at a time, none dropped: a tip asked for while another is open
// waits here and is shown when those before it have closed. The window gets a copy of the
// battle's record as it was when asked for, so a battle whose opening and result both
// wait shows each with its own close step.
class FightTipsQueue {
public:
    static void Show(const std::shared_ptr<FightTips>& tips);
    // The game ends: waiting tips are dropped and a late close of the open one does nothing.
    static void Clear();

    static const std::shared_ptr<FightTips>& Showing() { return s_Showing; }
    static const std::deque<std::shared_ptr<FightTips>>& Waiting() { return s_Waiting; }

private:
    static void ShowNext();
    static void OnClosed(uint32_t serial, const Common::Callback<>& battleStep);

    static inline std::shared_ptr<FightTips> s_Showing;
    static inline std::deque<std::shared_ptr<FightTips>> s_Waiting;
    static inline uint32_t s_Serial = 0;
};

} // namespace Kestrola::Vexo::Logic::Fight
