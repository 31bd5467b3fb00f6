/*
 * A view is no more than a flag here, indexed by its enum value.
 */
#include "AutoPlay/HeadlessViews.h"

namespace Kestrola::Vexo::AutoPlay {

HeadlessViews::HeadlessViews() { Logic::SetUIViews(this); }

HeadlessViews::~HeadlessViews() { Logic::SetUIViews(nullptr); }

Engine::Task HeadlessViews::ShowViewSync(Logic::GameView view)
{
    // Without a check the loop is skipped and the task never waits.
    while (m_Ready && !m_Ready(view))
        co_yield {};
    m_Shown[static_cast<size_t>(view)] = true;
}

void HeadlessViews::HideView(Logic::GameView view) { m_Shown[static_cast<size_t>(view)] = false; }

} // namespace Kestrola::Vexo::AutoPlay
