/*
 * Checks the synthesised game sounds as finished WAV data, then the synthesiser's building blocks
 * on their own. Samples verifies the 44-byte header and returns the 16-bit samples, from which the
 * first test judges length, loudness and how each sound begins and ends. Two runs must also give
 * identical bytes.
 */
#include "Data/Authoring/GameSounds.h"
#include "Data/Authoring/SoundSynth.h"
#include "Loader/AssetBundleDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

using namespace Kestrola::Vexo;
using Data::Authoring::GameSoundFile;
using Loader::AssetBundleDir;
namespace Synth = Data::Authoring::Synth;

namespace {

// Reads an unsigned number with its low byte first: the bytes 2C 01 give 0x012C, or 300. at()
// throws if the read passes the end.
uint32_t Le(const std::vector<uint8_t>& b, size_t at, int bytes)
{
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v |= static_cast<uint32_t>(b.at(at + i)) << (8 * i);
    return v;
}

// The samples of a 16-bit mono WAV at the synthesiser's rate; fails the test otherwise.
std::vector<int16_t> Samples(const GameSoundFile& sound)
{
    const auto& w = sound.wav;
    EXPECT_GE(w.size(), 44u) << sound.name;
    // EXPECT_GE records the failure but does not stop the function, so this return keeps the
    // header reads below inside the data. The caller then stops at the empty result.
    if (w.size() < 44)
        return {};
    EXPECT_EQ(std::string(w.begin(), w.begin() + 4), "RIFF") << sound.name;
    // The RIFF size leaves out its own tag and size field, 8 bytes together.
    EXPECT_EQ(Le(w, 4, 4), w.size() - 8) << sound.name;
    EXPECT_EQ(std::string(w.begin() + 8, w.begin() + 16), "WAVEfmt ") << sound.name;
    EXPECT_EQ(Le(w, 20, 2), 1u) << sound.name;  // PCM
    EXPECT_EQ(Le(w, 22, 2), 1u) << sound.name;  // mono
    EXPECT_EQ(Le(w, 24, 4), static_cast<uint32_t>(Synth::kRate)) << sound.name;
    EXPECT_EQ(Le(w, 34, 2), 16u) << sound.name;
    EXPECT_EQ(std::string(w.begin() + 36, w.begin() + 40), "data") << sound.name;
    // The samples must start right after the 44-byte header and fill the rest, with no further
    // chunk behind them.
    EXPECT_EQ(Le(w, 40, 4), w.size() - 44) << sound.name;
    std::vector<int16_t> samples((w.size() - 44) / 2);
    std::memcpy(samples.data(), w.data() + 44, samples.size() * 2);
    return samples;
}

int Peak(const std::vector<int16_t>& s)
{
    int peak = 0;
    // Working in int matters for -32768, whose absolute value does not fit in an int16_t.
    for (int16_t v : s)
        peak = std::max(peak, std::abs(static_cast<int>(v)));
    return peak;
}

} // namespace

TEST(GameSounds, EverySoundIsAWholeWavOfItsKind)
{
    // The bounds are loose ranges in seconds, so a sound can be retuned without touching the test
    // as long as it stays inside them.
    struct Expect {
        double minSeconds, maxSeconds;
        bool loops;
    };
    const std::map<std::string, Expect> expected{{AssetBundleDir::SOUND_SEA, {8, 20, true}},
                                                 {AssetBundleDir::SOUND_CLICK, {0.02, 0.2, false}},
                                                 {AssetBundleDir::SOUND_BELL, {1, 5, false}},
                                                 {AssetBundleDir::SOUND_CANNON, {0.5, 3, false}},
                                                 {AssetBundleDir::SOUND_RESULT, {2, 8, false}}};
    const auto sounds = Data::Authoring::SynthesiseGameSounds();
    ASSERT_EQ(sounds.size(), expected.size());
    for (const auto& sound : sounds) {
        ASSERT_TRUE(expected.contains(sound.name)) << sound.name;
        const Expect& e = expected.at(sound.name);
        const auto s = Samples(sound);
        ASSERT_FALSE(s.empty()) << sound.name;
        const double seconds = static_cast<double>(s.size()) / Synth::kRate;
        EXPECT_GE(seconds, e.minSeconds) << sound.name;
        EXPECT_LE(seconds, e.maxSeconds) << sound.name;
        // Heard, and never clipped.
        EXPECT_GT(Peak(s), 3000) << sound.name;
        // Full scale is 32767, so this leaves about 4% of headroom.
        EXPECT_LT(Peak(s), 31500) << sound.name;
        if (e.loops) {
            // The step from the end back to the start is no larger than steps inside the loop.
            int largest = 0;
            for (size_t i = 1; i < s.size(); ++i)
                largest = std::max(largest, std::abs(s[i] - s[i - 1]));
            EXPECT_LE(std::abs(s.front() - s.back()), largest) << sound.name;
        } else {
            // A sound played once has to start and end close to silence, since a jump there would
            // be heard as a click.
            EXPECT_LE(std::abs(s.front()), 50) << sound.name;
            EXPECT_LE(std::abs(s.back()), 50) << sound.name;
        }
    }
}

TEST(GameSounds, TheSameBytesOnEveryRun)
{
    const auto first = Data::Authoring::SynthesiseGameSounds();
    const auto second = Data::Authoring::SynthesiseGameSounds();
    ASSERT_EQ(first.size(), second.size());
    // Comparing inside EXPECT_TRUE keeps a failure message down to the sound's name instead of a
    // dump of all its bytes.
    for (size_t i = 0; i < first.size(); ++i)
        EXPECT_TRUE(first[i].wav == second[i].wav) << first[i].name;
}

TEST(SoundSynth, ToneFiltersAndEnvelopesDoWhatTheySay)
{
    // 440 Hz for a second crosses zero about 880 times.
    Synth::Buffer tone = Synth::Tone(1, 440, 440, 1000, 0);
    int crossings = 0;
    // Counts changes of sign between neighbouring samples. Each cycle has two, hence 880 for 440
    // Hz, and the tolerance allows for the two ends.
    for (size_t i = 1; i < tone.size(); ++i)
        crossings += (tone[i - 1] < 0) != (tone[i] < 0);
    EXPECT_NEAR(crossings, 880, 2);

    // A low-pass keeps a low tone and takes most of a high one.
    Synth::Buffer low = Synth::Tone(0.5, 100, 100, 1000, 0), high = Synth::Tone(0.5, 6000, 6000, 1000, 0);
    Synth::LowPass(low, 500, 2);
    Synth::LowPass(high, 500, 2);
    auto peakOf = [](const Synth::Buffer& b) {
        // Only the second half is measured, so the filter's settling at the start does not count.
        float p = 0;
        for (size_t i = b.size() / 2; i < b.size(); ++i)
            p = std::max(p, std::abs(b[i]));
        return p;
    };
    EXPECT_GT(peakOf(low), 0.9f);
    EXPECT_LT(peakOf(high), 0.02f);

    // A decay of time constant 0.1 s leaves e^-1 of a constant after 0.1 s.
    Synth::Buffer flat(Synth::Frames(0.5), 1.0f);
    Synth::Envelope(flat, 0.1, 0);
    EXPECT_NEAR(flat[Synth::Frames(0.1)], 0.3679f, 0.001f);

    Synth::Buffer loop(Synth::Frames(2), 0.5f);
    Synth::CloseLoop(loop, 0.5);
    // Closing the loop uses up the half second it is given: 2 s become 1.5 s.
    EXPECT_EQ(loop.size(), Synth::Frames(1.5));
    Synth::FadeOut(loop, 0.1);
    EXPECT_EQ(loop.back(), 0.0f);
    // The sample 0.1 s before the last one still has its full value, so the fade touches nothing
    // earlier than its own length.
    EXPECT_FLOAT_EQ(loop[loop.size() - 1 - Synth::Frames(0.1)], 0.5f);
}
