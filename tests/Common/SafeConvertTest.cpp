/*
 * Checks number conversions and arithmetic that stop at the limits of the target type instead of
 * wrapping or overflowing. The percent helpers return floats, which SaturateCast then turns into
 * integers, including the infinities and NaN that a zero divisor produces.
 */
#include "Common/SafeConvert.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using namespace Kestrola::Vexo::Common;

TEST(SafeConvert, FloatToIntegerTruncatesAndSaturates)
{
    constexpr float inf = std::numeric_limits<float>::infinity();
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(SaturateCast<int32_t>(2.9f), 2);
    EXPECT_EQ(SaturateCast<int32_t>(-2.9f), -2);
    EXPECT_EQ(SaturateCast<int32_t>(nan), 0);
    EXPECT_EQ(SaturateCast<int32_t>(inf), INT32_MAX);
    EXPECT_EQ(SaturateCast<int32_t>(-inf), INT32_MIN);
    EXPECT_EQ(SaturateCast<int32_t>(3e9f), INT32_MAX);
    EXPECT_EQ(SaturateCast<uint64_t>(-5.0f), 0u);
    EXPECT_EQ(SaturateCast<uint64_t>(1e30f), UINT64_MAX);
    EXPECT_EQ(SaturateCast<uint64_t>(1e30), UINT64_MAX);
    EXPECT_EQ(SaturateCast<uint8_t>(300.0f), 255);
}

TEST(SafeConvert, IntegerSumsStopAtTheLimits)
{
    // Plain unsigned addition would wrap round to 3 here.
    EXPECT_EQ(SaturateAdd<uint64_t>(UINT64_MAX - 1, 5), UINT64_MAX);
    EXPECT_EQ(SaturateSub<uint64_t>(3, 5), 0u);
    EXPECT_EQ(SaturateSub<uint64_t>(5, 3), 2u);
    EXPECT_EQ(SaturateAdd<int32_t>(INT32_MIN, -1), INT32_MIN);
    EXPECT_EQ(SaturateSub<int32_t>(INT32_MAX, -1), INT32_MAX);
}

TEST(SafeConvert, IntegerProductsStopAtTheLimits)
{
    EXPECT_EQ(SaturateMul<uint64_t>(UINT64_MAX / 2, 3), UINT64_MAX);
    EXPECT_EQ(SaturateMul<uint64_t>(40, 3), 120u);
    EXPECT_EQ(SaturateMul<int32_t>(INT32_MAX, -2), INT32_MIN);
    // The true product is 2147483648, one more than an int32_t can hold.
    EXPECT_EQ(SaturateMul<int32_t>(INT32_MIN, -1), INT32_MAX);
    EXPECT_EQ(SaturateMul<int32_t>(-3, 4), -12);
}

TEST(SafeConvert, IntegersConvertWithinTheTargetsRange)
{
    EXPECT_EQ((SaturateInt<uint64_t>(-5)), 0u);
    EXPECT_EQ((SaturateInt<int32_t>(UINT64_MAX)), INT32_MAX);
    EXPECT_EQ((SaturateInt<int32_t>(INT64_MIN)), INT32_MIN);
    EXPECT_EQ((SaturateInt<uint8_t>(200)), 200);
    EXPECT_EQ(SafeDivide<uint64_t>(7, 2), 3u);
    EXPECT_EQ(SafeDivide<uint64_t>(7, 0), 0u);
}

TEST(SafeConvert, PercentModifiers)
{
    // The percentage comes first and the value second: 10 raised by 15% is 11.5.
    EXPECT_FLOAT_EQ(RaiseByPercent(15, 10), 11.5f);
    EXPECT_FLOAT_EQ(LowerByPercent(25, 100), 75.0f);
    // 12 divided by 1.5 is 8.
    EXPECT_FLOAT_EQ(DivideByPercent(50, 12), 8.0f);
    EXPECT_EQ(SaturateCast<int32_t>(RaiseByPercent(15, 10)), 11);
    // A factor of 0 never reaches a bare integer cast.
    EXPECT_EQ(SaturateCast<int32_t>(DivideByPercent(-100, 12)), INT32_MAX);
    EXPECT_EQ(SaturateCast<int32_t>(DivideByPercent(-100, 0)), 0);
    // 300% off 10 gives -20, which an unsigned target stops at 0.
    EXPECT_EQ(SaturateCast<uint64_t>(LowerByPercent(300, 10)), 0u);
}
