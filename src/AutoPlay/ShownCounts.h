#pragma once
#include "AutoPlay/OrderLog.h"

#include <memory>

namespace Kestrola::Vexo::Logic::Fight {
class FightTips;
}

namespace Kestrola::Vexo::AutoPlay {

// What the logic asked the windows to show in a game, by kind; battle tips that tell a
// result count as a win or a loss too.
struct ShownCounts {
    int results = 0;
    int dialogues = 0;
    int fadeTips = 0;
    int fightTips = 0;
    int fightWins = 0;
    int fightLosses = 0;
    int logins = 0;

    void Add(AskKind kind, const std::shared_ptr<Logic::Fight::FightTips>& tips = nullptr);
};

} // namespace Kestrola::Vexo::AutoPlay
