/*
 * Implements the test helpers for result texts. A shape check and a comparison of two shown
 * results both use one pattern for the normal form. The comparison tolerates a few units of the
 * seventh digit. The file also has a text-to-double conversion and a command-line run that
 * captures both output streams.
 */
#include "result_texts.h"

#include <cmath>
#include <cstdlib>
#include <regex>
#include <sstream>

#include "cli/command_line.h"

namespace {

// Nonzero normal form only: a nonzero first digit, at most six fraction digits with no trailing
// zero, and an exponent of two or more digits. Zero is matched separately.
const std::regex result_form("-?[1-9](\\.[0-9]{0,5}[1-9])?E[+-][0-9]{2,}");

// Mantissa and decimal exponent of a normal-form text.
void split(const std::string& text, long double& mantissa, long& exponent)
{
    // Callers pass only texts that already matched the pattern, so an 'E' is present.
    const std::size_t e = text.find('E');
    mantissa = std::strtold(text.substr(0, e).c_str(), nullptr);
    exponent = std::strtol(text.c_str() + e + 1, nullptr, 10);
}

}  // namespace

bool is_result_text(const std::string& text)
{
    return text == "0E+00" || std::regex_match(text, result_form);
}

::testing::AssertionResult texts_agree(const std::string& ours, const std::string& reference,
                                       int units)
{
    if (ours == reference) return ::testing::AssertionSuccess();
    if (reference == "0E+00" || !std::regex_match(ours, result_form) ||
        !std::regex_match(reference, result_form)) {
        return ::testing::AssertionFailure() << "\"" << ours << "\" against \"" << reference << "\"";
    }
    long double m1, m2;
    long e1, e2;
    split(ours, m1, e1);
    split(reference, m2, e2);
    // Exponents one apart still compare. For example, ours "9.999999E-01" against "1E+00" scales
    // 9.999999 by 10^-1 to 0.9999999, which is 1e-7 from 1 and within one unit of 1e-6.
    if (std::labs(e1 - e2) <= 1) {
        const long double difference = std::fabs(m1 * std::pow(10.0L, e1 - e2) - m2);
        if (difference <= units * 1e-6L + 1e-12L) return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "\"" << ours << "\" against \"" << reference
                                         << "\" (more than " << units << " unit(s) apart)";
}

double text_value(const std::string& text)
{
    return std::strtod(text.c_str(), nullptr);
}

int run_calx(const std::vector<std::string>& args, std::string& out, std::string& err)
{
    // The empty input stream means the command line can read nothing from stdin.
    std::istringstream in;
    std::ostringstream o, e;
    const int status = run_command_line(args, in, o, e);
    out = o.str();
    err = e.str();
    return status;
}
