#include "AutoPlay/HeadlessWindows.h"

#include "Logic/Fight/FightTips.h"

namespace Kestrola::Vexo::AutoPlay {

void HeadlessWindows::Asked(AskKind kind)
{
    if (m_OnAsk)
        m_OnAsk(kind);
}

void HeadlessWindows::ShowResultWindow(Common::Callback<> complete)
{
    m_Counts.Add(AskKind::Result);
    StandInWindows::ShowResultWindow(std::move(complete));
    // Runs ahead of Asked, because the ask hook may confirm the result at once.
    if (m_ResultShown)
        m_ResultShown();
    Asked(AskKind::Result);
}

void HeadlessWindows::ShowDialogueWindow(const std::string& dialogue)
{
    m_Counts.Add(AskKind::Dialogue);
    StandInWindows::ShowDialogueWindow(dialogue);
    Asked(AskKind::Dialogue);
}

void HeadlessWindows::ShowFadeTips(const std::string& tip, Common::Callback<> showOver)
{
    m_Counts.Add(AskKind::FadeTips);
    StandInWindows::ShowFadeTips(tip, std::move(showOver));
    Asked(AskKind::FadeTips);
}

void HeadlessWindows::ShowFightTipsWindow(const std::shared_ptr<Logic::Fight::FightTips>& tips)
{
    m_Counts.Add(AskKind::FightTips, tips);
    StandInWindows::ShowFightTipsWindow(tips);
    Asked(AskKind::FightTips);
}

void HeadlessWindows::ShowLoginWindow()
{
    m_Counts.Add(AskKind::Login);
    Asked(AskKind::Login);
}

void HeadlessWindows::AnswerOpenWindows()
{
    // All three are read before anything closes, since closing the dialogue may let the logic open
    // battle tips that should not be answered in this call.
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
