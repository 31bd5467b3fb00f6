/*
 * Turns numbers into short display text, expands scientific notation, finds the program's folders
 * and extracts placeholder names. Both ParseNum overloads strip the sign, reduce the number to
 * whole digits and leave long ones to GetSoBigNumV, which picks a unit by the count of digits; the
 * sign is put back last. Working on digit text keeps numbers beyond the range of built-in integers
 * usable. The folder methods prefer the static override paths and otherwise fall back on defaults,
 * with GetAppDir remembering its answer after the first call.
 */
#include "Common/GameFunc.h"

#include "Common/BigDecimal.h"

#include <gmpxx.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace Kestrola::Vexo::Common {

namespace {

// Longest plain text a scientific-notation number is expanded to; a larger exponent is not
// a number of this game and would only exhaust memory.
constexpr int kMaxExpandedDigits = 4096;

std::string GroupThousands(std::string_view digits)
{
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where a multiple of three digits is still to come: "12345" becomes
        // "12,345".
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return out;
}

struct Unit {
    size_t maxLength; // the unit serves texts of up to this many digits
    size_t dropped;   // digits dropped from the right
    const char* name;
};

// Ordered by maxLength, since the first fitting row wins; the SIZE_MAX row guarantees that the
// search ends. Each dropped count leaves two digits below the unit, which serve as decimals or are
// cut.
constexpr Unit kUnits[] = {
    {6, 1, "K"},        {9, 4, "M"},        {12, 7, "B"},       {15, 10, "T"},
    {24, 13, "P"},      {28, 22, "兆兆"},   {32, 26, "穣"},     {36, 30, "沟"},
    {40, 34, "涧"},     {44, 38, "正"},     {48, 42, "载"},     {SIZE_MAX, 46, "极"},
};

// Nearest whole number, ties to the even neighbour, of a finite non-negative double.
double RoundHalfEven(double a)
{
    double whole = std::floor(a);
    double rest = a - whole; // exact: both lie in the same binade or a is whole
    if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0.0))
        return whole + 1.0;
    return whole;
}

} // namespace

std::string GameFunc::GetSoBigNumV(std::string_view val, int endSize)
{
    if (val.size() <= 5)
        return GroupThousands(val);
    const Unit* unit = kUnits;
    while (val.size() > unit->maxLength)
        ++unit;
    std::string_view kept = val.substr(0, val.size() - unit->dropped);
    std::string digits;
    // At least three digits are kept for every row, so one always stands before the point.
    // "1234567" drops 4, keeps "123" and gives "1.23M"; "123456" keeps "12345" and gives "123K".
    // Digits are cut, not rounded.
    if (kept.size() < 5)
        digits = std::string(kept.substr(0, kept.size() - 2)) + "." + std::string(kept.substr(kept.size() - 2));
    else
        digits = GroupThousands(kept.substr(0, kept.size() - 2));
    if (endSize != 0)
        return digits + "[size=" + std::to_string(endSize) + "]" + unit->name + "[/size]";
    return digits + unit->name;
}

std::string GameFunc::ParseNum(double num)
{
    if (!std::isfinite(num))
        return "0";
    // Rounding comes first because mpz_class would truncate the fraction. Its text has all the
    // digits and no exponent, as GetSoBigNumV needs.
    mpz_class whole(RoundHalfEven(std::fabs(num)));
    std::string text = GetSoBigNumV(whole.get_str(), 0);
    return num < 0 ? "-" + text : text;
}

std::string GameFunc::ParseNum(const BigDecimal& num, int endSize)
{
    std::string_view text = num.ToString();
    bool negative = text.starts_with('-');
    if (negative)
        text.remove_prefix(1);
    // The fraction is cut off here, not rounded. Up to five digits then stay ungrouped: 12345
    // gives "12345", while the double overload gives "12,345".
    text = text.substr(0, text.find('.'));
    std::string out = text.size() > 5 ? GetSoBigNumV(text, endSize) : std::string(text);
    return negative ? "-" + out : out;
}

std::string GameFunc::PreseScientificCount(std::string_view strVal)
{
    if (strVal.find("E+") == std::string_view::npos)
        return std::string(strVal);
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (size_t i = 0; i <= strVal.size(); ++i) {
        if (i == strVal.size() || strVal[i] == 'E' || strVal[i] == '+') {
            if (i > start)
                pieces.push_back(strVal.substr(start, i - start));
            start = i + 1;
        }
    }
    // Anything but one mantissa and one exponent is not in the expected form and comes back as it
    // was.
    if (pieces.size() != 2)
        return std::string(strVal);
    // The sign stands before the digits, not among them.
    std::string_view mantissa = pieces[0];
    bool negative = mantissa.starts_with('-');
    if (negative)
        mantissa.remove_prefix(1);
    std::string_view exponentText = pieces[1];
    while (!exponentText.empty() && exponentText.front() == ' ')
        exponentText.remove_prefix(1);
    while (!exponentText.empty() && exponentText.back() == ' ')
        exponentText.remove_suffix(1);
    int e = 0;
    auto [end, error] = std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), e);
    // The whole exponent must parse; a stray character, an overflow or a value at the limit
    // returns the input unchanged.
    if (error != std::errc{} || end != exponentText.data() + exponentText.size() || e < 0 ||
        e >= kMaxExpandedDigits)
        return std::string(strVal);
    std::string digits;
    for (char c : mantissa)
        if (c != '.')
            digits += c;
    bool hadPoint = digits.size() != mantissa.size();
    size_t count = digits.size();
    // The digits before the point in the result, taking the mantissa to have one there.
    // "1.2345E+2" has 5 digits and wants 3, giving "123.45"; with E+5 it wants 6, so one zero is
    // appended.
    size_t wanted = static_cast<size_t>(e) + 1;
    if (hadPoint && wanted < count)
        digits.insert(wanted, ".");
    else if (wanted > count)
        digits.append(wanted - count, '0');
    return negative ? "-" + digits : digits;
}

std::string GameFunc::GetAppDir()
{
    if (appDir.empty()) {
        std::error_code ec;
        // On Linux this link names the running executable; the working directory stands in when it
        // cannot be read.
        auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        appDir = (ec ? std::filesystem::current_path(ec) : exe.parent_path()).generic_string() + "/";
    }
    return appDir;
}

std::string GameFunc::GetBundleResPath()
{
    return s_strBundlePath.empty() ? GetAppDir() + "Res_Android/" : s_strBundlePath;
}

std::string GameFunc::GetWritableDir()
{
    if (!s_strWritablePath.empty())
        return s_strWritablePath;
    // A variable that is set but empty counts as unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::string(data) + "/vexo/";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/vexo/";
    return GetAppDir();
}

std::vector<std::string> GameFunc::FilterParamList(std::string_view strDescribe)
{
    std::vector<std::string> names;
    size_t search = 0;
    for (;;) {
        size_t open = strDescribe.find("{#", search);
        if (open == std::string_view::npos)
            break;
        // The closing brace is looked for after the marker, so a stray "}" before it
        // cannot make the span run backwards.
        size_t close = strDescribe.find('}', open);
        if (close == std::string_view::npos)
            break;
        std::string_view name = strDescribe.substr(open, close - open);
        // Strips the marker characters from both ends: "{#rate" becomes "rate". A bare "{#}"
        // yields an empty name, which is still added, so names keep step with the placeholders.
        size_t first = name.find_first_not_of("{#}");
        name = first == std::string_view::npos ? std::string_view{} : name.substr(first);
        name = name.substr(0, name.find_last_not_of("{#}") + 1);
        names.emplace_back(name);
        search = close + 1;
    }
    return names;
}

} // namespace Kestrola::Vexo::Common
