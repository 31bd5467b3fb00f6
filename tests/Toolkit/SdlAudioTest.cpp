// The SDL audio: silent, and never failing, without a device; sound through SDL2_mixer with
// one (SDL's dummy driver stands in for a sound card).
#if VEXO_HAS_SDL
#include "Backend/Sdl/SdlAudio.h"
#include "Engine/Log.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

using namespace Kestrola::Vexo;

namespace {

class AudioDriverScope {
public:
    explicit AudioDriverScope(const char* driver) { setenv("SDL_AUDIODRIVER", driver, 1); }
    ~AudioDriverScope() { unsetenv("SDL_AUDIODRIVER"); }
};

// A tenth of a second of a quiet square wave: 16-bit PCM mono at 22050 Hz.
std::vector<uint8_t> Beep()
{
    constexpr uint32_t kRate = 22050, kFrames = kRate / 10, kData = kFrames * 2;
    std::vector<uint8_t> wav;
    auto put = [&](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            wav.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto tag = [&](const char* t) { wav.insert(wav.end(), t, t + 4); };
    tag("RIFF");
    put(36 + kData, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(kRate, 4);
    put(kRate * 2, 4);
    put(2, 2);
    put(16, 2);
    tag("data");
    put(kData, 4);
    for (uint32_t i = 0; i < kFrames; ++i)
        put(static_cast<uint16_t>((i / 25) % 2 ? 3000 : -3000), 2);
    return wav;
}

} // namespace

TEST(SdlAudio, WithoutADeviceItStaysSilentAndEveryCallIsHarmless)
{
    AudioDriverScope driver("no-such-driver");
    Engine::LogCapture log;
    Backend::SdlAudio audio;
    audio.SetVolume(0.4f);
    EXPECT_FALSE(audio.Load("beep", Beep()));
    EXPECT_FALSE(audio.IsOpen());
    audio.Play("beep");
    audio.Loop("beep");
    audio.StopLoop();
    EXPECT_FALSE(audio.Load("beep", Beep())); // tried once, not again
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "No audio device, the game plays silent: Audio target 'no-such-driver' not available"), 1u);
}

TEST(SdlAudio, WithADeviceItLoadsWavAndRefusesWhatIsNot)
{
    AudioDriverScope driver("dummy");
    Engine::LogCapture log;
    Backend::SdlAudio audio;
    ASSERT_TRUE(audio.Open());
    EXPECT_TRUE(audio.Load("beep", Beep()));
    EXPECT_TRUE(audio.Load("beep", Beep())); // replaced
    const std::vector<uint8_t> junk{'R', 'I', 'F', 'F', 1, 2, 3};
    EXPECT_FALSE(audio.Load("junk", junk));
    EXPECT_TRUE(log.ContainsPrefix(Engine::LogLevel::Warning, "Sound junk cannot be read: "));
    audio.SetVolume(0.5f);
    audio.Loop("beep");
    audio.Play("beep");
    audio.Play("junk"); // unknown: nothing
    audio.StopLoop();
}
#endif
