// Helpers of the calculator tests: one evaluation as the shell runs it, the
// comparison of a shown text with a reference table entry, the shape of a
// well-formed result text, and a run of the command line.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "shell/calc_definition.h"

struct ResultTexts {
    std::string re;
    std::string im;
    int error;  // calc_error after the evaluation
};

// Evaluates as a Calculation (or, with `tabulating`, a tabulation row) does.
inline ResultTexts evaluate_texts(const CalcDefinition& definition, std::initializer_list<double> values,
                                  int chosen, bool tabulating = false)
{
    std::vector<double> v(values);
    clear_result_buffers();
    calc_error = 0;
    choice = chosen;
    tabulation_mode = tabulating;
    definition.evaluate(v.data(), chosen);
    tabulation_mode = false;
    ResultTexts texts = {result_re, result_im, calc_error};
    calc_error = 0;
    return texts;
}

// One part of a reference table row: the correctly rounded text and the
// texts of the two ends of the part's tolerance interval.
struct ReferencePart {
    const char* rounded;
    const char* low;
    const char* high;
};

// The shown text is the rounded reference, or, where the tolerance interval
// crosses rounding steps of the seventh digit, a text inside the interval.
inline bool matches_reference(const std::string& text, const ReferencePart& reference)
{
    if (text == reference.rounded) return true;
    const std::string low = reference.low;
    const std::string high = reference.high;
    if (low == high) return false;
    if (text == low || text == high) return true;
    static const std::regex number("-?[1-9](\\.[0-9]{1,6})?E[+-][0-9]{2,}|0E\\+00");
    if (!std::regex_match(text, number)) return false;
    const long double v = std::strtold(text.c_str(), nullptr);
    long double a = std::strtold(low.c_str(), nullptr);
    long double b = std::strtold(high.c_str(), nullptr);
    if (a > b) std::swap(a, b);
    return a <= v && v <= b;
}

// Both result texts against the references of their parts.
inline void expect_result_texts(const ReferencePart& re, const ReferencePart& im)
{
    EXPECT_TRUE(matches_reference(result_re, re)) << result_re << " against " << re.rounded;
    EXPECT_TRUE(matches_reference(result_im, im)) << result_im << " against " << im.rounded;
}

// A value for a random sweep over [low, high]: zero one time in ten, whole
// and half-whole values, values spread over the range, and magnitudes
// spread over nine decades (of either sign where the range has both).
inline double pick_admissible(std::mt19937& random, double low, double high)
{
    std::uniform_real_distribution<double> unit(0, 1);
    const double u = unit(random);
    if (u < 0.1) return 0.0;
    if (u < 0.25) return std::round(2 * (low + (high - low) * unit(random))) / 2;
    if (u < 0.6) return low + (high - low) * unit(random);
    const double sign = low < 0 && unit(random) < 0.5 ? -1 : 1;
    return sign * high * std::pow(10.0, -9 * unit(random));
}

// A result in normal form ("1.644934E+00", "-5E-01", "0E+00"), or with
// `tabulating` in the fixed-width form (" 1.644934E+00", " 0.000000E+00").
inline bool is_number_text(const std::string& text, bool tabulating = false)
{
    static const std::regex normal("-?[1-9](\\.[0-9]{0,5}[1-9])?E[+-][0-9]{2,}|0E\\+00");
    static const std::regex fixed("[ -][0-9]\\.[0-9]{6}E[+-][0-9]{2,}");
    return std::regex_match(text, tabulating ? fixed : normal);
}

// The value a pair of result texts shows; false for a failure text or an
// infinity.
inline bool shown_value(const std::string& re, const std::string& im, std::complex<long double>& value,
                        bool tabulating = false)
{
    if (!is_number_text(re, tabulating) || !is_number_text(im, tabulating)) return false;
    value = {std::strtold(re.c_str(), nullptr), std::strtold(im.c_str(), nullptr)};
    return true;
}

inline bool shown_value(const ResultTexts& texts, std::complex<long double>& value)
{
    return shown_value(texts.re, texts.im, value);
}

// Terms that an identity makes sum to zero do so within `tolerance` of the
// largest of them. Shown parts are rounded to seven digits, so a few 1e-7 of
// the largest term is the floor of any tolerance.
inline bool sums_to_zero(std::initializer_list<std::complex<long double>> terms, long double tolerance)
{
    std::complex<long double> sum = 0;
    long double largest = 0;
    for (const std::complex<long double>& term : terms) {
        sum += term;
        largest = std::max(largest, std::abs(term));
    }
    return std::abs(sum) <= tolerance * largest;
}

// The inputs of a point, each with the 17 digits that give back its double.
inline std::string point_text(std::initializer_list<double> values)
{
    std::string text;
    char buffer[32];
    for (double value : values) {
        std::snprintf(buffer, sizeof buffer, "%.17g", value);
        if (!text.empty()) text += ' ';
        text += buffer;
    }
    return text;
}

// A random sweep's counts of points that show a failure text and of points
// whose values miss their check, with the first few of each for the report.
struct SweepTally {
    int failed = 0;
    int off = 0;
    std::string failed_points;
    std::string off_points;

    void fail(const std::string& where)
    {
        if (++failed <= 10) failed_points += "\n    " + where;
    }
    void miss(const std::string& where)
    {
        if (++off <= 10) off_points += "\n    " + where;
    }
};

// The counts stay within their caps (today's levels: lower a cap when a
// change brings its count down).
inline void expect_within_caps(const SweepTally& tally, const std::string& function, int max_failed,
                               int max_off)
{
    EXPECT_LE(tally.failed, max_failed) << function << ": points with a failure text" << tally.failed_points;
    EXPECT_LE(tally.off, max_off) << function << ": points whose values miss" << tally.off_points;
}

// Runs `calx args...` and returns its exit status with what it printed.
inline int run_calx(const std::vector<std::string>& args, std::string& out, std::string& err)
{
    std::istringstream in;
    std::ostringstream o, e;
    const int status = run_command_line(args, in, o, e);
    out = o.str();
    err = e.str();
    return status;
}

// A command line of calx with the exit status and the two outputs it gives.
struct CalxRun {
    std::vector<std::string> args;
    int status;
    const char* out;
    const char* err;
};

// Runs the command line; expects its exit status and both outputs.
inline void expect_calx_run(const CalxRun& run)
{
    std::string out, err;
    EXPECT_EQ(run_calx(run.args, out, err), run.status) << run.args.back();
    EXPECT_EQ(out, run.out) << run.args.back();
    EXPECT_EQ(err, run.err) << run.args.back();
}
