#pragma once
#include "Common/Callback.h"

#include <memory>
#include <string>

namespace Kestrola::Vexo::Logic::Fight {
class FightTips;
}

namespace Kestrola::Vexo::Logic {

// What the logic asks of the game's windows. The logic never includes a screen: the
// window layer installs its implementation at start-up, and tests install a recorder.
class IUIWindows {
public:
    virtual ~IUIWindows() = default;
    // The end-of-game result; `complete` runs when the player confirms.
    virtual void ShowResultWindow(Common::Callback<> complete) = 0;
    // A story or tip dialogue with its text already filled in.
    virtual void ShowDialogueWindow(const std::string& dialogue) = 0;
    // A floating tip that fades out; `showOver` runs when it has gone.
    virtual void ShowFadeTips(const std::string& tip, Common::Callback<> showOver = {}) = 0;
    // A battle's opening or result; the tips' close callback runs when the window closes.
    virtual void ShowFightTipsWindow(const std::shared_ptr<Fight::FightTips>& tips) = 0;
    // The store login over the home screen, once after start-up.
    virtual void ShowLoginWindow() = 0;
};

// The installed windows; with none installed, requests are logged and dropped.
IUIWindows& UIWindows();
void SetUIWindows(IUIWindows* windows);

} // namespace Kestrola::Vexo::Logic
