// Comparison of displayed result texts with reference texts formed from
// mpmath values (tests/reference/bessel_texts.py).
#pragma once

#include <cstdlib>
#include <string>

#include "shell/format.h"
#include "xmath/ext_real.h"

// A normal-form text such as "-1.234567E+05" as a signed seven-digit
// mantissa (-1234567) and its exponent (5).
struct ShownNumber {
    long long mantissa;
    long exponent;
};

inline bool parse_shown_number(const std::string& text, ShownNumber& number)
{
    const std::size_t e = text.find('E');
    if (e == std::string::npos || e == 0) return false;
    const bool negative = text[0] == '-';
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i) {
        if (text[i] == '.') continue;
        if (text[i] < '0' || text[i] > '9') return false;
        digits += text[i];
    }
    if (digits.empty() || digits.size() > 7) return false;
    digits.resize(7, '0');
    number.mantissa = std::atoll(digits.c_str()) * (negative ? -1 : 1);
    number.exponent = std::strtol(text.c_str() + e + 1, nullptr, 10);
    return true;
}

// The distance between two normal-form texts in units of the seventh
// significant digit of the smaller of the two, or -1 when either is not a
// number text or their signs differ.
inline long long last_digit_distance(const std::string& shown, const std::string& reference)
{
    ShownNumber a, b;
    if (!parse_shown_number(shown, a) || !parse_shown_number(reference, b)) return -1;
    if ((a.mantissa < 0) != (b.mantissa < 0)) return -1;
    // A carry across a power of ten moves the exponent by one.
    if (a.exponent == b.exponent + 1) {
        a.mantissa *= 10;
    } else if (a.exponent + 1 == b.exponent) {
        b.mantissa *= 10;
    } else if (a.exponent != b.exponent) {
        return 1000000000;
    }
    return std::llabs(a.mantissa - b.mantissa);
}

// The text of a value computed in ExtReal, as a calculator writes it.
inline std::string shown_text(ExtReal value)
{
    char out[100];
    write_scaled_part(out, 0, value);
    return out;
}
