#pragma once
#include "Engine/Task.h"

namespace Kestrola::Vexo::Logic {

// Runs an inner task the way the start-up and game-flow tasks do: one step per frame, and
// after every step, its last one included, it waits for the next frame. So an inner task
// that ends in its first step still costs one frame before the caller goes on.
Engine::Task StepEachFrame(Engine::Task inner);

} // namespace Kestrola::Vexo::Logic
