// calx04: the complex gamma function G(z) and the incomplete gamma function
// G(p,z) for 0 <= p <= 10000, 0 < Re z <= 1000, -500 <= Im z <= 500.
#include "gamma.h"
#include "shell/calc_definition.h"

namespace {

// Indices into both the values array and the inputs table below, so this order must match the
// order of the entries in inputs.
enum { P, RE_Z, IM_Z };

const InputDescription inputs[] = {
    {"p:", "p", 0, 10000, false, false, "0 <= p <= 10000", false, "0", true, "0", 0,
     "   p = ", {55, 80}, false},
    {"Re(z):", "Re(z)", 0, 1000, true, false, "0 < Re(z) <= 1000", false, "", false, "", 0,
     "   Re(z) = ", {55, 110}, false},
    {"Im(z):", "Im(z)", -500, 500, false, false, "-500 <= Im(z) <= 500", true, "0", false, "", 0,
     "   Im(z) = ", {212, 110}, false},
};

// Re(z) is swept from 1e-10 rather than 0 so that every tabulated point keeps Re z > 0. Each row's
// preamble names p as its fixed input.
const TabulationVariable variables[] = {
    {RE_Z, 1e-10, 1000, false, RE_Z, IM_Z, {P, -1}},
    {IM_Z, -500, 500, true, RE_Z, IM_Z, {P, -1}},
};

// The 2 is the length of variables; "1" and "11" are the default limits of the sweep.
const TabulationDescription tabulation = {variables, 2, "1", "11", false, false};

void evaluate(const double* values, int choice)
{
    // Choice 1 is the incomplete function. evaluate_gamma still shows the complete G(z) when p is
    // 0.
    evaluate_gamma(values[P], values[RE_Z], values[IM_Z], choice == 1);
}

}  // namespace

// The single repaint rectangle covers just the integral's lower limit in the heading, the only
// place that changes between "p" and "0" when the choice flips.
extern const CalcDefinition calx04_definition = {
    "CALX04.EXE",
    "gamma",
    {"Complex Gamma Function", "複素ガンマ関数"},
    inputs,
    3,
    true,
    {"Incomplete gamma function", "不完全ガンマ関数"},
    {{87, 37, 95, 51}},
    1,
    {{"COMPLEX GAMMA FUNCTION G(z)", "複素ガンマ関数 G(z)"},
     {"INCOMPLETE COMPLEX GAMMA FUNCTION G(p,z)", "不完全複素ガンマ関数 G(p,z)"}},
    {{"   Re(G(z)) = ", "   Im(G(z)) = "}, {"   Re(G(p,z)) = ", "   Im(G(p,z)) = "}},
    {{" Re(G(z))", " Im(G(z))"}, {" Re(G(p,z))", " Im(G(p,z))"}},
    {234, 140, 55, 212, 80, 30, {302, 170}, {15, 172}, {302, 200}},
    {212, 80, 312, 100},
    {15, 198},
    false,
    nullptr,
    0,
    evaluate,
    &tabulation,
};
