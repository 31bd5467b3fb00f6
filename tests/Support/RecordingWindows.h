#pragma once
#include "Common/Callback.h"
#include "Logic/Fight/FightTips.h"
#include "Logic/IUIWindows.h"
#include "Logic/Time/TimeLogic.h"

#include <memory>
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

    // The battle tips popup: one window, pausing the calendar while open. Shown again while
    // open, it shows the new record, and the record it replaced never gets its close call.
    void ShowFightTipsWindow(const std::shared_ptr<Logic::Fight::FightTips>& tips) override
    {
        fightTipsTypes.push_back(tips->CurTipsType());
        if (!openFightTips)
            Logic::Time::TimeLogic::OnPause();
        openFightTips = tips;
    }

    // The player closes the battle tips: the calendar resumes, then the record's close
    // callback runs. False when the window is not open.
    bool CloseFightTips()
    {
        if (!openFightTips)
            return false;
        auto tips = std::move(openFightTips);
        openFightTips.reset();
        Logic::Time::TimeLogic::OnResume();
        auto close = tips->CloseEvent();
        close();
        return true;
    }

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
    std::vector<Logic::Fight::FightTipsType> fightTipsTypes; // each showing, in order
    std::shared_ptr<Logic::Fight::FightTips> openFightTips;
};

// Puts the process-wide calendar back to a fresh state between tests.
inline void ResetCalendar()
{
    Logic::Time::TimeLogic::CurLogic().OnDestroy();
    Logic::Time::TimeLogic::OnResume();
}

} // namespace Kestrola::Vexo::Testing
