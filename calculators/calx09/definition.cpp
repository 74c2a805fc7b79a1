// calx09: the confluent hypergeometric function F(a,c;z) and the Gauss
// hypergeometric function F(a,b,c;z) for |Re z| <= 100, |Im z| <= 40 and
// real |a|, |b|, |c| <= 10, c not 0 or a negative integer.
#include <cstring>

#include "hypergeometric.h"
#include "shell/calc_definition.h"
#include "xmath/double_math.h"

namespace {

enum { RE_Z, IM_Z, A, B, C };

const InputDescription inputs[] = {
    {"Re(z):", "Re(z)", -100, 100, false, false, "-100 <= Re(z) <= 100", true, "", false, "", 0,
     "   Re(z) = ", {55, 85}, false},
    {"Im(z):", "Im(z)", -40, 40, false, false, "-40 <= Im(z) <= 40", true, "0", false, "", 0,
     "   Im(z) = ", {212, 85}, false},
    {"a:", "a", -10, 10, false, false, "-10 <= a <= 10", true, "", false, "", 0, "   a = ",
     {55, 115}, false},
    {"b:", "b", -10, 10, false, false, "-10 <= b <= 10", true, "", true, "", 0, "   b = ",
     {212, 115}, false},
    {"c:", "c", -10, 10, false, false, "-10 <= c <= 10", true, "", false, "", 0, "   c = ",
     {55, 145}, false},
};

// c = 0, -1, -2, ... makes the denominators (c)_n vanish.
bool c_is_admissible(const double* values)
{
    const double c = values[C];
    return c > 0 || c != dfloor(c);
}

const ExtraCheck extra_checks[] = {
    {c_is_admissible,
     {"The numerical value c is not a minus integer, nor zero.",
      "c の数値は 零、または、負の整数でないこと."},
     {"Information", "お知らせ"},
     C},
};

// F(a,c;0) = F(a,b,c;0) = 1, the series' first term.
bool at_origin(const double* values, int)
{
    return values[RE_Z] == 0 && values[IM_Z] == 0;
}

// The value at the origin is written without evaluating.
void evaluate(const double* values, int choice)
{
    if (at_origin(values, choice)) {
        std::strcpy(result_re, "1E+00");
        std::strcpy(result_im, "0E+00");
        return;
    }
    evaluate_hypergeometric(values[RE_Z], values[IM_Z], values[A], values[B], values[C], choice == 1);
}

}  // namespace

extern const CalcDefinition calx09_definition = {
    "CALX09.EXE",
    "hyper",
    {"Confluent Complex Hypergeometric Function", "合流型複素超幾何関数"},
    inputs,
    5,
    true,
    {"Gauss type", "ガウス型"},
    {{10, 8, 404, 52}},
    1,
    {{"CONFLUENT COMPLEX HYPERGEOMETRIC FUNCTION F(a,c;z)", "合流型複素超幾何関数 F(a,c;z)"},
     {"GAUSS COMPLEX HYPERGEOMETRIC FUNCTION F(a,b,c;z)", "ガウス型複素超幾何関数 F(a,b,c;z)"}},
    {{"   Re(F(a,c;z)) = ", "   Im(F(a,c;z)) = "}, {"   Re(F(a,b,c;z)) = ", "   Im(F(a,b,c;z)) = "}},
    {{nullptr, nullptr}, {nullptr, nullptr}},  // no spreadsheet
    {243, 175, 55, 212, 115, 30, {302, 205}, {15, 207}, {0, 0}},
    {212, 145, 312, 165},
    {0, 0},  // no Esc line: there is no tabulation
    false,
    extra_checks,
    1,
    evaluate,
    nullptr,
    at_origin,
    true,  // the save dialog asks before replacing a file
};
