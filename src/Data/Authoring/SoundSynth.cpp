/*
 * Generates, filters, shapes and mixes buffers of float samples, then encodes them as WAV bytes.
 * Tone and Noise create buffers, the other steps change one in place, and MixInto adds parts
 * together. Sums may pass full scale along the way, so Normalise belongs after the mixing and
 * before EncodeWav, which clips.
 */
#include "Data/Authoring/SoundSynth.h"

#include "Engine/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Kestrola::Vexo::Data::Authoring::Synth {

namespace {

double Coefficient(double cutoffHz)
{
    // The share of the distance to the input that the filter covers per sample. It lies between 0
    // and 1 for a positive cutoff: 380 Hz gives about 0.10, 5000 Hz about 0.76.
    return 1 - std::exp(-2 * std::numbers::pi * cutoffHz / kRate);
}

void PutLe(std::vector<uint8_t>& out, uint32_t value, int bytes)
{
    // Lowest byte first on any host: 22050 in four bytes is 22 56 00 00 in hex.
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void PutTag(std::vector<uint8_t>& out, const char (&tag)[5])
{
    out.insert(out.end(), tag, tag + 4);
}

} // namespace

size_t Frames(double seconds)
{
    // Negative times become 0 before the cast, as a negative double has no valid size_t value.
    return static_cast<size_t>(std::max(0.0, std::round(seconds * kRate)));
}

Buffer Tone(double seconds, double f0, double f1, double tau, double attack)
{
    Buffer b(Frames(seconds));
    // Both frequencies must be positive for the logarithm. From 105 to 36 Hz the pitch halfway is
    // about 61 Hz, their geometric mean.
    const double glide = b.empty() ? 0 : std::log(f1 / f0) / static_cast<double>(b.size());
    double phase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        b[i] = static_cast<float>(std::sin(phase));
        // The phase is summed step by step, so a changing frequency bends the wave without a jump.
        phase += 2 * std::numbers::pi * f0 * std::exp(glide * static_cast<double>(i)) / kRate;
    }
    Envelope(b, tau, attack);
    return b;
}

Buffer Noise(double seconds, uint64_t seed)
{
    Engine::Random random(seed);
    Buffer b(Frames(seconds));
    for (float& s : b)
        s = random.Range(-1.0f, 1.0f);
    return b;
}

void LowPass(Buffer& b, double cutoffHz, int passes)
{
    const double a = Coefficient(cutoffHz);
    for (int p = 0; p < passes; ++p) {
        double y = 0;
        for (float& s : b)
            s = static_cast<float>(y += a * (s - y));
    }
}

void HighPass(Buffer& b, double cutoffHz, int passes)
{
    const double a = Coefficient(cutoffHz);
    for (int p = 0; p < passes; ++p) {
        double low = 0;
        for (float& s : b) {
            // Tracks the low part first, then subtracts it, leaving what lies above the cutoff.
            low += a * (s - low);
            s = static_cast<float>(s - low);
        }
    }
}

void Envelope(Buffer& b, double tau, double attack)
{
    const double rise = attack * kRate;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i);
        // The fall already runs during the rise, so the gain peaks slightly below 1. An attack of
        // 0 skips the division by rise; tau must not be 0.
        const double gain = (t < rise ? t / rise : 1.0) * std::exp(-t / (tau * kRate));
        b[i] = static_cast<float>(b[i] * gain);
    }
}

void FadeOut(Buffer& b, double seconds)
{
    const size_t fade = std::min(Frames(seconds), b.size());
    // Counts back from the end: the last sample is multiplied by 0.
    for (size_t i = 0; i < fade; ++i)
        b[b.size() - 1 - i] *= static_cast<float>(static_cast<double>(i) / static_cast<double>(fade));
}

void Normalise(Buffer& b, float peak)
{
    float most = 0;
    for (float s : b)
        most = std::max(most, std::abs(s));
    if (most == 0)
        return;
    for (float& s : b)
        s *= peak / most;
}

void MixInto(Buffer& into, const Buffer& part, double at, float gain)
{
    const size_t start = Frames(at);
    if (into.size() < start + part.size())
        into.resize(start + part.size());
    for (size_t i = 0; i < part.size(); ++i)
        into[start + i] += part[i] * gain;
}

void CloseLoop(Buffer& b, double seconds)
{
    // At most half the buffer, so the tail being mixed in never overlaps the start it is mixed
    // into.
    const size_t fade = std::min(Frames(seconds), b.size() / 2);
    const size_t length = b.size() - fade;
    for (size_t i = 0; i < fade; ++i) {
        const double in = static_cast<double>(i) / static_cast<double>(fade);
        // The first sample becomes b[length], which originally followed the new last sample, so
        // the wrap is continuous. With 13.5 seconds and a fade of 1.5, 297675 samples become
        // 264600, or 12 seconds.
        b[i] = static_cast<float>(b[i] * std::sqrt(in) + b[length + i] * std::sqrt(1 - in));
    }
    b.resize(length);
}

std::vector<uint8_t> EncodeWav(const Buffer& b)
{
    const auto dataBytes = static_cast<uint32_t>(b.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // Counts the bytes after this field: the 44-byte header less its first 8, plus the samples.
    PutLe(out, 36 + dataBytes, 4);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutLe(out, 16, 4);
    PutLe(out, 1, 2); // PCM
    PutLe(out, 1, 2); // mono
    PutLe(out, kRate, 4);
    PutLe(out, kRate * 2, 4);
    PutLe(out, 2, 2);
    PutLe(out, 16, 2);
    PutTag(out, "data");
    PutLe(out, dataBytes, 4);
    for (float s : b) {
        // Clamping first keeps the result within int16_t: 1 gives 32767 and -1 gives -32767.
        const auto sample = static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        PutLe(out, static_cast<uint16_t>(sample), 2);
    }
    return out;
}

} // namespace Kestrola::Vexo::Data::Authoring::Synth
