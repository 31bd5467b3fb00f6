#include "AutoPlay/HeadlessWindows.h"

#include "Logic/Fight/FightTips.h"
#include "Logic/Time/TimeLogic.h"

namespace Kestrola::Vexo::AutoPlay {

using Logic::Time::TimeLogic;

HeadlessWindows::HeadlessWindows() { Logic::SetUIWindows(this); }

HeadlessWindows::~HeadlessWindows() { Logic::SetUIWindows(nullptr); }

void HeadlessWindows::ShowResultWindow(Common::Callback<> complete)
{
    ++m_Counts.results;
    if (!m_Result)
        TimeLogic::OnPause();
    m_Result = std::move(complete);
    if (m_ResultShown)
        m_ResultShown();
}

void HeadlessWindows::ShowDialogueWindow(const std::string& dialogue)
{
    ++m_Counts.dialogues;
    if (!m_Dialogue)
        TimeLogic::OnPause();
    m_Dialogue = dialogue;
}

void HeadlessWindows::ShowFadeTips(const std::string&, Common::Callback<> showOver)
{
    ++m_Counts.fadeTips;
    showOver();
}

void HeadlessWindows::ShowFightTipsWindow(const std::shared_ptr<Logic::Fight::FightTips>& tips)
{
    ++m_Counts.fightTips;
    if (tips && tips->CurTipsType() == Logic::Fight::FightTipsType::Suc)
        ++m_Counts.fightWins;
    if (tips && tips->CurTipsType() == Logic::Fight::FightTipsType::Fail)
        ++m_Counts.fightLosses;
    if (!m_FightTips)
        TimeLogic::OnPause();
    // The record it replaces never gets its close call, as on screen.
    m_FightTips = tips ? tips : std::make_shared<Logic::Fight::FightTips>();
}

void HeadlessWindows::ShowLoginWindow() { ++m_Counts.logins; }

void HeadlessWindows::AnswerOpenWindows()
{
    const bool dialogue = m_Dialogue.has_value();
    const bool fightTips = m_FightTips != nullptr;
    const bool result = m_Result.has_value();
    if (dialogue)
        CloseDialogue();
    if (fightTips)
        CloseFightTips();
    if (result)
        ConfirmResult();
}

void HeadlessWindows::CloseDialogue()
{
    m_Dialogue.reset();
    TimeLogic::OnResume();
}

void HeadlessWindows::CloseFightTips()
{
    auto tips = std::move(m_FightTips);
    m_FightTips.reset();
    TimeLogic::OnResume();
    // Copied: the close may show the battle's next tips.
    auto close = tips->CloseEvent();
    close();
}

void HeadlessWindows::ConfirmResult()
{
    auto complete = std::move(*m_Result);
    m_Result.reset();
    complete();
    TimeLogic::OnResume();
}

} // namespace Kestrola::Vexo::AutoPlay
