// Result texts from base-10 log-magnitudes, and input values for the files.
#include "format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "calc_definition.h"
#include "xmath/double_math.h"
#include "xmath/kernel.h"

namespace {

// The mantissa m (1 <= m < 10, or 10 after rounding) as printed with six
// decimals, cut after its last significant digit; a whole number keeps only
// its integer digits.
std::string mantissa_text(double m)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%-15.6f", m);
    std::string text = buffer;
    if (m == dfloor(m)) return text.substr(0, text.find('.'));
    const std::size_t last = text.find_last_not_of(" 0");
    return text.substr(0, last + 1);
}

// The exponent with its sign and at least two digits: +00, -01, +123, -1234.
std::string exponent_text(double exponent)
{
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%-14f", exponent);
    const std::string digits = std::string(buffer).substr(0, std::string(buffer).find('.'));
    if (digits.size() == 1) return "+0" + digits;
    if (digits.size() == 2 && digits[0] == '-') return "-0" + digits.substr(1);
    if (digits.size() == 2) return "+" + digits;
    if (exponent > 0) return "+" + digits;
    return digits;
}

}  // namespace

void format_scientific(char* out, double log10_magnitude, bool negative)
{
    if (!std::isfinite(log10_magnitude)) {
        std::strcpy(out, "ERROR");
        return;
    }
    // L = I + F with 0 <= F < 1.
    double I = std::trunc(log10_magnitude);
    double F = log10_magnitude - I;
    if (F < 0) {
        F += 1;
        I -= 1;
    }
    double m = dpow(10.0, F);
    std::string M = mantissa_text(m);

    // Printing may round 9.9999995 and above up to "10": carry into the exponent.
    const double printed = std::strtod(M.c_str(), nullptr);
    if (std::fabs(printed) >= 10) {
        m = printed * 0.1;
        M = mantissa_text(m);
        I += 1;
    }
    if (!M.empty() && M.back() == '.') M.pop_back();

    if (tabulation_mode) {
        if (M.size() == 1) {
            M += ".000000";
        } else {
            while (M.size() < 8) M += '0';
        }
        if (!negative) M = " " + M;
    }
    const std::string text = (negative ? "-" : "") + M + "E" + exponent_text(I);
    std::strcpy(out, text.c_str());
}

const char* zero_text()
{
    return tabulation_mode ? " 0.000000E+00" : "0E+00";
}

std::string format_input_value(double value)
{
    if (value == 0) return "0";
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%-24.11f", value);
    std::string text = buffer;
    if (value == dfloor(value)) return text.substr(0, text.find('.'));
    // Strip the padding and trailing zeros of the 24-character field; the
    // "." stays even when every decimal was 0.
    std::size_t end = text.size();
    const std::size_t limit = text.size() > 24 ? text.size() - 24 : 0;
    while (end > limit && (text[end - 1] == ' ' || text[end - 1] == '0')) --end;
    return text.substr(0, end);
}

std::string exact_input_text(double value)
{
    const std::string text = format_input_value(value);
    if (std::isnan(value) || std::strtod(text.c_str(), nullptr) == value) return text;
    // Enough room for the integer digits of any double and the 1074
    // decimals of the smallest one.
    std::vector<char> buffer(1400);
    for (int decimals = 12;; ++decimals) {
        std::snprintf(buffer.data(), buffer.size(), "%.*f", decimals, value);
        if (std::strtod(buffer.data(), nullptr) == value) break;
    }
    std::string exact = buffer.data();
    exact.erase(exact.find_last_not_of('0') + 1);
    return exact;
}

void write_scaled_part(char* out, ExtReal exponent, ExtReal factor)
{
    if (factor == 0) {
        std::strcpy(out, zero_text());
        return;
    }
    const bool negative = factor < 0;
    write_log_part(out, exponent + ext_log(negative ? -factor : factor), negative);
}

void write_log_part(char* out, ExtReal ln_magnitude, bool negative)
{
    format_scientific(out, static_cast<double>(ln_magnitude * log10_e()), negative);
}
