#pragma once

namespace Kestrola::Vexo::Replay {

// Puts back what a run of the game left in the process, as a fresh start has it, once its
// main loop has quit: the logic and the calendar, the tables and texts, the packages, the
// windows and task runners, the input, the speed and the save offer. A run after another in
// the same process (a resumed game) then plays as it would in a process of its own.
void ResetToFreshStart();

} // namespace Kestrola::Vexo::Replay
