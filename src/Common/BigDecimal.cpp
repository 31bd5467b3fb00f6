/*
 * Does exact decimal arithmetic on numbers kept as text. Each operation splits its operands into a
 * GMP integer and a count of fraction digits, works on the integers, and formats the result back
 * with the point reinserted. Operands are checked for validity before they are split, since
 * splitting assumes well-formed text. Results keep their trailing zeros, so 1.50 + 0.50 gives
 * 2.00.
 */
#include "Common/BigDecimal.h"

#include "Common/GameFunc.h"
#include "Engine/Log.h"

#include <gmpxx.h>

#include <algorithm>

namespace Kestrola::Vexo::Common {

namespace Log = Engine::Log;

namespace {

// A valid text as an integer of its digits and the count of digits after the point.
struct Unscaled {
    mpz_class value;
    size_t fraction = 0;
    size_t integerDigits = 0; // an empty or "0" integer part counts 1
};

// Needs text that passed IsNumber, as it reads text[0] unchecked. "-12.34" gives value -1234,
// fraction 2 and integerDigits 2.
Unscaled Split(const std::string& text)
{
    bool negative = text[0] == '-';
    std::string_view body(text);
    body.remove_prefix(negative ? 1 : 0);
    size_t point = body.find('.');
    std::string_view integer = body.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? std::string_view{} : body.substr(point + 1);
    std::string digits = std::string(integer) + std::string(fraction);
    Unscaled u;
    u.value = mpz_class(digits.empty() ? "0" : digits, 10);
    // The sign is put on the whole integer, so "-0.5" becomes -5 with one fraction digit although
    // its integer part alone is zero.
    if (negative)
        u.value = -u.value;
    u.fraction = fraction.size();
    u.integerDigits = std::max<size_t>(integer.size(), 1);
    return u;
}

mpz_class Pow10(size_t n)
{
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, n);
    return p;
}

// The text of value / 10^fraction, with "0" before the point below 1 and one leading "-".
std::string Format(const mpz_class& value, size_t fraction)
{
    std::string digits = mpz_class(abs(value)).get_str();
    if (fraction > 0) {
        // Pads so that one digit remains before the point: value 5 with fraction 2 becomes "005",
        // then "0.05".
        if (digits.size() <= fraction)
            digits.insert(0, fraction + 1 - digits.size(), '0');
        digits.insert(digits.size() - fraction, ".");
    }
    // The sign comes from the value, so a zero result never carries a "-".
    return (value < 0 ? "-" : "") + digits;
}

} // namespace

bool BigDecimal::IsNumber(std::string_view val)
{
    // Tracks that a digit was seen, so "-", "." and the empty text are refused while ".5" and "5."
    // pass.
    bool digit = false;
    bool point = false;
    for (size_t i = 0; i < val.size(); ++i) {
        char c = val[i];
        if (c >= '0' && c <= '9')
            digit = true;
        else if (c == '-' && i == 0)
            continue;
        else if (c == '.' && !point)
            point = true;
        else
            return false;
    }
    return digit;
}

BigDecimal::BigDecimal(std::string_view val)
{
    std::string text = GameFunc::PreseScientificCount(val);
    // A trailing point is dropped before the check, so "5." is stored as "5".
    if (text.ends_with('.'))
        text.pop_back();
    if (IsNumber(text))
        m_StrVal = std::move(text);
    else
        Log::Error("Invalid argument, val is null");
}

BigDecimal BigDecimal::Parse(std::string_view val) { return val.empty() ? Zero() : BigDecimal(val); }

const BigDecimal& BigDecimal::Zero()
{
    static const BigDecimal zero("0");
    return zero;
}

const BigDecimal& BigDecimal::One()
{
    static const BigDecimal one("1");
    return one;
}

// Stores the text without checking it: callers pass formatted results, or an empty text to make
// the invalid value.
BigDecimal BigDecimal::FromChecked(std::string text)
{
    BigDecimal result;
    result.m_StrVal = std::move(text);
    return result;
}

BigDecimal operator+(const BigDecimal& a, const BigDecimal& b)
{
    for (const BigDecimal* operand : {&a, &b}) {
        if (!operand->IsValid()) {
            Log::Error("Invalid argument, num={}", operand->m_StrVal);
            return BigDecimal::FromChecked({});
        }
    }
    Unscaled x = Split(a.m_StrVal);
    Unscaled y = Split(b.m_StrVal);
    // Both values are brought to the longer fraction before adding: 1.5 + 0.25 becomes 150 + 25 =
    // 175, written as 1.75.
    size_t fraction = std::max(x.fraction, y.fraction);
    mpz_class sum = x.value * Pow10(fraction - x.fraction) + y.value * Pow10(fraction - y.fraction);
    return BigDecimal::FromChecked(Format(sum, fraction));
}

BigDecimal operator-(const BigDecimal& a, const BigDecimal& b)
{
    if (!b.IsValid())
        return a + b; // logs the invalid operand
    const std::string& t = b.m_StrVal;
    // Negates b by editing its text and leaves the rest, including the check of a, to operator+.
    return a + BigDecimal::FromChecked(t[0] == '-' ? t.substr(1) : "-" + t);
}

BigDecimal operator*(const BigDecimal& a, const BigDecimal& b)
{
    if (!a.IsValid() || !b.IsValid()) {
        Log::Error("Invalid argument");
        return BigDecimal::FromChecked({});
    }
    Unscaled x = Split(a.m_StrVal);
    Unscaled y = Split(b.m_StrVal);
    // Fraction lengths add up: 1.5 * 0.25 is 15 * 25 = 375 with three fraction digits, 0.375.
    return BigDecimal::FromChecked(Format(x.value * y.value, x.fraction + y.fraction));
}

// Both sides scaled to m fraction digits (the larger of the two); the quotient keeps
// m + k of them, k = ib - ia + 1 when the divisor's integer part is at least as long as
// the dividend's (ib >= ia), else 0.
BigDecimal operator/(const BigDecimal& a, const BigDecimal& b)
{
    if (!a.IsValid() || !b.IsValid()) {
        Log::Error("Invalid argument");
        return BigDecimal::FromChecked({});
    }
    Unscaled x = Split(a.m_StrVal);
    Unscaled y = Split(b.m_StrVal);
    // Testing the integer rather than the text also catches zeros such as "0.00" and "-0".
    if (y.value == 0) {
        Log::Error("DivideByZeroError");
        return BigDecimal::FromChecked({});
    }
    size_t m = std::max(x.fraction, y.fraction);
    size_t k = y.integerDigits >= x.integerDigits ? y.integerDigits - x.integerDigits + 1 : 0;
    // The second power of ten supplies the quotient's fraction digits. For 1 / 40, m is 0 and k is
    // 2, so 100 / 40 truncates to 2 and is written 0.02; for 10 / 4, k is 0 and the result is 2.
    mpz_class dividend = x.value * Pow10(m - x.fraction) * Pow10(m + k);
    mpz_class divisor = y.value * Pow10(m - y.fraction);
    mpz_class quotient;
    mpz_tdiv_q(quotient.get_mpz_t(), dividend.get_mpz_t(), divisor.get_mpz_t());
    return BigDecimal::FromChecked(Format(quotient, m + k));
}

std::partial_ordering BigDecimal::operator<=>(const BigDecimal& other) const
{
    if (!IsValid() || !other.IsValid())
        return std::partial_ordering::unordered;
    if (m_StrVal == other.m_StrVal)
        return std::partial_ordering::equivalent;
    // Differing texts can still be the same number, so the sign of the exact difference decides:
    // 1.0 and 1 are equivalent.
    int sign = sgn(Split((*this - other).m_StrVal).value);
    return sign < 0 ? std::partial_ordering::less
                    : sign > 0 ? std::partial_ordering::greater : std::partial_ordering::equivalent;
}

} // namespace Kestrola::Vexo::Common
