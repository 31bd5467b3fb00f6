/*
 * Clears process-wide state in a fixed order: windows and their count first, then task runners,
 * loaded assets and packages, then the logic's links to its windows and views, and last the game
 * state, tables, input, speed and save offer. It holds no state of its own.
 */
#include "Replay/FreshStart.h"

#include "Data/StaticData.h"
#include "Engine/Input.h"
#include "Loader/SingleTaskRunner.h"
#include "Loader/UIPackageLoader.h"
#include "Logic/Game/GameReset.h"
#include "Logic/IUIViews.h"
#include "Logic/IUIWindows.h"
#include "Toolkit/Packages.h"
#include "UI/Save/SaveOffer.h"
#include "UI/Speed/GameSpeed.h"
#include "UI/UIPkgNames.h"
#include "UI/UIWindows.h"

#include <vector>

namespace Kestrola::Vexo::Replay {

void ResetToFreshStart()
{
    for (const char* package : {UI::UIPkgNames::PKG_GAMING, UI::UIPkgNames::PKG_MAP, UI::UIPkgNames::PKG_COMMON})
        UI::UIWindows::DestroyWindow(package);
    UI::UIWindows::CurShowWindowCount(0);
    // Loops over a copy, so respawning may change the list itself.
    for (auto* runner : std::vector(Common::SingleTaskRunner::UsingList()))
        runner->Respwan();
    Loader::UIPackageLoader::Instance().Loader().ReleaseAllAsset();
    Toolkit::Packages::RemoveAll();
    Toolkit::Packages::SetBranch({});
    Logic::SetUIWindows(nullptr);
    Logic::SetUIViews(nullptr);
    Logic::Game::ResetGameState(Logic::Game::ResultWindow::Closed);
    Data::StaticData::OnDestroy();
    Engine::GetInput().Reset();
    UI::Speed::GameSpeed::Reset();
    UI::Save::SaveOffer::Reset();
}

} // namespace Kestrola::Vexo::Replay
