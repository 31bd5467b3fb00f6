#pragma once
#include <cmath>
#include <concepts>
#include <limits>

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

} // namespace Kestrola::Vexo::Common
