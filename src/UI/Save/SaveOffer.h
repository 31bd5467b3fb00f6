#pragma once
#include "Common/Callback.h"

#include <string>

namespace Kestrola::Vexo::UI::Save {

// Between the screens and the program around them: whether the home screen offers a saved
// game to go on with (and a note when one was refused), and the player's requests that the
// program carries out after the frame: go on with the saved game, or quit. A new game takes
// the offer away: its own log replaces the saved one.
class SaveOffer {
public:
    // A saved game to offer, or none; the note, a text key with one parameter, says why one
    // was refused (no key: nothing to say).
    static void Offer(bool offered, std::string noteKey = {}, std::string noteParam = {});
    static bool Offered() { return s_Offered; }
    // The note's text (empty without one).
    static std::string Note();

    static void RequestResume();
    // True once after RequestResume.
    static bool TakeResumeRequest();
    static void RequestQuit();
    static bool TakeQuitRequest();
    // Nothing offered or asked (a fresh start).
    static void Reset();

private:
    static void OnGameStart();

    static inline bool s_Offered = false;
    static inline std::string s_NoteKey;
    static inline std::string s_NoteParam;
    static inline bool s_Resume = false;
    static inline bool s_Quit = false;
    static inline bool s_Listening = false;
    static inline Common::Callback<> s_GameStart;
};

} // namespace Kestrola::Vexo::UI::Save
