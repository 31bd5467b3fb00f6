/*
 * Runs 64-bit FNV-1a over the exact bits of each sampled metric, low byte first.
 */
#include "Replay/FontFingerprint.h"

#include "Toolkit/Backend.h"

#include <bit>

namespace Kestrola::Vexo::Replay {

uint64_t FontFingerprint(const Toolkit::IFontMetrics& fonts)
{
    uint64_t hash = 0xcbf29ce484222325ULL;
    auto add = [&](float v) {
        const uint32_t bits = std::bit_cast<uint32_t>(v);
        for (int i = 0; i < 4; ++i) {
            hash ^= (bits >> (8 * i)) & 0xffu;
            hash *= 0x100000001b3ULL;
        }
    };
    // The sizes, the characters and their order all shape the hash; change them and fingerprints
    // in stored logs no longer match.
    for (float size : {24.0f, 32.0f, 38.0f, 52.0f}) {
        add(fonts.LineHeight(size));
        for (char32_t c : {U'0', U'A', U'W', U'i', U' ', U'航', U'海', U'，', U'１'})
            add(fonts.Advance(c, size));
    }
    return hash;
}

} // namespace Kestrola::Vexo::Replay
