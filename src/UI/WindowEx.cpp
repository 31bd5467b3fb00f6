/*
 * Ties the calendar pause, the open-window count and the map lock to a window's show and hide.
 * DoShowAnimation takes the pause and the count and OnHide gives them back, so the two must run in
 * pairs to keep both balanced.
 */
#include "UI/WindowEx.h"

#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Logic/Time/TimeLogic.h"
#include "UI/UIWindows.h"

namespace Kestrola::Vexo::UI {

using Common::MessengerEventDef;
using Common::MessengerMode;
using Logic::Time::TimeLogic;

void WindowEx::OnInit()
{
    Window::OnInit();
    if (const auto& pane = ContentPane()) {
        if (auto close = pane->GetChild("closeBtn"))
            SetCloseButton(close);
        m_ShowTransition = pane->GetTransition("show");
    }
}

void WindowEx::DoShowAnimation()
{
    if (m_WindwoData.IsPause())
        TimeLogic::OnPause();
    UIWindows::Increase();
    // Tested after the increase, so only the step from 0 to 1 broadcasts; a second window makes
    // the count 2 and sends nothing.
    if (UIWindows::CurShowWindowCount() == 1)
        Common::Messenger<bool>::Broadcast(MessengerEventDef::MAIN_BOAT_LIST, true, MessengerMode::DONT_REQUIRE_LISTENER);
    Window::DoShowAnimation();
    if (m_ShowTransition)
        m_ShowTransition->Play();
}

void WindowEx::OnShown()
{
    Window::OnShown();
    if (!m_WindwoData.CanOperate()) {
        Common::Messenger<bool>::Broadcast(MessengerEventDef::MAP_OPERATE_TOGGLE, false,
                                           MessengerMode::DONT_REQUIRE_LISTENER);
        SetModal(true);
    }
}

void WindowEx::OnHide()
{
    Window::OnHide();
    if (m_ShowTransition)
        m_ShowTransition->Stop();
    if (!m_WindwoData.CanOperate())
        Common::Messenger<bool>::Broadcast(MessengerEventDef::MAP_OPERATE_TOGGLE, true,
                                           MessengerMode::DONT_REQUIRE_LISTENER);
    if (m_WindwoData.IsPause())
        TimeLogic::OnResume();
    UIWindows::decrease();
    // Tested after the decrease: hiding one of two windows leaves 1 and stays quiet, hiding the
    // last sends false.
    if (UIWindows::CurShowWindowCount() <= 0)
        Common::Messenger<bool>::Broadcast(MessengerEventDef::MAIN_BOAT_LIST, false,
                                           MessengerMode::DONT_REQUIRE_LISTENER);
}

} // namespace Kestrola::Vexo::UI
