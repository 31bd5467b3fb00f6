#pragma once
#include "Logic/Fight/FightTips.h"
#include "Logic/StandInWindows.h"
#include "Logic/Time/TimeLogic.h"

#include <string>
#include <vector>

namespace Kestrola::Vexo::Testing {

// Stands in for the game's windows with the stand-ins' rules (the result, dialogue and
// battle tips windows pause the calendar while open) and records what the logic asked.
// Installed for the lifetime of the object.
class RecordingWindows final : public Logic::StandInWindows {
public:
    void ShowResultWindow(Common::Callback<> complete) override
    {
        ++resultShown;
        StandInWindows::ShowResultWindow(std::move(complete));
    }
    void ShowDialogueWindow(const std::string& dialogue) override
    {
        dialogues.push_back(dialogue);
        StandInWindows::ShowDialogueWindow(dialogue);
    }
    void ShowFadeTips(const std::string& tip, Common::Callback<> showOver) override
    {
        fadeTips.push_back(tip);
        StandInWindows::ShowFadeTips(tip, std::move(showOver));
    }
    void ShowLoginWindow() override { ++loginShown; }
    void ShowFightTipsWindow(const std::shared_ptr<Logic::Fight::FightTips>& tips) override
    {
        fightTipsTypes.push_back(tips->CurTipsType());
        StandInWindows::ShowFightTipsWindow(tips);
    }

    int resultShown = 0;
    int loginShown = 0;
    std::vector<std::string> dialogues;
    std::vector<std::string> fadeTips;
    std::vector<Logic::Fight::FightTipsType> fightTipsTypes; // each showing, in order
};

// Puts the process-wide calendar back to a fresh state between tests.
inline void ResetCalendar()
{
    Logic::Time::TimeLogic::CurLogic().OnDestroy();
    Logic::Time::TimeLogic::OnResume();
}

} // namespace Kestrola::Vexo::Testing
