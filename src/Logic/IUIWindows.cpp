#include "Logic/IUIWindows.h"

#include "Engine/Log.h"

namespace Kestrola::Vexo::Logic {

namespace {

class NoWindows final : public IUIWindows {
public:
    void ShowResultWindow(Common::Callback<>) override { Engine::Log::Debug("UIWindows: no result window"); }
    void ShowDialogueWindow(const std::string&) override { Engine::Log::Debug("UIWindows: no dialogue window"); }
    void ShowFadeTips(const std::string& tip, Common::Callback<>) override { Engine::Log::Debug("UIWindows: tip {}", tip); }
    void ShowFightTipsWindow(const std::shared_ptr<Fight::FightTips>&) override
    {
        Engine::Log::Debug("UIWindows: no battle tips window");
    }
    void ShowLoginWindow() override { Engine::Log::Debug("UIWindows: no login window"); }
};

NoWindows s_NoWindows;
IUIWindows* s_Windows = &s_NoWindows;

} // namespace

IUIWindows& UIWindows() { return *s_Windows; }

void SetUIWindows(IUIWindows* windows) { s_Windows = windows ? windows : &s_NoWindows; }

} // namespace Kestrola::Vexo::Logic
