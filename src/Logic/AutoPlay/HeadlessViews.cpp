/*
 * Takes the UI's place by recording only which views are shown; registered from construction to
 * destruction, so no pointer to a dead object stays behind.
 */
#include "Logic/AutoPlay/HeadlessViews.h"

namespace Kestrola::Vexo::Logic::AutoPlay {

HeadlessViews::HeadlessViews() { SetUIViews(this); }

HeadlessViews::~HeadlessViews() { SetUIViews(nullptr); }

Engine::Task HeadlessViews::ShowViewSync(GameView view)
{
    m_Shown[static_cast<size_t>(view)] = true;
    co_return;
}

void HeadlessViews::HideView(GameView view) { m_Shown[static_cast<size_t>(view)] = false; }

} // namespace Kestrola::Vexo::Logic::AutoPlay
