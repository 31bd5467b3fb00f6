/*
 * Yields before testing for the end, so the final step costs a frame too.
 */
#include "Logic/StepEachFrame.h"

namespace Kestrola::Vexo::Logic {

Engine::Task StepEachFrame(Engine::Task inner)
{
    for (;;) {
        bool more = inner.Step();
        co_yield {};
        if (!more)
            co_return;
    }
}

} // namespace Kestrola::Vexo::Logic
