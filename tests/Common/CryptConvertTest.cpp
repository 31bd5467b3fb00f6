#include "Common/CryptConvert.h"

#include <gtest/gtest.h>

using Kestrola::Vexo::Common::CryptConvert;

TEST(CryptConvert, RoundTripsEmptyAsciiAndChineseText)
{
    for (std::string text : {std::string(""), std::string("[Language]"), std::string("LanguageType=1"), std::string("渠道：好游"), std::string(100, 'x')}) {
        std::string cipher = CryptConvert::Encrypt(text);
        ASSERT_FALSE(cipher.empty());
        EXPECT_EQ(cipher.size() % 4, 0u);
        EXPECT_EQ(cipher.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
                  std::string::npos);
        EXPECT_EQ(CryptConvert::Decrypt(cipher), text);
    }
}

TEST(CryptConvert, OneBlockPerEightBytesWithPkcs7Padding)
{
    // 0 and 7 bytes fit one block; 8 bytes need a whole padding block more.
    EXPECT_EQ(CryptConvert::Encrypt("").size(), 12u);
    EXPECT_EQ(CryptConvert::Encrypt("1234567").size(), 12u);
    EXPECT_EQ(CryptConvert::Encrypt("12345678").size(), 24u);
    EXPECT_NE(CryptConvert::Encrypt("a"), CryptConvert::Encrypt("b"));
}

TEST(CryptConvert, DecryptToleratesWhitespaceInsideBase64)
{
    std::string cipher = CryptConvert::Encrypt("ChannelId=2");
    EXPECT_EQ(CryptConvert::Decrypt(" " + cipher.substr(0, 5) + "\r\n" + cipher.substr(5) + "\t"), "ChannelId=2");
}

TEST(CryptConvert, DecryptReportsTextThatIsNotCipher)
{
    std::string eightBytes = CryptConvert::Encrypt("12345678"); // two blocks, 24 characters
    const std::string cases[] = {
        "",                          // no block at all
        "   ",                       // only whitespace
        "[Language]",                // a plain line of a settings file
        "abc",                       // length not a multiple of 4
        "QUJD",                      // valid Base64 of 3 bytes: not a whole block
        "QUJDREVGR0g==",             // padding past a full group
        "====",                      // padding only
        "AAAA=AAA",                  // padding inside
        eightBytes.substr(0, 12),    // first block alone: its padding does not check out
    };
    for (const std::string& bad : cases)
        EXPECT_EQ(CryptConvert::Decrypt(bad), std::nullopt) << bad;
}
