#pragma once
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <utility>

namespace Kestrola::Vexo::Common {

// Float to integer truncation toward zero that saturates: NaN gives 0, values beyond the
// type's range give its limit (so negatives give 0 for unsigned types). Every amount
// computed in floating point goes through this instead of a bare cast.
template <std::integral T, std::floating_point F>
constexpr T SaturateCast(F value)
{
    if (std::isnan(value))
        return 0;
    constexpr auto lo = static_cast<long double>(std::numeric_limits<T>::min());
    constexpr auto hi = static_cast<long double>(std::numeric_limits<T>::max());
    long double v = std::trunc(static_cast<long double>(value));
    if (v <= lo)
        return std::numeric_limits<T>::min();
    if (v >= hi)
        return std::numeric_limits<T>::max();
    return static_cast<T>(v);
}

// Integer addition and subtraction that stop at the type's limits instead of wrapping.
template <std::integral T>
constexpr T SaturateAdd(T a, T b)
{
    T r{};
    if (__builtin_add_overflow(a, b, &r))
        return (b > 0) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    return r;
}

template <std::integral T>
constexpr T SaturateSub(T a, T b)
{
    T r{};
    if (__builtin_sub_overflow(a, b, &r))
        return (b > 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    return r;
}

template <std::integral T>
constexpr T SaturateMul(T a, T b)
{
    T r{};
    if (__builtin_mul_overflow(a, b, &r))
        return ((a < 0) != (b < 0)) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    return r;
}

// Integer to integer conversion that stops at the target's limits (negatives give 0 for
// unsigned targets) instead of wrapping.
template <std::integral T, std::integral S>
constexpr T SaturateInt(S v)
{
    if (std::cmp_less(v, std::numeric_limits<T>::min()))
        return std::numeric_limits<T>::min();
    if (std::cmp_greater(v, std::numeric_limits<T>::max()))
        return std::numeric_limits<T>::max();
    return static_cast<T>(v);
}

// Unsigned whole-number division where a divisor of 0 gives 0 instead of a fault.
template <std::unsigned_integral T>
constexpr T SafeDivide(T a, T b)
{
    return b == 0 ? T{0} : a / b;
}

// Percent modifiers of a whole-number percentage v, in single precision. Integer results
// go through SaturateCast, so a factor of 0 or a huge value never reaches a bare cast.
// raised: (v / 100 + 1) * x
template <typename X>
constexpr float RaiseByPercent(int32_t v, X x)
{
    return (static_cast<float>(v) / 100.0f + 1.0f) * static_cast<float>(x);
}

// lowered: (1 - v / 100) * x
template <typename X>
constexpr float LowerByPercent(int32_t v, X x)
{
    return (1.0f - static_cast<float>(v) / 100.0f) * static_cast<float>(x);
}

// a duration or cost divided: x / (v / 100 + 1)
template <typename X>
constexpr float DivideByPercent(int32_t v, X x)
{
    return static_cast<float>(x) / (static_cast<float>(v) / 100.0f + 1.0f);
}

} // namespace Kestrola::Vexo::Common
