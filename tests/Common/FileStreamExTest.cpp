#include "Common/FileStreamEx.h"

#include <gtest/gtest.h>

#include <limits>

using Kestrola::Vexo::Common::FileStreamEx;
using Bytes = std::vector<uint8_t>;

namespace {
FileStreamEx Over(const Bytes& b)
{
    FileStreamEx fs;
    fs.Open(b);
    return fs;
}
} // namespace

TEST(FileStreamEx, ReadsLittleEndianPrimitives)
{
    Bytes one{1, 0, 0, 0}, ones{0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(Over(one).ReadInt(), 1);
    EXPECT_EQ(Over(ones).ReadInt(), -1);
    EXPECT_EQ(Over(ones).ReadUInt(), 4294967295u);
    EXPECT_EQ(Over(ones).ReadShort(), -1);
    EXPECT_TRUE(Over(Bytes{2}).ReadBool());
    EXPECT_FALSE(Over(Bytes{0}).ReadBool());
    EXPECT_EQ(Over(Bytes{0x00, 0x00, 0x80, 0x3F}).ReadFloat(), 1.0f);
    EXPECT_EQ(Over(Bytes{1, 2, 3, 4, 5, 6, 7, 0x80}).ReadInt64(), static_cast<int64_t>(0x8007060504030201ULL));
}

TEST(FileStreamEx, ReadsStrings)
{
    Bytes abc{3, 0, 'a', 'b', 'c', 0, 0};
    auto fs = Over(abc);
    EXPECT_EQ(fs.ReadString(), "abc");
    EXPECT_EQ(fs.ReadString(), "");
    EXPECT_EQ(fs.ReadString(), ""); // at the very end the length reads 0
    // A length that the bytes cannot hold gives none and consumes the rest.
    Bytes truncated{5, 0, 'a', 'b'};
    auto shortFs = Over(truncated);
    EXPECT_EQ(shortFs.ReadString(), std::nullopt);
    EXPECT_EQ(shortFs.GetRemaining(), 0u);
    // A negative length is outside the format: none, and nothing more is read.
    Bytes negative{0xFF, 0xFF, 'a'};
    auto neg = Over(negative);
    EXPECT_EQ(neg.ReadString(), std::nullopt);
    EXPECT_EQ(neg.GetRemaining(), 1u);
    // Invalid UTF-8 decodes with replacement characters, never past the bytes.
    EXPECT_EQ(Over(Bytes{2, 0, 'a', 0xC3}).ReadString(), "a\xEF\xBF\xBD");
}

TEST(FileStreamEx, ShortReadsGiveZeroAndConsumeTheRest)
{
    Bytes two{1, 2};
    auto fs = Over(two);
    EXPECT_EQ(fs.ReadInt(), 0);
    EXPECT_EQ(fs.GetRemaining(), 0u);
    EXPECT_EQ(fs.ReadByte(), 0);
    EXPECT_FALSE(fs.ReadBool());
    EXPECT_EQ(Over(Bytes{1, 2}).ReadBytes(3), std::nullopt);
    EXPECT_EQ(Over(Bytes{1, 2}).ReadBytes(-1), std::nullopt);
    FileStreamEx closed;
    EXPECT_EQ(closed.ReadInt(), 0);
    EXPECT_EQ(closed.ReadString(), std::nullopt);
    EXPECT_FALSE(closed.Open(Bytes{}));
    EXPECT_EQ(closed.GetLength(), 0);
}

TEST(FileStreamEx, CanHoldBoundsCountsByRemainingBytes)
{
    Bytes b(10);
    auto fs = Over(b);
    EXPECT_TRUE(fs.CanHold(2, 5));
    EXPECT_FALSE(fs.CanHold(3, 4));
    EXPECT_FALSE(fs.CanHold(-1, 1));
    EXPECT_TRUE(fs.CanHold(0, 100));
    EXPECT_FALSE(fs.CanHold(std::numeric_limits<int32_t>::max(), 0));
}

TEST(FileStreamEx, WriterProducesTheReaderBytes)
{
    FileStreamEx w;
    w.Open();
    w.WriteByte(7);
    w.WriteBool(true);
    w.WriteShort(-2);
    w.WriteUShort(65535);
    w.WriteInt(-1);
    w.WriteUInt(1);
    w.WriteInt64(-3);
    w.WriteFloat(2.5f);
    w.WriteString("");
    w.WriteString("中国人"); // 3 characters, 9 bytes
    auto s = w.GetStream();
    Bytes bytes(s.begin(), s.end());
    ASSERT_EQ(bytes.size(), 1u + 1 + 2 + 2 + 4 + 4 + 8 + 4 + 2 + 2 + 9);
    EXPECT_EQ(bytes[bytes.size() - 11], 9);
    EXPECT_EQ(bytes[bytes.size() - 10], 0);

    auto r = Over(bytes);
    EXPECT_EQ(r.ReadByte(), 7);
    EXPECT_TRUE(r.ReadBool());
    EXPECT_EQ(r.ReadShort(), -2);
    EXPECT_EQ(r.ReadUShort(), 65535);
    EXPECT_EQ(r.ReadInt(), -1);
    EXPECT_EQ(r.ReadUInt(), 1u);
    EXPECT_EQ(r.ReadInt64(), -3);
    EXPECT_EQ(r.ReadFloat(), 2.5f);
    EXPECT_EQ(r.ReadString(), "");
    EXPECT_EQ(r.ReadString(), "中国人");
    EXPECT_EQ(r.GetRemaining(), 0u);
}

TEST(FileStreamEx, TooLongTextIsWrittenEmptyToKeepTheStreamInStep)
{
    FileStreamEx w;
    w.Open();
    w.WriteString(std::string(FileStreamEx::kMaxStringBytes + 1, 'x'));
    w.WriteInt(5);
    auto s = w.GetStream();
    Bytes bytes(s.begin(), s.end());
    auto r = Over(bytes);
    EXPECT_EQ(r.ReadString(), "");
    EXPECT_EQ(r.ReadInt(), 5);
}

// Valid text is copied whole; from the first invalid byte on, each bad byte becomes one
// replacement character, whether it follows a long ASCII run or a Chinese character.
TEST(FileStreamEx, DecodesValidTextWholeAndReplacesEachBadByte)
{
    const std::string r = "\xEF\xBF\xBD";
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"plain ascii text longer than a word", "plain ascii text longer than a word"},
        {"渠道：好游快爆", "渠道：好游快爆"},
        {"0123456789abcdef\xFF", "0123456789abcdef" + r},
        {"01234567\xC3(89", "01234567" + r + "(89"},
        {"金币\xE4\xB8", "金币" + r + r},
        {"\xED\xA0\x80x", r + r + r + "x"},       // a surrogate
        {"\xC0\xAF" "abcdefghij", r + r + "abcdefghij"}, // an overlong form
        // Runs of three-byte characters are checked two at a time: each lead and each
        // continuation byte of the pair counts, and so do the narrow leads E0 and ED.
        {"金帆城西风海岸", "金帆城西风海岸"},
        {"\xE0\xA4\x85\xED\x9F\xBF\xEF\xBF\xBF" "ab", "\xE0\xA4\x85\xED\x9F\xBF\xEF\xBF\xBF" "ab"},
        {"金\xE0\x80\x80" "abcd", "金" + r + r + r + "abcd"}, // an overlong three-byte form
        {"\xED\xA0\x80金abcd", r + r + r + "金abcd"},
        {"金\xE5\xB8(abcdef", "金" + r + r + "(abcdef"},
        {"金\xE5(\x86" "abcdef", "金" + r + "(" + r + "abcdef"},
        {"\xF0\x9F\x98\x80金币abcdef", "\xF0\x9F\x98\x80金币abcdef"}, // four bytes, then three
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(Kestrola::Vexo::Common::DecodeUtf8({reinterpret_cast<const uint8_t*>(in.data()), in.size()}), out) << in;
}
