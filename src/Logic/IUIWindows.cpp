/*
 * Routes the logic's window requests to the installed implementation, or to one that only logs
 * them and closes battle tips at once. The installed pointer is not owned, and null restores the
 * logging one.
 */
#include "Logic/IUIWindows.h"

#include "Engine/Log.h"
#include "Logic/Fight/FightTips.h"

namespace Kestrola::Vexo::Logic {

namespace {

class NoWindows final : public IUIWindows {
public:
    void ShowResultWindow(Common::Callback<>) override { Engine::Log::Debug("UIWindows: no result window"); }
    void ShowDialogueWindow(const std::string&) override { Engine::Log::Debug("UIWindows: no dialogue window"); }
    void ShowFadeTips(const std::string& tip, Common::Callback<>) override { Engine::Log::Debug("UIWindows: tip {}", tip); }
    // Nobody reads the tips, so nothing waits for them: closed at once.
    void ShowFightTipsWindow(const std::shared_ptr<Fight::FightTips>& tips) override
    {
        Engine::Log::Debug("UIWindows: no battle tips window");
        // Runs from a copy, so a step that replaces the record's close callback does not destroy
        // the one running. It runs before this call returns: FightTipsQueue moves on to its next
        // tip inside the ShowNext that asked for this one.
        auto close = tips->CloseEvent();
        close();
    }
    void ShowLoginWindow() override { Engine::Log::Debug("UIWindows: no login window"); }
};

NoWindows s_NoWindows;
IUIWindows* s_Windows = &s_NoWindows;

} // namespace

IUIWindows& UIWindows() { return *s_Windows; }

void SetUIWindows(IUIWindows* windows) { s_Windows = windows ? windows : &s_NoWindows; }

} // namespace Kestrola::Vexo::Logic
