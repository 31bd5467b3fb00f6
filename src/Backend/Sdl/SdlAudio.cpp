/*
 * Plays named sounds through SDL_mixer. Load opens the device on first use and stores the decoded
 * sound by name; Play and Loop look it up there and do nothing while the device is closed or the
 * name is unknown. m_State guards each call to the mixer and decides whether the destructor has
 * anything to shut down.
 */
#include "Backend/Sdl/SdlAudio.h"

#include "Engine/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <climits>

namespace Kestrola::Vexo::Backend {

namespace {
constexpr int kLoopChannel = 0;
constexpr int kChannels = 16;
} // namespace

void SdlAudio::ChunkFree::operator()(Mix_Chunk* chunk) const
{
    Mix_FreeChunk(chunk);
}

SdlAudio::~SdlAudio()
{
    if (m_State != State::Open)
        return;
    // The order matters: channels stop before their chunks are freed, and chunks are freed while
    // the mixer is still open. Left to the member's own destructor, m_Chunks would go after
    // Mix_CloseAudio.
    Mix_HaltChannel(-1);
    m_Chunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::Open()
{
    if (m_State != State::Untried)
        return m_State == State::Open;
    // Set before trying, so each early return below leaves the object silent and a later call does
    // not try again.
    m_State = State::Silent;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Engine::Log::Warning("No audio device, the game plays silent: {}", SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Engine::Log::Warning("No audio device, the game plays silent: {}", Mix_GetError());
        // Undone here because the destructor skips its cleanup unless the state is Open.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    Mix_ReserveChannels(1); // the loop's, never taken by a short sound
    m_State = State::Open;
    // Applies a volume that was set while the device was closed, when SetVolume could only store
    // it.
    SetVolume(m_Volume);
    return true;
}

bool SdlAudio::Load(const std::string& name, std::span<const uint8_t> wav)
{
    if (!Open())
        return false;
    if (wav.size() > static_cast<size_t>(INT_MAX)) {
        Engine::Log::Warning("Sound {} is too large to play", name);
        return false;
    }
    // The final 1 hands the stream to the mixer, which closes it on failure too.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (!chunk) {
        Engine::Log::Warning("Sound {} cannot be read: {}", name, Mix_GetError());
        return false;
    }
    if (auto it = m_Chunks.find(name); it != m_Chunks.end()) {
        // A channel may still be playing the old one.
        for (int channel = 0; channel < kChannels; ++channel)
            if (Mix_GetChunk(channel) == it->second.get())
                Mix_HaltChannel(channel);
    }
    m_Chunks[name].reset(chunk);
    return true;
}

Mix_Chunk* SdlAudio::Find(const std::string& name) const
{
    auto it = m_Chunks.find(name);
    return it == m_Chunks.end() ? nullptr : it->second.get();
}

void SdlAudio::Play(const std::string& name)
{
    if (Mix_Chunk* chunk = IsOpen() ? Find(name) : nullptr)
        Mix_PlayChannel(-1, chunk, 0); // -1 when every channel is busy: the sound is dropped
}

void SdlAudio::Loop(const std::string& name)
{
    // The fixed channel means a new loop replaces the running one; -1 repeats it without end.
    if (Mix_Chunk* chunk = IsOpen() ? Find(name) : nullptr)
        Mix_PlayChannel(kLoopChannel, chunk, -1);
}

void SdlAudio::StopLoop()
{
    if (IsOpen())
        Mix_HaltChannel(kLoopChannel);
}

void SdlAudio::SetVolume(float volume)
{
    m_Volume = std::clamp(volume, 0.0f, 1.0f);
    // Adding 0.5 rounds to the nearest step: with a maximum of 128, 0.7 gives 89.6 + 0.5, cut to
    // 90.
    if (IsOpen())
        Mix_Volume(-1, static_cast<int>(m_Volume * MIX_MAX_VOLUME + 0.5f));
}

} // namespace Kestrola::Vexo::Backend
