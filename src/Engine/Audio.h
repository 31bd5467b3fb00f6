#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace Kestrola::Vexo::Engine {

// Sound as the game asks for it: sounds loaded from WAV bytes under names, played once on a
// free channel or looped on the one loop channel, all under one volume. An implementation
// that cannot make sound (no device, headless) stays silent and never fails its caller.
class IAudio {
public:
    virtual ~IAudio() = default;
    // False (logged) when the bytes are no sound it can play. Loading a name again replaces it.
    virtual bool Load(const std::string& name, std::span<const uint8_t> wav) = 0;
    // Once, on a free channel; nothing when the name is unknown or every channel is busy.
    virtual void Play(const std::string& name) = 0;
    // Over and over on the loop channel, in place of what looped there.
    virtual void Loop(const std::string& name) = 0;
    virtual void StopLoop() = 0;
    // From 0 (silent) to 1 (full), for every channel.
    virtual void SetVolume(float volume) = 0;
};

} // namespace Kestrola::Vexo::Engine
