#include "Logic/Home/HomeLogic.h"

#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Loader/SingleTaskRunner.h"
#include "Logic/Game/GameLogic.h"
#include "Logic/IUIViews.h"
#include "Logic/IUIWindows.h"
#include "Logic/Land/LandLogic.h"
#include "Logic/StepEachFrame.h"

namespace Kestrola::Vexo::Logic::Home {

using Common::MessengerEventDef;
using Common::MessengerMode;

HomeLogic& HomeLogic::Instance()
{
    static HomeLogic instance;
    return instance;
}

Engine::Task HomeLogic::ShowHomeSync()
{
    co_await StepEachFrame(UIViews().ShowViewSync(GameView::Home));
    // Windows over the home screen do not darken it.
    UIViews().SetModalLayerColor(0, 0, 0, 0);
    co_await StepEachFrame(Land::LandLogic::ShowLandMapSync());
    UIWindows().ShowLoginWindow();
}

void HomeLogic::GameEndEvent()
{
    // The first step runs at once, so the game is torn down before the result window hides.
    Common::SingleTaskRunner::Loading(SwitchEnterHomeSync());
}

Engine::Task HomeLogic::SwitchEnterHomeSync()
{
    UIViews().ShowLoading();
    Game::GameLogic::OnDestroyGame();
    UIViews().SetModalLayerColor(0, 0, 0, 0);
    co_await StepEachFrame(UIViews().ShowViewSync(GameView::Home));
    Land::LandLogic::EnterMap();
    Common::Messenger<>::Broadcast(MessengerEventDef::MAP_RESET, MessengerMode::DONT_REQUIRE_LISTENER);
    UIViews().HideLoading();
}

} // namespace Kestrola::Vexo::Logic::Home
