#include "Common/CryptConvert.h"
#include "Support/ProcessRun.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

using Kestrola::Vexo::Common::CryptConvert;

namespace {

// The line enciphered by the openssl command: two-key TripleDES ECB (des-ede), PKCS7,
// Base64 on one line. Empty when openssl cannot be run.
std::string OpensslCipher(const std::string& line, const std::string& key)
{
    std::string hexKey;
    for (unsigned char c : key) {
        char two[3];
        std::snprintf(two, sizeof two, "%02x", c);
        hexKey += two;
    }
    const std::string command = "printf '%s' '" + line + "' | openssl enc -des-ede -K " + hexKey +
                                " -nosalt -base64 -A";
    const auto run = Kestrola::Vexo::Testing::RunProcess(command, Kestrola::Vexo::Testing::ErrorOutput::Dropped);
    return run.exitCode == 0 ? run.output : std::string();
}

} // namespace

// Settings files written by one build are read by every later one: the cipher of a known
// line is fixed, and it is the standard one (the openssl command gives the same text).
TEST(CryptConvertPinnedTest, AKnownLineHasItsKnownCipher)
{
    const std::string line = "LanguageType=1";
    const std::string cipher = CryptConvert::Encrypt(line);
    const std::string standard = OpensslCipher(line, VEXO_CRYPT_KEY);
    ASSERT_FALSE(standard.empty()) << "the openssl command is needed (scripts/setup installs it)";
    EXPECT_EQ(cipher, standard);
    EXPECT_EQ(CryptConvert::Decrypt(standard), line);
    if (std::string(VEXO_CRYPT_KEY) == "Kx7mQ2vRt9LpWz4N") {
        EXPECT_EQ(cipher, "NcjGzuuJeRVNSTRe7fJH/g==") << "the cipher under the default key";
    }
}
