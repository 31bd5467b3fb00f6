#pragma once
#include "Common/Callback.h"
#include "Loader/ResourceHash.h"
#include "Replay/InputLog.h"
#include "Replay/SavedGame.h"

#include <functional>
#include <span>
#include <string>

namespace Kestrola::Vexo::Replay {

// Keeps the input log of a run as the main loop plays it: every frame's events at the frame's
// number. While a game is in progress (from GAME_START until MAP_RESET brings the player home
// after it) the log is also the saved game: written whole when the game starts, then a chunk
// at the start of each frame after a frame with events, and at least once a second, so each
// chunk is written after its frames have run (a frame that brings the program down is not
// kept, and a resume stops short of it). When the game has ended the file goes.
class Recorder {
public:
    static constexpr int64_t MarkEveryFrames = 60;
    using ResourcesFn = std::function<Loader::ContentHash()>;

    // log: the header and the frames played already (a resumed game's: those frames are not
    // recorded again); savePath: the saved game's file, empty for none; saving: the game is in
    // progress already and the file holds the log; resources: asked once for the header's
    // content hash when the log has none yet.
    Recorder(InputLog log, std::string savePath, bool saving, ResourcesFn resources = {});
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // The main loop's record hook.
    void OnFrame(int64_t frame, std::span<const Engine::InputEvent> events);
    // The frames up to framesRun have run: what they added is written (at quit).
    void Flush(int64_t framesRun);

    const InputLog& Log() const { return m_Log; }
    bool Saving() const { return m_Saving; }
    const std::string& SavePath() const { return m_File.Path(); }

private:
    void OnGameStart();
    void OnMapReset();
    void WriteWhole();
    void WriteChunk();

    InputLog m_Log;
    LogFile m_File;
    ResourcesFn m_Resources;
    bool m_Saving;
    int64_t m_Running = 0;     // the frame running now (its events are in the log)
    size_t m_WrittenEntries = 0;
    int64_t m_WrittenFrame = 0; // the last frame the file reaches
    Common::Callback<> m_GameStart;
    Common::Callback<> m_MapReset;
};

} // namespace Kestrola::Vexo::Replay
