#pragma once
#include "Engine/Audio.h"

#include <string>
#include <vector>

namespace Kestrola::Vexo::Backend {

// Plays nothing; keeps what it was asked, so tests can see it. Headless runs, and windows
// without an audio device, sound like this.
class NullAudio final : public Engine::IAudio {
public:
    bool Load(const std::string& name, std::span<const uint8_t> wav) override;
    void Play(const std::string& name) override;
    void Loop(const std::string& name) override;
    void StopLoop() override { m_Looping.clear(); }
    void SetVolume(float volume) override { m_Volume = volume; }

    // Names loaded, in order (a name again is listed again).
    const std::vector<std::string>& Loaded() const { return m_Loaded; }
    // Sounds played once, in order; unknown names are not listed.
    const std::vector<std::string>& Played() const { return m_Played; }
    void ClearPlayed() { m_Played.clear(); }
    // What loops; empty for nothing.
    const std::string& Looping() const { return m_Looping; }
    float Volume() const { return m_Volume; }

private:
    bool Known(const std::string& name) const;
    std::vector<std::string> m_Loaded;
    std::vector<std::string> m_Played;
    std::string m_Looping;
    float m_Volume = 1;
};

} // namespace Kestrola::Vexo::Backend
