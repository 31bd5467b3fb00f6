/*
 * Folds values byte by byte into one running 64-bit hash, so the order of the Add calls matters as
 * much as the values.
 */
#include "AutoPlay/StateHash.h"

#include <fmt/format.h>

namespace Kestrola::Vexo::AutoPlay {

namespace {
constexpr uint64_t kPrime = 0x100000001b3ULL;
} // namespace

void StateHash::AddBytes(uint64_t value, int count)
{
    for (int i = 0; i < count; ++i) {
        m_Hash ^= (value >> (8 * i)) & 0xffU;
        m_Hash *= kPrime;
    }
}

void StateHash::Add(std::string_view text)
{
    // The length goes in first, so "ab" then "c" feeds other bytes than "a" then "bc".
    Add(text.size());
    for (unsigned char c : text) {
        m_Hash ^= c;
        m_Hash *= kPrime;
    }
}

std::string StateHash::ToText(uint64_t hash) { return fmt::format("{:016x}", hash); }

} // namespace Kestrola::Vexo::AutoPlay
