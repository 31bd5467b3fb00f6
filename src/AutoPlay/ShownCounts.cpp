/*
 * Tallies each ask to show something by its kind, and reads a fight tip's type to count a win or a
 * loss as well.
 */
#include "AutoPlay/ShownCounts.h"

#include "Logic/Fight/FightTips.h"

namespace Kestrola::Vexo::AutoPlay {

void ShownCounts::Add(AskKind kind, const std::shared_ptr<Logic::Fight::FightTips>& tips)
{
    using Logic::Fight::FightTipsType;
    switch (kind) {
    case AskKind::Login: ++logins; break;
    case AskKind::Result: ++results; break;
    case AskKind::Dialogue: ++dialogues; break;
    case AskKind::FadeTips: ++fadeTips; break;
    case AskKind::FightTips:
        ++fightTips;
        // The comparison adds 1 or 0, so null tips or another type raise fightTips alone.
        fightWins += tips && tips->CurTipsType() == FightTipsType::Suc;
        fightLosses += tips && tips->CurTipsType() == FightTipsType::Fail;
        break;
    case AskKind::FlagRemoval: break;
    }
}

} // namespace Kestrola::Vexo::AutoPlay
