/*
 * Pins down the decimal type through its text form, because the number of fraction digits is part
 * of each result and trailing zeros are kept. D builds a value from text and Text turns it back,
 * so most cases compare strings. Bad input does not throw: it logs an error and gives an invalid
 * value, which arithmetic passes on and the comparisons tried here answer with false.
 */
#include "Common/BigDecimal.h"

#include "Engine/Log.h"

#include <gtest/gtest.h>

using Kestrola::Vexo::Common::BigDecimal;
using Kestrola::Vexo::Engine::LogCapture;
using Kestrola::Vexo::Engine::LogLevel;

namespace {
std::string Text(const BigDecimal& d) { return d.ToString(); }
BigDecimal D(const char* text) { return BigDecimal(text); }
} // namespace

TEST(BigDecimal, ConstructionNormalisesTheText)
{
    EXPECT_EQ(Text(D("5.")), "5");
    EXPECT_EQ(Text(D("1.5E+3")), "1500");
    EXPECT_EQ(Text(D("-0.25")), "-0.25");
    EXPECT_EQ(Text(BigDecimal(int64_t{-42})), "-42");
    // Parse turns empty text into zero, whereas the constructor treats the same text as invalid.
    EXPECT_EQ(Text(BigDecimal::Parse("")), "0");
    EXPECT_EQ(BigDecimal::Parse(""), BigDecimal::Zero());
    EXPECT_EQ(Text(BigDecimal::One()), "1");
    // Scale is not the count of fraction digits: "12.50" has two of those but gives 5, the length
    // of its text.
    EXPECT_EQ(D("12.50").Scale(), 5u);
}

TEST(BigDecimal, InvalidTextsLogAndGiveTheInvalidValue)
{
    for (const char* bad : {"", "-", ".", "1-2", "--1", "1.2.3", "12a", " 1", "1E+x"}) {
        LogCapture log;
        BigDecimal d(bad);
        EXPECT_FALSE(d.IsValid()) << bad;
        EXPECT_EQ(d.Scale(), 0u);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Invalid argument, val is null")) << bad;
    }
    EXPECT_TRUE(D(".5").IsValid());
    EXPECT_TRUE(D("-.5").IsValid());
}

// The result keeps the longer fraction of the two operands: 1.50 + 1.5 is 3.00, and their
// difference is 0.00 rather than 0.
TEST(BigDecimal, SumAndDifference)
{
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        // a, b, a + b, a - b
        {"1", "2", "3", "-1"},
        {"0.1", "0.2", "0.3", "-0.1"},
        {"1.50", "1.5", "3.00", "0.00"},
        {"-0.75", "0.25", "-0.50", "-1.00"},
        {"99999999999999999999", "1", "100000000000000000000", "99999999999999999998"},
        {"-5", "-5", "-10", "0"},
        {".5", "1", "1.5", "-0.5"},
    };
    for (auto [a, b, sum, difference] : cases) {
        EXPECT_EQ(Text(D(a) + D(b)), sum) << a << " + " << b;
        EXPECT_EQ(Text(D(a) - D(b)), difference) << a << " - " << b;
    }
}

// Fraction digits add up: 1.5 * 2 has one and gives 3.0, -0.1 * 0.1 has two and gives -0.01.
TEST(BigDecimal, Product)
{
    EXPECT_EQ(Text(D("1.5") * D("2")), "3.0");
    EXPECT_EQ(Text(D("-0.1") * D("0.1")), "-0.01");
    EXPECT_EQ(Text(D("-2") * D("-3")), "6");
    EXPECT_EQ(Text(D("123456789123456789") * D("1000000000")), "123456789123456789000000000");
}

TEST(BigDecimal, QuotientKeepsTheDigitsItsLengthsGive)
{
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"1", "3", "0.3"},        // same integer lengths: one fraction digit
        {"100", "3", "33"},       // dividend longer: none
        {"1", "300", "0.003"},    // divisor two longer: three
        {"1.0", "3", "0.33"},     // one fraction digit to start with
        {"-7", "2", "-3.5"},
        {"7", "-2", "-3.5"},
        {"-1", "3", "-0.3"},      // truncated toward zero
        {"0", "5", "0.0"},
    };
    // Signs do not count towards the integer lengths: -7 / 2 and 7 / -2 both get one fraction
    // digit, as 7 / 2 would by the same rule.
    for (auto [a, b, q] : cases)
        EXPECT_EQ(Text(D(a) / D(b)), q) << a << " / " << b;
}

TEST(BigDecimal, ErrorsLogTheirTextAndPassTheInvalidValueOn)
{
    // Made before any capture starts, so its own construction error stays out of the counts below.
    BigDecimal invalid("x");
    {
        LogCapture log;
        // A zero divisor is recognised by value, even when written with fraction digits.
        EXPECT_FALSE((D("1") / D("0.00")).IsValid());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "DivideByZeroError"));
    }
    {
        LogCapture log;
        EXPECT_FALSE((D("1") + invalid).IsValid());
        EXPECT_FALSE((D("1") - invalid).IsValid());
        // One error for each operation; the valid operands built in between log nothing.
        EXPECT_EQ(log.Count(LogLevel::Error, "Invalid argument, num="), 2u);
    }
    {
        LogCapture log;
        EXPECT_FALSE((invalid * D("2")).IsValid());
        EXPECT_FALSE((D("2") / invalid).IsValid());
        EXPECT_EQ(log.Count(LogLevel::Error, "Invalid argument"), 2u);
    }
}

TEST(BigDecimal, Comparison)
{
    EXPECT_EQ(D("1.0"), D("1.0"));
    EXPECT_NE(D("1.0"), D("1"));            // equality is of the texts
    EXPECT_TRUE(D("1.0") <= D("1"));        // order is of the values
    EXPECT_TRUE(D("1.0") >= D("1"));
    EXPECT_LT(D("-2"), D("1"));
    EXPECT_GT(D("10"), D("9.99"));
    EXPECT_LT(D("0.001"), D("0.01"));
    BigDecimal invalid("x");
    // Both tests are false for an invalid value, so a failed < does not imply >=.
    EXPECT_FALSE(invalid < D("1"));
    EXPECT_FALSE(invalid >= D("1"));
}
