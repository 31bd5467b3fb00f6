#include "Data/Authoring/GameSounds.h"

#include "Data/Authoring/SoundSynth.h"
#include "Loader/AssetBundleDir.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Kestrola::Vexo::Data::Authoring {

using namespace Synth;
using Loader::AssetBundleDir;

namespace {

// Noise low-passed and brought to full scale: a roar, a rumble, a blast.
Buffer LowNoise(double seconds, uint64_t seed, double cutoffHz)
{
    Buffer noise = Noise(seconds, seed);
    LowPass(noise, cutoffHz, 2);
    Normalise(noise, 1);
    return noise;
}

// A short burst of high-passed noise under an envelope: a tap, a strike, a crack.
Buffer NoiseBurst(double seconds, uint64_t seed, double highPassHz, double tau, double attack)
{
    Buffer burst = Noise(seconds, seed);
    HighPass(burst, highPassHz);
    Envelope(burst, tau, attack);
    return burst;
}

// Twelve seconds of surf: a low roar and a hiss of foam, both swelling with two wave
// rhythms that fit the loop a whole number of times, so the loop point cannot be heard.
Buffer Sea()
{
    constexpr double kLoop = 12, kFade = 1.5;
    const Buffer roar = LowNoise(kLoop + kFade, 0x5ea, 380);
    Buffer foam = Noise(kLoop + kFade, 0xf0a);
    HighPass(foam, 1800);
    LowPass(foam, 5000);
    Normalise(foam, 1);
    const Buffer rumble = LowNoise(kLoop + kFade, 0xdee, 90);
    Buffer sea(roar.size());
    for (size_t i = 0; i < sea.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double wave = 0.5 + 0.5 * std::sin(2 * std::numbers::pi * t / 6 + 0.4);
        const double ripple = 0.5 + 0.5 * std::sin(2 * std::numbers::pi * t / 4 + 2.1);
        const double swell = 0.65 * wave * wave + 0.35 * ripple;
        sea[i] = static_cast<float>(roar[i] * (0.12 + 0.88 * swell) + foam[i] * 0.3 * swell * swell * swell +
                                    rumble[i] * 0.25);
    }
    CloseLoop(sea, kFade);
    Normalise(sea, 0.3f);
    return sea;
}

// A short wooden tick.
Buffer Click()
{
    Buffer click = Tone(0.06, 1700, 1150, 0.009, 0.0005);
    MixInto(click, Tone(0.06, 3500, 2900, 0.004, 0.0005), 0, 0.35f);
    MixInto(click, NoiseBurst(0.012, 0xc1c, 2500, 0.002, 0.0003), 0, 0.3f);
    FadeOut(click, 0.01);
    Normalise(click, 0.45f);
    return click;
}

// One stroke of a ship's bell: a few inharmonic partials, the higher ones dying faster,
// with a slightly detuned twin of the first for the shimmer.
Buffer BellStroke(double base)
{
    struct Partial {
        double ratio, gain, tau;
    };
    constexpr std::array<Partial, 7> kPartials{{{1.0, 1.0, 1.9},
                                                {1.002, 0.2, 1.7},
                                                {2.0, 0.5, 1.1},
                                                {2.76, 0.35, 0.8},
                                                {4.07, 0.22, 0.5},
                                                {5.4, 0.14, 0.32},
                                                {6.8, 0.08, 0.22}}};
    Buffer stroke;
    for (const auto& p : kPartials)
        MixInto(stroke, Tone(2.8, base * p.ratio, base * p.ratio, p.tau, 0.001), 0, static_cast<float>(p.gain));
    MixInto(stroke, NoiseBurst(0.02, 0xbe11, 3000, 0.003, 0.0005), 0, 0.4f);
    return stroke;
}

// Two strokes, as a watch bell rings them.
Buffer Bell()
{
    Buffer bell;
    MixInto(bell, BellStroke(640), 0);
    MixInto(bell, BellStroke(640), 0.42, 0.8f);
    FadeOut(bell, 0.3);
    Normalise(bell, 0.6f);
    return bell;
}

// A shot: a falling thump, a crack, the blast's noise and a rolling tail.
Buffer Cannon()
{
    Buffer shot = Tone(1.4, 105, 36, 0.3, 0.002);
    Buffer blast = LowNoise(1.4, 0xca7, 520);
    Envelope(blast, 0.22, 0.001);
    MixInto(shot, blast, 0, 0.9f);
    MixInto(shot, NoiseBurst(0.06, 0xc4ac, 1500, 0.012, 0.0003), 0, 0.5f);
    Buffer roll = LowNoise(1.4, 0x7011, 140);
    Envelope(roll, 0.55, 0.06);
    MixInto(shot, roll, 0, 0.5f);
    FadeOut(shot, 0.4);
    Normalise(shot, 0.85f);
    return shot;
}

double NoteHz(int midi)
{
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// A plucked note: harmonics falling off in loudness and length, released after `held` seconds.
Buffer Pluck(int midi, double held, int harmonics)
{
    const double f = NoteHz(midi);
    Buffer note;
    for (int k = 1; k <= harmonics; ++k)
        MixInto(note, Tone(held + 0.9, f * k, f * k, 1.3 / std::pow(k, 0.7), 0.004), 0,
                static_cast<float>(1.0 / std::pow(k, 1.4)));
    const size_t release = Frames(held);
    for (size_t i = release; i < note.size(); ++i)
        note[i] *= static_cast<float>(std::exp(-static_cast<double>(i - release) / (0.16 * kRate)));
    return note;
}

// The result's tune: a rising phrase in D major over its bass, ending on a strummed chord.
Buffer ResultTune()
{
    struct Note {
        double beat, beats;
        int midi;
        float gain;
    };
    constexpr double kBeat = 60.0 / 132;
    constexpr std::array<Note, 12> kMelody{{{0, 0.5, 69, 0.8f},
                                            {0.5, 0.5, 74, 0.85f},
                                            {1, 0.5, 78, 0.9f},
                                            {1.5, 0.5, 76, 0.8f},
                                            {2, 1, 74, 0.9f},
                                            {3, 0.5, 71, 0.8f},
                                            {3.5, 0.5, 73, 0.8f},
                                            {4, 0.5, 74, 0.85f},
                                            {4.5, 0.5, 76, 0.85f},
                                            {5, 0.5, 78, 0.9f},
                                            {5.5, 0.5, 79, 0.9f},
                                            {6, 2, 81, 1.0f}}};
    constexpr std::array<Note, 8> kBass{{{0, 2, 50, 0.6f},
                                         {2, 1, 47, 0.55f},
                                         {3, 1, 43, 0.55f},
                                         {4, 2, 45, 0.6f},
                                         {6, 2, 50, 0.65f},
                                         {6.04, 2, 66, 0.35f},
                                         {6.08, 2, 69, 0.35f},
                                         {6.12, 2, 74, 0.35f}}};
    Buffer tune;
    for (const auto& n : kMelody)
        MixInto(tune, Pluck(n.midi, n.beats * kBeat, 6), n.beat * kBeat, n.gain);
    for (const auto& n : kBass)
        MixInto(tune, Pluck(n.midi, n.beats * kBeat, 4), n.beat * kBeat, n.gain);
    FadeOut(tune, 0.2);
    Normalise(tune, 0.6f);
    return tune;
}

} // namespace

std::vector<GameSoundFile> SynthesiseGameSounds()
{
    return {{AssetBundleDir::SOUND_SEA, EncodeWav(Sea())},
            {AssetBundleDir::SOUND_CLICK, EncodeWav(Click())},
            {AssetBundleDir::SOUND_BELL, EncodeWav(Bell())},
            {AssetBundleDir::SOUND_CANNON, EncodeWav(Cannon())},
            {AssetBundleDir::SOUND_RESULT, EncodeWav(ResultTune())}};
}

} // namespace Kestrola::Vexo::Data::Authoring
