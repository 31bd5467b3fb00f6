#include "Engine/Log.h"
#include "UI/UIWindows.h"

namespace Kestrola::Vexo::UI {

// The chart and the main screen ask for these windows; until their screens exist, the
// request is logged.

void UIWindows::ShowLandDetailWindow(const std::shared_ptr<Logic::Land::LandData>&)
{
    Engine::Log::Debug("UIWindows ShowLandDetailWindow: no window yet");
}

void UIWindows::ShowShipInfoWindow(const std::shared_ptr<Logic::Player::RoleData>&)
{
    Engine::Log::Debug("UIWindows ShowShipInfoWindow: no window yet");
}

void UIWindows::ShowBuildingWindow()
{
    Engine::Log::Debug("UIWindows ShowBuildingWindow: no window yet");
}

void UIWindows::ShowAdWindow(Common::AdType, Common::Callback<>)
{
    Engine::Log::Debug("UIWindows ShowAdWindow: no window yet");
}

} // namespace Kestrola::Vexo::UI
