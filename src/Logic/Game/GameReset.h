#pragma once

namespace Kestrola::Vexo::Logic::Game {

// Whether a result window is still open while the game goes: it holds the calendar paused
// once, until it closes.
enum class ResultWindow { Open, Closed };

// Everything a game holds for the whole process, put back in one place: every logic
// object's state, the lands' ways to battles and forces, and last the calendar with every
// timer back in the pool. The game's teardown calls it with its result window open. With
// no window open (the autoplay leaving, a test's teardown) the calendar is also left
// unpaused, the chosen mode dropped and the boats' serial numbers begin again, as a fresh
// process has them.
void ResetGameState(ResultWindow window);

} // namespace Kestrola::Vexo::Logic::Game
