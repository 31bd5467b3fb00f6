#include "Engine/Log.h"
#include "UI/UIWindows.h"

namespace Kestrola::Vexo::UI {

// The chart asks for this window; until its screen exists, the request is logged.

void UIWindows::ShowBoatOperationWindow(const std::shared_ptr<Logic::Boat::BoatData>&, Toolkit::Vec2)
{
    Engine::Log::Debug("UIWindows ShowBoatOperationWindow: no window yet");
}

} // namespace Kestrola::Vexo::UI
