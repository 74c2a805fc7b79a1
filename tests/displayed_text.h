// Checks of displayed result texts against reference values.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace displayed_text {

// A text "[-]m[.mmm]E[+-]e" split into its sign, mantissa and exponent.
struct Scientific {
    bool valid = false;
    bool negative = false;
    double mantissa = 0;
    long exponent = 0;
};

inline Scientific parse(const std::string& text)
{
    Scientific s;
    const std::size_t e = text.find('E');
    if (e == std::string::npos || text == "0") return s;
    std::size_t start = text.find_first_not_of(' ');
    s.negative = text[start] == '-';
    if (s.negative) ++start;
    const std::string mantissa = text.substr(start, e - start);
    char* end = nullptr;
    s.mantissa = std::strtod(mantissa.c_str(), &end);
    if (mantissa.empty() || *end != '\0') return s;
    s.exponent = std::strtol(text.c_str() + e + 1, &end, 10);
    s.valid = *end == '\0' && s.mantissa >= 1 && s.mantissa < 10;
    return s;
}

// True when `shown` is the seven-digit text of the value `precise` (sixteen
// digits) rounded correctly, or, when the value lies within the relative
// distance `rel_tol` of a rounding boundary, the text on its other side:
// the displayed mantissa lies within half a unit of its last digit plus
// rel_tol of the reference. Zero texts match only an exact zero.
inline ::testing::AssertionResult shows_value(const std::string& shown, const char* expected,
                                              const char* precise, double rel_tol)
{
    if (shown == expected) return ::testing::AssertionSuccess();
    const Scientific s = parse(shown);
    const Scientific p = parse(precise);
    const bool close = s.valid && p.valid && s.negative == p.negative &&
                       std::labs(s.exponent - p.exponent) <= 1 &&
                       std::fabs(s.mantissa * std::pow(10.0, s.exponent - p.exponent) - p.mantissa) <=
                           0.5e-6 * std::pow(10.0, s.exponent - p.exponent) + rel_tol * p.mantissa;
    if (close) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "shows " << shown << ", expected " << expected << " (" << precise << ")";
}

// True for a text that a calculator may show: a number in either form, a
// zero text or one of the given failure texts; never "nan" or "inf".
inline bool is_result_text(const std::string& text, const char* failure1,
                           const char* failure2 = nullptr)
{
    if (text == failure1 || (failure2 && text == failure2)) return true;
    if (text == "0E+00" || text == " 0.000000E+00") return true;
    return parse(text).valid;
}

}  // namespace displayed_text
