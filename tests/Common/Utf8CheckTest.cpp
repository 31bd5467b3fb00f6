// The fast UTF-8 check and the mending decoder against a plain byte-by-byte reading of the
// table of well-formed sequences, with every byte value at every position of texts that
// fill the check's eight-byte steps in every way (ASCII, Chinese, mixed, emoji).
#include "Common/FileStreamEx.h"

#include <gtest/gtest.h>

#include <string>

using namespace Kestrola::Vexo;

namespace {

// The length of the well-formed sequence at s[i], or 0.
size_t WellFormed(const std::string& s, size_t i)
{
    auto at = [&](size_t k) { return i + k < s.size() ? static_cast<uint8_t>(s[i + k]) : -1; };
    auto in = [](int c, int lo, int hi) { return c >= lo && c <= hi; };
    auto tail = [&](size_t from, size_t to) {
        for (size_t k = from; k < to; ++k)
            if (!in(at(k), 0x80, 0xBF))
                return false;
        return true;
    };
    const int c = at(0);
    if (in(c, 0x00, 0x7F))
        return 1;
    if (in(c, 0xC2, 0xDF))
        return tail(1, 2) ? 2 : 0;
    if (c == 0xE0)
        return in(at(1), 0xA0, 0xBF) && tail(2, 3) ? 3 : 0;
    if (in(c, 0xE1, 0xEC) || in(c, 0xEE, 0xEF))
        return tail(1, 3) ? 3 : 0;
    if (c == 0xED)
        return in(at(1), 0x80, 0x9F) && tail(2, 3) ? 3 : 0;
    if (c == 0xF0)
        return in(at(1), 0x90, 0xBF) && tail(2, 4) ? 4 : 0;
    if (in(c, 0xF1, 0xF3))
        return tail(1, 4) ? 4 : 0;
    if (c == 0xF4)
        return in(at(1), 0x80, 0x8F) && tail(2, 4) ? 4 : 0;
    return 0;
}

struct Expected {
    size_t validPrefix;
    std::string decoded; // each byte that starts no well-formed sequence becomes U+FFFD
};

Expected Reference(const std::string& s)
{
    Expected e{s.size(), {}};
    for (size_t i = 0; i < s.size();) {
        if (size_t len = WellFormed(s, i)) {
            e.decoded.append(s, i, len);
            i += len;
        } else {
            e.validPrefix = std::min(e.validPrefix, i);
            e.decoded += "\xEF\xBF\xBD";
            ++i;
        }
    }
    return e;
}

void ExpectAsReference(const std::string& s)
{
    const std::span<const uint8_t> bytes{reinterpret_cast<const uint8_t*>(s.data()), s.size()};
    const Expected e = Reference(s);
    ASSERT_EQ(Common::ValidUtf8Prefix(bytes), e.validPrefix) << testing::PrintToString(s);
    ASSERT_EQ(Common::DecodeUtf8(bytes), e.decoded) << testing::PrintToString(s);
}

const std::string kTexts[] = {
    "abcdefghijklmnopqrstuvwxyz0123",
    "金帆城西风海岸渠道好游快爆",
    "ab金c帆城de西fghij风海k岸",
    "金币x100 渠道：好游 ok",
    "\xF0\x9F\x98\x80金\xC3\xA9帆\xE0\xA4\x85\xED\x9F\xBF\xEF\xBF\xBF城abc",
};

} // namespace

TEST(Utf8CheckTest, ValidTextsAndEveryCutOfThem)
{
    for (const std::string& text : kTexts)
        for (size_t from = 0; from <= text.size(); ++from)
            for (size_t to = from; to <= text.size(); ++to)
                ExpectAsReference(text.substr(from, to - from));
}

TEST(Utf8CheckTest, EveryByteValueAtEveryPosition)
{
    for (const std::string& text : kTexts)
        for (size_t at = 0; at < text.size(); ++at)
            for (int b = 0; b < 256; ++b) {
                std::string s = text;
                s[at] = static_cast<char>(b);
                ExpectAsReference(s);
            }
}

// The leads whose second byte is narrower than a continuation's, followed by every second
// byte, at every position.
TEST(Utf8CheckTest, NarrowLeadsWithEverySecondByteAtEveryPosition)
{
    for (const std::string& text : kTexts)
        for (size_t at = 0; at + 1 < text.size(); ++at)
            for (int lead : {0xC2, 0xE0, 0xE4, 0xED, 0xEF, 0xF0, 0xF4})
                for (int b = 0; b < 256; ++b) {
                    std::string s = text;
                    s[at] = static_cast<char>(lead);
                    s[at + 1] = static_cast<char>(b);
                    ExpectAsReference(s);
                }
}
