/*
 * Checks the conversions between numbers, text, bytes and bits. Multi-byte numbers put the high
 * byte first, and inputs that are too short give 0 rather than an error.
 */
#include "Common/TypeConvert.h"

#include "Engine/Log.h"

#include <gtest/gtest.h>

using Kestrola::Vexo::Common::TypeConvert;
using Bytes = std::vector<uint8_t>;

TEST(TypeConvert, ShortsAndIntsAreBigEndian)
{
    EXPECT_EQ(TypeConvert::ShortToBytes(0x1234), (std::array<uint8_t, 2>{0x12, 0x34}));
    EXPECT_EQ(TypeConvert::ShortToBytes(-2), (std::array<uint8_t, 2>{0xFF, 0xFE}));
    EXPECT_EQ(TypeConvert::IntToBytes(0x01020304), (std::array<uint8_t, 4>{1, 2, 3, 4}));
    EXPECT_EQ(TypeConvert::BytesToShort(Bytes{0xFF, 0xFE}), -2);
    // Bytes after the first two are ignored.
    EXPECT_EQ(TypeConvert::BytesToShort(Bytes{0x12, 0x34, 0x56}), 0x1234);
    EXPECT_EQ(TypeConvert::BytesToInt(Bytes{0xFF, 0xFF, 0xFF, 0xFF}), -1);
    EXPECT_EQ(TypeConvert::BytesToInt(Bytes{1, 2, 3, 4, 5}), 0x01020304);
    auto round = TypeConvert::IntToBytes(-123456789);
    EXPECT_EQ(TypeConvert::BytesToInt(round), -123456789);
}

TEST(TypeConvert, TooShortInputsGiveZero)
{
    EXPECT_EQ(TypeConvert::BytesToShort(Bytes{}), 0);
    EXPECT_EQ(TypeConvert::BytesToShort(Bytes{0x7F}), 0);
    EXPECT_EQ(TypeConvert::BytesToInt(Bytes{1, 2, 3}), 0);
    EXPECT_EQ(TypeConvert::Binary2Byte(Bytes{1, 1, 1}), 0);
}

TEST(TypeConvert, StringToBytesCountsUtf8Bytes)
{
    // The text follows a two-byte length, which counts UTF-8 bytes and not characters: two Chinese
    // characters give 6.
    EXPECT_EQ(TypeConvert::StringToBytes(""), (Bytes{0, 0}));
    EXPECT_EQ(TypeConvert::StringToBytes("ab"), (Bytes{0, 2, 'a', 'b'}));
    EXPECT_EQ(TypeConvert::StringToBytes("中文").size(), 2u + 6u);
    EXPECT_EQ(TypeConvert::StringToBytes("中文")[1], 6);
    EXPECT_EQ(TypeConvert::StringToBytes(std::string(300, 'x'))[0], 1); // 300 = 0x012C
    Kestrola::Vexo::Engine::LogCapture log;
    // 65536 is one more than two bytes can express. The result is the same as for an empty string,
    // so only the log line tells them apart.
    EXPECT_EQ(TypeConvert::StringToBytes(std::string(65536, 'x')), (Bytes{0, 0}));
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(TypeConvert, String2BytesSplitsByLeadByte)
{
    auto chars = TypeConvert::String2Bytes("a中é\xF0\x9F\x98\x80");
    ASSERT_EQ(chars.size(), 4u);
    EXPECT_EQ(chars[0], (Bytes{'a'}));
    EXPECT_EQ(chars[1].size(), 3u);
    EXPECT_EQ(chars[2].size(), 2u);
    EXPECT_EQ(chars[3].size(), 4u);
    EXPECT_TRUE(TypeConvert::String2Bytes("").empty());
    // A continuation byte stands alone; a lead byte cut short keeps what is there.
    EXPECT_EQ(TypeConvert::String2Bytes("\x80"), (std::vector<Bytes>{{0x80}}));
    EXPECT_EQ(TypeConvert::String2Bytes("x\xE4\xB8"), (std::vector<Bytes>{{'x'}, {0xE4, 0xB8}}));
    // The lead byte FC announces six bytes, but only two are there.
    EXPECT_EQ(TypeConvert::String2Bytes("\xFC\x80"), (std::vector<Bytes>{{0xFC, 0x80}}));
    // F8 takes its four continuation bytes with it, and z forms the second piece.
    EXPECT_EQ(TypeConvert::String2Bytes("\xF8\x80\x80\x80\x80z").size(), 2u);
}

TEST(TypeConvert, ReverseAndBits)
{
    Bytes b{1, 2, 3};
    auto reversed = TypeConvert::ReverseBytes(b);
    EXPECT_EQ(b, (Bytes{3, 2, 1}));
    // The returned data is the caller's own buffer, so b must outlive it and changes along with
    // it.
    EXPECT_EQ(reversed.data(), b.data()); // in place
    // The highest bit comes first: 0xA5 is 1010 0101.
    EXPECT_EQ(TypeConvert::Byte2Binary(0xA5), (std::array<uint8_t, 8>{1, 0, 1, 0, 0, 1, 0, 1}));
    EXPECT_EQ(TypeConvert::Binary2Byte(Bytes{1, 0, 1, 0, 0, 1, 0, 1}), 0xA5);
    for (int v = 0; v < 256; ++v)
        EXPECT_EQ(TypeConvert::Binary2Byte(TypeConvert::Byte2Binary(static_cast<uint8_t>(v))), v);
}
