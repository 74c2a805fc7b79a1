// calx01: the complex beta function B(p,q) and the incomplete beta function
// B(x,p,q) for a real 0 <= x <= 1, with 0 < Re p, Re q <= 500 and
// -200 <= Im p, Im q <= 200.
#include "beta.h"
#include "shell/calc_definition.h"

namespace {

enum { X, RE_P, IM_P, RE_Q, IM_Q };

const InputDescription inputs[] = {
    {"x:", "x", 0, 1, false, false, "0 <= x <= 1", false, "1", true, "1", 1.0, "   x = ",
     {55, 80}, false},
    {"Re(p):", "Re(p)", 0, 500, true, false, "0 < Re(p) <= 500", false, "", false, "", 0,
     "   Re(p) = ", {55, 110}, false},
    {"Im(p):", "Im(p)", -200, 200, false, false, "-200 <= Im(p) <= 200", true, "0", false, "", 0,
     "   Im(p) = ", {212, 110}, false},
    {"Re(q):", "Re(q)", 0, 500, true, false, "0 < Re(q) <= 500", false, "", false, "", 0,
     "   Re(q) = ", {55, 140}, false},
    {"Im(q):", "Im(q)", -200, 200, false, false, "-200 <= Im(q) <= 200", true, "0", false, "", 0,
     "   Im(q) = ", {212, 140}, false},
};

// A part of p varies: the table lists x (incomplete function only) and q
// above it; a part of q varies: x and p.
const TabulationVariable variables[] = {
    {RE_P, 1e-10, 500, false, RE_P, IM_P, {X, RE_Q, IM_Q, -1}},
    {IM_P, -200, 200, true, RE_P, IM_P, {X, RE_Q, IM_Q, -1}},
    {RE_Q, 1e-10, 500, false, RE_Q, IM_Q, {X, RE_P, IM_P, -1}},
    {IM_Q, -200, 200, true, RE_Q, IM_Q, {X, RE_P, IM_P, -1}},
};

const TabulationDescription tabulation = {variables, 4, "1", "11", false, false};

// With the complete function chosen the x box is disabled and gives x = 1,
// so B(1,p,q) = B(p,q) is computed as the complete function.
void evaluate(const double* values, int)
{
    evaluate_beta(values[X], values[RE_P], values[IM_P], values[RE_Q], values[IM_Q]);
}

}  // namespace

extern const CalcDefinition calx01_definition = {
    "CALX01.EXE",
    "beta",
    {"Complex Beta Function", "複素ベータ関数"},
    inputs,
    5,
    true,
    {"Incomplete beta function", "不完全ベータ関数"},
    {{96, 3, 103, 15}},
    1,
    {{"COMPLEX BETA FUNCTION B(p,q)", "複素ベータ関数 B(p,q)"},
     {"INCOMPLETE COMPLEX BETA FUNCTION B(x,p,q)", "不完全複素ベータ関数 B(x,p,q)"}},
    {{"   Re(B(p,q)) = ", "   Im(B(p,q)) = "}, {"   Re(B(x,p,q)) = ", "   Im(B(x,p,q)) = "}},
    {{" Re(B(p,q))", " Im(B(p,q))"}, {" Re(B(x,p,q))", " Im(B(x,p,q))"}},
    {264, 170, 55, 212, 110, 30, {302, 200}, {15, 202}, {302, 230}},
    {212, 80, 312, 100},
    {15, 228},
    false,
    nullptr,
    0,
    evaluate,
    &tabulation,
};
