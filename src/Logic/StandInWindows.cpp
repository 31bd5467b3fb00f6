/*
 * Stands in for the game's windows by remembering which are open and what to call when they close.
 * Showing a window pauses the calendar only if that kind was closed, and closing it resumes once,
 * which keeps the calls paired. A filled member means an open window, so the close methods empty
 * it before running a callback.
 */
#include "Logic/StandInWindows.h"

#include "Logic/Fight/FightTips.h"
#include "Logic/Time/TimeLogic.h"

namespace Kestrola::Vexo::Logic {

using Time::TimeLogic;

StandInWindows::StandInWindows(bool pausesCalendar) : m_PausesCalendar(pausesCalendar) { SetUIWindows(this); }

StandInWindows::~StandInWindows() { SetUIWindows(nullptr); }

void StandInWindows::Pause() const
{
    if (m_PausesCalendar)
        TimeLogic::OnPause();
}

void StandInWindows::Resume() const
{
    if (m_PausesCalendar)
        TimeLogic::OnResume();
}

void StandInWindows::ShowResultWindow(Common::Callback<> complete)
{
    if (!m_Result)
        Pause();
    m_Result = std::move(complete);
}

void StandInWindows::ShowDialogueWindow(const std::string& dialogue)
{
    if (!m_Dialogue)
        Pause();
    m_Dialogue = dialogue;
}

void StandInWindows::ShowFadeTips(const std::string&, Common::Callback<> showOver)
{
    // Called before this method returns, so the caller must be ready for its callback at once.
    showOver();
}

void StandInWindows::ShowFightTipsWindow(const std::shared_ptr<Fight::FightTips>& tips)
{
    if (!m_FightTips)
        Pause();
    // A null record is replaced by an empty one, because a null member would mean that the window
    // is closed.
    m_FightTips = tips ? tips : std::make_shared<Fight::FightTips>();
}

bool StandInWindows::ConfirmResult()
{
    if (!m_Result)
        return false;
    auto complete = std::move(*m_Result);
    // Emptied before the completion runs, so a result window shown from inside it is not wiped
    // out.
    m_Result.reset();
    complete();
    Resume();
    return true;
}

bool StandInWindows::CloseDialogue()
{
    if (!m_Dialogue)
        return false;
    m_Dialogue.reset();
    Resume();
    return true;
}

bool StandInWindows::CloseFightTips()
{
    if (!m_FightTips)
        return false;
    // Once the member is empty, tips shown by the close callback count as newly opened and pause
    // the calendar again.
    auto tips = std::move(m_FightTips);
    m_FightTips.reset();
    Resume();
    // Copied: the close may show the battle's next tips.
    auto close = tips->CloseEvent();
    close();
    return true;
}

} // namespace Kestrola::Vexo::Logic
