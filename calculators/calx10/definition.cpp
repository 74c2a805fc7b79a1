// calx10: the lower incomplete gamma function g(z,p) with a complex upper
// limit, for 0 < p <= 1000, 0 < Re z <= 10000, -10000 <= Im z <= 10000.
#include "lower_gamma.h"
#include "shell/calc_definition.h"

namespace {

// Indices into both the inputs table and the values array passed to evaluate, so their order must
// match the rows below.
enum { P, RE_Z, IM_Z };

// The range texts give the accepted intervals: zero is excluded for p and Re(z), while Im(z) may
// be zero and is the only row carrying the default text "0".
const InputDescription inputs[] = {
    {"p:", "p", 0, 1000, true, false, "0 < p <= 1000", false, "", false, "", 0, "   p = ",
     {55, 80}, false},
    {"Re(z):", "Re(z)", 0, 10000, true, false, "0 < Re(z) <= 10000", false, "", false, "", 0,
     "   Re(z) = ", {55, 110}, false},
    {"Im(z):", "Im(z)", -10000, 10000, false, false, "-10000 <= Im(z) <= 10000", true, "0", false,
     "", 0, "   Im(z) = ", {212, 110}, false},
};

// Either part of z can be tabulated with p held fixed; Re(z) starts at 1e-10 rather than 0 so that
// every tabulated value stays inside the open range 0 < Re(z).
const TabulationVariable variables[] = {
    {RE_Z, 1e-10, 10000, false, RE_Z, IM_Z, {P, -1}},
    {IM_Z, -10000, 10000, true, RE_Z, IM_Z, {P, -1}},
};

const TabulationDescription tabulation = {variables, 2, "1", "11", false, false};

// The second argument is unused; the three values arrive in enum order.
void evaluate(const double* values, int)
{
    evaluate_lower_gamma(values[P], values[RE_Z], values[IM_Z]);
}

}  // namespace

// The count 3 must equal the number of rows in inputs.
extern const CalcDefinition calx10_definition = {
    "CALX10.EXE",
    "lowergamma",
    {"Incomplete Complex Gamma Function", "不完全複素ガンマ関数"},
    inputs,
    3,
    false,
    {"", ""},
    {},
    0,
    {{"INCOMPLETE COMPLEX GAMMA FUNCTION g(z,p)", "不完全複素ガンマ関数 g(z,p)"}, {"", ""}},
    {{"   Re(g(z,p)) = ", "   Im(g(z,p)) = "}, {"", ""}},
    {{" Re(g(z,p))", " Im(g(z,p))"}, {"", ""}},
    {208, 140, 55, 212, 80, 30, {302, 170}, {0, 0}, {195, 170}},
    {302, 30, 402, 50},
    {10, 168},
    false,
    nullptr,
    0,
    evaluate,
    &tabulation,
};
