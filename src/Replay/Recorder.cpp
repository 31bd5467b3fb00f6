/*
 * Keeps the log in memory and, while saving, carries finished frames over to the file. When
 * OnFrame announces frame n, frame n - 1 has run, so lastFrame goes that far, while n's events
 * wait in the entries. m_WrittenEntries and m_WrittenFrame mark what the file holds, and
 * WriteChunk continues from them.
 */
#include "Replay/Recorder.h"

#include "Common/Messenger.h"
#include "Common/MessengerEventDef.h"
#include "Engine/Log.h"

#include <algorithm>
#include <filesystem>

namespace Kestrola::Vexo::Replay {

using Common::MessengerEventDef;

// Later members read m_Log and m_File because the parameters have been moved from, so the header
// must declare those two first.
Recorder::Recorder(InputLog log, std::string savePath, bool saving, ResourcesFn resources)
    : m_Log(std::move(log)), m_File(std::move(savePath)), m_Resources(std::move(resources)),
      m_Saving(saving && !m_File.Path().empty()), m_Running(m_Log.lastFrame), m_WrittenEntries(m_Log.entries.size()),
      m_WrittenFrame(m_Log.lastFrame)
{
    // A resumed game's file holds its log already; it grows from there.
    std::error_code ec;
    if (m_Saving)
        if (const auto size = std::filesystem::file_size(m_File.Path(), ec); !ec)
            m_File.SetSize(static_cast<size_t>(size));
    m_GameStart = [this] { OnGameStart(); };
    m_MapReset = [this] { OnMapReset(); };
    Common::Messenger<>::AddListener(MessengerEventDef::GAME_START, m_GameStart);
    Common::Messenger<>::AddListener(MessengerEventDef::MAP_RESET, m_MapReset);
}

Recorder::~Recorder()
{
    Common::Messenger<>::RemoveListener(MessengerEventDef::GAME_START, m_GameStart);
    Common::Messenger<>::RemoveListener(MessengerEventDef::MAP_RESET, m_MapReset);
}

void Recorder::OnFrame(int64_t frame, std::span<const Engine::InputEvent> events)
{
    // A resumed game's frames are in the log already.
    if (frame <= m_Running)
        return;
    m_Log.lastFrame = frame - 1;
    m_Running = frame;
    // Done before the new events are added. Events in frame 100 are written at the start of 101;
    // quiet frames after that are written at the start of 161, when 160 - 100 reaches 60.
    if (m_Saving && (m_WrittenEntries < m_Log.entries.size() || m_Log.lastFrame - m_WrittenFrame >= MarkEveryFrames))
        WriteChunk();
    for (const auto& event : events)
        m_Log.entries.push_back({frame, event});
}

void Recorder::Flush(int64_t framesRun)
{
    // Quitting in the middle of a replay leaves the longer log as it was.
    if (framesRun < m_Running)
        return;
    m_Log.lastFrame = framesRun;
    if (m_Saving && m_Log.lastFrame > m_WrittenFrame)
        WriteChunk();
}

void Recorder::OnGameStart()
{
    if (m_Saving || m_File.Path().empty())
        return;
    m_Saving = true;
    WriteWhole();
}

void Recorder::OnMapReset()
{
    if (!m_Saving)
        return;
    m_Saving = false;
    m_File.Remove();
}

void Recorder::WriteWhole()
{
    if (m_Log.header.resources == Loader::ContentHash{} && m_Resources)
        m_Log.header.resources = m_Resources();
    // The frame running now is written once it has run.
    InputLog done = m_Log.Through(m_Running - 1);
    m_File.Write(done.Encode());
    // The running frame's events are not counted, so the next chunk takes them.
    m_WrittenEntries = done.entries.size();
    m_WrittenFrame = done.lastFrame;
}

void Recorder::WriteChunk()
{
    auto end = std::find_if(m_Log.entries.begin() + static_cast<std::ptrdiff_t>(m_WrittenEntries), m_Log.entries.end(),
                            [&](const LogEntry& e) { return e.frame > m_Log.lastFrame; });
    const auto count = static_cast<size_t>(end - m_Log.entries.begin()) - m_WrittenEntries;
    auto chunk = InputLog::EncodeChunk(std::span(m_Log.entries).subspan(m_WrittenEntries, count), m_WrittenFrame,
                                       m_Log.lastFrame);
    // Decode refuses a file above MaxBytes, so the chunk that would pass it is not written.
    if (m_File.Size() + chunk.size() > InputLog::MaxBytes) {
        Engine::Log::Warning("The saved game {} is full at frame {}; the game goes on unsaved", m_File.Path(),
                             m_WrittenFrame);
        m_Saving = false;
        return;
    }
    m_File.Append(chunk);
    m_WrittenEntries += count;
    m_WrittenFrame = m_Log.lastFrame;
}

} // namespace Kestrola::Vexo::Replay
