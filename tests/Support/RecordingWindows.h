#pragma once
#include "Common/Callback.h"
#include "Logic/IUIWindows.h"
#include "Logic/Time/TimeLogic.h"

#include <string>
#include <vector>

namespace Kestrola::Vexo::Testing {

// Stands in for the game's windows: records what the logic asked and behaves like the
// real windows where the logic relies on it (the result window pauses the calendar
// while it is open). Installed for the lifetime of the object.
class RecordingWindows final : public Logic::IUIWindows {
public:
    RecordingWindows() { Logic::SetUIWindows(this); }
    ~RecordingWindows() override { Logic::SetUIWindows(nullptr); }
    RecordingWindows(const RecordingWindows&) = delete;
    RecordingWindows& operator=(const RecordingWindows&) = delete;

    void ShowResultWindow(Common::Callback<> complete) override
    {
        ++resultShown;
        resultComplete = std::move(complete);
        Logic::Time::TimeLogic::OnPause();
    }
    void ShowDialogueWindow(const std::string& dialogue) override { dialogues.push_back(dialogue); }
    void ShowFadeTips(const std::string& tip, Common::Callback<> showOver) override
    {
        fadeTips.push_back(tip);
        showOver();
    }
    void ShowLoginWindow() override { ++loginShown; }

    // The player confirms the result: the callback runs first, then the window hides.
    void ConfirmResult()
    {
        auto complete = resultComplete;
        complete();
        Logic::Time::TimeLogic::OnResume();
    }

    int resultShown = 0;
    int loginShown = 0;
    Common::Callback<> resultComplete;
    std::vector<std::string> dialogues;
    std::vector<std::string> fadeTips;
};

// Puts the process-wide calendar back to a fresh state between tests.
inline void ResetCalendar()
{
    Logic::Time::TimeLogic::CurLogic().OnDestroy();
    Logic::Time::TimeLogic::OnResume();
}

} // namespace Kestrola::Vexo::Testing
