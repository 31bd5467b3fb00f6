#pragma once
#include "Engine/Audio.h"

#include <map>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace Kestrola::Vexo::Backend {

// Sound through SDL2_mixer. The device opens on the first call that needs it, not at start;
// when it cannot (no device, a virtual display, SDL_AUDIODRIVER naming none) that is logged
// once and the object stays silent, like the Null audio. Channel 0 is the loop's; short
// sounds take any other free one.
class SdlAudio final : public Engine::IAudio {
public:
    SdlAudio() = default;
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool Load(const std::string& name, std::span<const uint8_t> wav) override;
    void Play(const std::string& name) override;
    void Loop(const std::string& name) override;
    void StopLoop() override;
    void SetVolume(float volume) override;

    // Opens the device if that was not tried yet; false while silent.
    bool Open();
    bool IsOpen() const { return m_State == State::Open; }

private:
    enum class State { Untried, Open, Silent };
    struct ChunkFree {
        void operator()(Mix_Chunk* chunk) const;
    };
    Mix_Chunk* Find(const std::string& name) const;

    State m_State = State::Untried;
    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkFree>> m_Chunks;
    float m_Volume = 1;
};

} // namespace Kestrola::Vexo::Backend
