#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// The small synthesiser the build makes the game's sounds with: mono buffers of samples in
// -1 .. 1, partials, noise, simple filters and envelopes, and a 16-bit WAV writer. Every
// result depends only on the arguments (noise on its seed), so a build makes the same files.
namespace Kestrola::Vexo::Data::Authoring::Synth {

inline constexpr int kRate = 22050;

using Buffer = std::vector<float>;

size_t Frames(double seconds);

// A sine from f0 to f1 Hz (an exponential glide over the buffer) under an envelope: a linear
// rise over `attack` seconds, then an exponential fall with time constant `tau` seconds.
Buffer Tone(double seconds, double f0, double f1, double tau, double attack = 0.002);
// White noise from the seed.
Buffer Noise(double seconds, uint64_t seed);

// One-pole filters, `passes` times over (each pass steepens the slope).
void LowPass(Buffer& b, double cutoffHz, int passes = 1);
void HighPass(Buffer& b, double cutoffHz, int passes = 1);
// The envelope of Tone on a buffer.
void Envelope(Buffer& b, double tau, double attack = 0.002);
// A linear fade to silence over the last `seconds`, so a sound never ends in a step.
void FadeOut(Buffer& b, double seconds);
// Scales the buffer so its largest sample is `peak` (a silent buffer stays silent).
void Normalise(Buffer& b, float peak);
// Adds `part` × gain into `into` from `at` seconds on, growing `into` as needed.
void MixInto(Buffer& into, const Buffer& part, double at, float gain = 1);
// For a seamless loop: the last `seconds` are faded in over the first ones (equal power,
// for uncorrelated noise) and cut off, so the end runs on into the start.
void CloseLoop(Buffer& b, double seconds);

// 16-bit PCM mono WAV at kRate; samples beyond -1 .. 1 are clipped.
std::vector<uint8_t> EncodeWav(const Buffer& b);

} // namespace Kestrola::Vexo::Data::Authoring::Synth
