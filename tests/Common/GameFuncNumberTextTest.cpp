/*
 * Checks how GameFunc turns numbers into short display text, with tables of inputs and expected
 * strings. ParseNum takes doubles or BigDecimals, GetSoBigNumV takes a string of digits, and
 * PreseScientificCount writes out numbers in "E+" form. Each loop prints the input on failure,
 * which identifies the row.
 */
#include "Common/BigDecimal.h"
#include "Common/GameFunc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using Kestrola::Vexo::Common::BigDecimal;
using Kestrola::Vexo::Common::GameFunc;

TEST(GameFuncNumberText, ParseNumOfDoubles)
{
    // Doubles are first rounded to a whole number, halves to the even neighbour: 2.5 gives 2 and
    // 3.5 gives 4. The unit is chosen after that, so 999999.5 becomes 1000000 and shows as 1.00M,
    // while 999998.5 becomes 999998 and shows as 999K. The sign survives rounding to zero, as in
    // "-0" for -0.3.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},           {999, "999"},         {1000, "1,000"},        {99999, "99,999"},
        {100000, "100K"},   {1500000, "1.50M"},   {10000000, "10.00M"},   {1234.5, "1,234"},
        {1235.5, "1,236"},  {2.5, "2"},           {3.5, "4"},             {-0.3, "-0"},
        {-1234567, "-1.23M"}, {0.5000001, "1"},   {123456789, "123M"},    {999998.5, "999K"},  {999999.5, "1.00M"},
        {1234567890123456789.0, "1,234P"},        {1e30, "100穣"},
    };
    for (auto [num, text] : cases)
        EXPECT_EQ(GameFunc::ParseNum(num), text) << num;
}

TEST(GameFuncNumberText, ParseNumOfValuesOutsideNumbers)
{
    EXPECT_EQ(GameFunc::ParseNum(std::numeric_limits<double>::quiet_NaN()), "0");
    EXPECT_EQ(GameFunc::ParseNum(std::numeric_limits<double>::infinity()), "0");
    EXPECT_EQ(GameFunc::ParseNum(-std::numeric_limits<double>::infinity()), "0");
    // Negative zero itself loses its sign, unlike -0.3 in the table above.
    EXPECT_EQ(GameFunc::ParseNum(-0.0), "0");
    // The largest double still formats exactly: 309 digits, 46 dropped, then two more.
    std::string max = GameFunc::ParseNum(std::numeric_limits<double>::max());
    // Dropping 48 of the 309 digits leaves 261, a multiple of three, so the first comma group is a
    // full 179.
    EXPECT_TRUE(max.starts_with("179,769,313,486")) << max;
    EXPECT_TRUE(max.ends_with("极")) << max;
}

TEST(GameFuncNumberText, GetSoBigNumVUnitsByLength)
{
    // Up to five digits are only grouped by commas; the sixth brings in K. Surplus digits are cut,
    // not rounded: 12345678 gives 12.34M, where rounding would give 12.35M. Past the last unit the
    // number in front keeps growing, as in the final row.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"999", "999"},
        {"1234", "1,234"},
        {"12345", "12,345"},
        {"123456", "123K"},
        {"1234567", "1.23M"},
        {"12345678", "12.34M"},
        {"123456789", "123M"},
        {"1234567890", "1.23B"},
        {"1234567890123", "1.23T"},
        {"1234567890123456789", "1,234P"},
        {"123456789012345678901234", "123,456,789P"},
        {"1234567890123456789012345", "1.23兆兆"},
        {"12345678901234567890123456789", "1.23穣"},
        {"123456789012345678901234567890123", "1.23沟"},
        {"1234567890123456789012345678901234567", "1.23涧"},
        {"12345678901234567890123456789012345678901", "1.23正"},
        {"123456789012345678901234567890123456789012345", "1.23载"},
        {"1234567890123456789012345678901234567890123456789", "1.23极"},
        {"123456789012345678901234567890123456789012345678901234", "123,456极"},
    };
    for (auto [digits, text] : cases)
        EXPECT_EQ(GameFunc::GetSoBigNumV(digits, 0), text) << digits;
}

TEST(GameFuncNumberText, GetSoBigNumVWrapsTheUnitInASizeTag)
{
    EXPECT_EQ(GameFunc::GetSoBigNumV("123456789", 30), "123[size=30]M[/size]");
    EXPECT_EQ(GameFunc::GetSoBigNumV("12345", 30), "12,345"); // no unit, no tag
}

TEST(GameFuncNumberText, ParseNumOfBigDecimals)
{
    // Unlike GetSoBigNumV, short values get no comma here. The fraction is cut before the length
    // is judged: -99999.99 stays at five digits, while rounding would make it six and bring in a
    // unit.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"12345", 0, "12345"},          // five digits or fewer stay as they are
        {"-99999.99", 0, "-99999"},
        {"0.5", 0, "0"},
        {"123456", 0, "123K"},
        {"-1234567.89", 0, "-1.23M"},
        {"123456789", 24, "123[size=24]M[/size]"},
        {"12345678901234567890123456789012", 0, "1,234穣"},
    };
    for (auto [text, size, expected] : cases)
        EXPECT_EQ(GameFunc::ParseNum(BigDecimal(text), size), expected) << text;
}

TEST(GameFuncNumberText, PreseScientificCount)
{
    // The point moves right by the exponent and zeros fill the gap: 1.2345E+5 has four decimals,
    // so one zero is added. Text whose exponent can't be used comes back unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"12345", "12345"},          // no "E+"
        {"1.2345E+5", "123450"},
        {"1E+5", "100000"},
        {"1.23E+1", "12.3"},
        {"1.23E+2", "123"},          // the exponent matches the digits
        {"123E+1", "123"},           // no point and fewer places than digits: digits as they are
        {"-1.5E+3", "-1500"},        // the sign is not one of the digits
        {"E+5", "E+5"},              // one piece
        {"1E+5E+6", "1E+5E+6"},      // three pieces
        {"1E+x", "1E+x"},            // exponent not a number
        {"1.5E+-2", "1.5E+-2"},      // negative exponent
        {"1E+999999999", "1E+999999999"}, // past any number of this game
    };
    for (auto [text, expected] : cases)
        EXPECT_EQ(GameFunc::PreseScientificCount(text), expected) << text;
    // 17 digits and 292 zeros make 309 places, one more than the exponent.
    EXPECT_EQ(GameFunc::PreseScientificCount("1.7976931348623157E+308"), "17976931348623157" + std::string(292, '0'));
}
