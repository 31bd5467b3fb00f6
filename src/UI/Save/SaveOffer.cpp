/*
 * Keeps the offer and two request flags in static state: screens raise a request, and the Take
 * methods read and clear it in one step, so each is reported once.
 */
#include "UI/Save/SaveOffer.h"

#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Data/Tips/SystemTips.h"

#include <utility>

namespace Kestrola::Vexo::UI::Save {

void SaveOffer::Offer(bool offered, std::string noteKey, std::string noteParam)
{
    s_Offered = offered;
    s_NoteKey = std::move(noteKey);
    s_NoteParam = std::move(noteParam);
    // Offer can be called many times but must listen only once, or each game start would run the
    // handler repeatedly.
    if (!s_Listening) {
        s_GameStart = [] { OnGameStart(); };
        Common::Messenger<>::AddListener(Common::MessengerEventDef::GAME_START, s_GameStart);
        s_Listening = true;
    }
}

std::string SaveOffer::Note()
{
    return s_NoteKey.empty() ? std::string() : Data::Tips::SystemTips::GetTipsContent(s_NoteKey, {s_NoteParam});
}

void SaveOffer::OnGameStart()
{
    s_Offered = false;
    s_NoteKey.clear();
}

void SaveOffer::RequestResume()
{
    if (s_Offered)
        s_Resume = true;
}

bool SaveOffer::TakeResumeRequest()
{
    return std::exchange(s_Resume, false);
}

void SaveOffer::RequestQuit()
{
    s_Quit = true;
}

bool SaveOffer::TakeQuitRequest()
{
    return std::exchange(s_Quit, false);
}

void SaveOffer::Reset()
{
    // s_Listening stays as it is, since the listener is still registered.
    s_Offered = false;
    s_NoteKey.clear();
    s_Resume = false;
    s_Quit = false;
}

} // namespace Kestrola::Vexo::UI::Save
