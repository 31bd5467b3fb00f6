#include "AutoPlay/HeadlessWindows.h"

#include "Logic/Fight/FightTips.h"

namespace Kestrola::Vexo::AutoPlay {

void HeadlessWindows::ShowResultWindow(Common::Callback<> complete)
{
    ++m_Counts.results;
    StandInWindows::ShowResultWindow(std::move(complete));
    if (m_ResultShown)
        m_ResultShown();
}

void HeadlessWindows::ShowDialogueWindow(const std::string& dialogue)
{
    ++m_Counts.dialogues;
    StandInWindows::ShowDialogueWindow(dialogue);
}

void HeadlessWindows::ShowFadeTips(const std::string& tip, Common::Callback<> showOver)
{
    ++m_Counts.fadeTips;
    StandInWindows::ShowFadeTips(tip, std::move(showOver));
}

void HeadlessWindows::ShowFightTipsWindow(const std::shared_ptr<Logic::Fight::FightTips>& tips)
{
    ++m_Counts.fightTips;
    if (tips && tips->CurTipsType() == Logic::Fight::FightTipsType::Suc)
        ++m_Counts.fightWins;
    if (tips && tips->CurTipsType() == Logic::Fight::FightTipsType::Fail)
        ++m_Counts.fightLosses;
    StandInWindows::ShowFightTipsWindow(tips);
}

void HeadlessWindows::AnswerOpenWindows()
{
    const bool dialogue = DialogueOpen();
    const bool fightTips = OpenFightTips() != nullptr;
    const bool result = ResultOpen();
    if (dialogue)
        CloseDialogue();
    if (fightTips)
        CloseFightTips();
    if (result)
        ConfirmResult();
}

} // namespace Kestrola::Vexo::AutoPlay
