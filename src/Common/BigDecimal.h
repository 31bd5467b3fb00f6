#pragma once
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Kestrola::Vexo::Common {

// A decimal number held as its text, with exact arithmetic. Nothing here throws: a text
// that is not a number, or an operation on one, logs the error and gives the invalid
// value (empty text, IsValid() false), which every later operation passes on.
class BigDecimal {
public:
    BigDecimal() : m_StrVal("0") {}
    explicit BigDecimal(std::string_view val);
    explicit BigDecimal(int64_t val) : m_StrVal(std::to_string(val)) {}

    static BigDecimal Parse(std::string_view val); // an empty text gives Zero
    static const BigDecimal& Zero();
    static const BigDecimal& One();
    // Digits, an optional leading "-", at most one "." and at least one digit.
    static bool IsNumber(std::string_view val);

    bool IsValid() const { return !m_StrVal.empty(); }
    size_t Scale() const { return m_StrVal.size(); }
    const std::string& ToString() const { return m_StrVal; }

    friend BigDecimal operator+(const BigDecimal& a, const BigDecimal& b);
    friend BigDecimal operator-(const BigDecimal& a, const BigDecimal& b);
    friend BigDecimal operator*(const BigDecimal& a, const BigDecimal& b);
    // Truncated toward zero; see the .cpp for the number of fraction digits kept.
    friend BigDecimal operator/(const BigDecimal& a, const BigDecimal& b);

    bool operator==(const BigDecimal& other) const { return m_StrVal == other.m_StrVal; }
    // Unordered when either side is invalid.
    std::partial_ordering operator<=>(const BigDecimal& other) const;

private:
    static BigDecimal FromChecked(std::string text);
    std::string m_StrVal;
};

} // namespace Kestrola::Vexo::Common
