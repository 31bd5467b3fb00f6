#include "AutoPlay/HeadlessViews.h"

namespace Kestrola::Vexo::AutoPlay {

HeadlessViews::HeadlessViews() { Logic::SetUIViews(this); }

HeadlessViews::~HeadlessViews() { Logic::SetUIViews(nullptr); }

Engine::Task HeadlessViews::ShowViewSync(Logic::GameView view)
{
    m_Shown[static_cast<size_t>(view)] = true;
    co_return;
}

void HeadlessViews::HideView(Logic::GameView view) { m_Shown[static_cast<size_t>(view)] = false; }

} // namespace Kestrola::Vexo::AutoPlay
