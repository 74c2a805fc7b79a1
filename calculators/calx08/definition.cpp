// calx08: the incomplete beta function B(z,p,q) with a complex upper limit,
// for 0 < p, q <= 500 and z in the open rectangle 0 < Re z < 1, |Im z| < 1.
#include "complex_limit_beta.h"
#include "shell/calc_definition.h"

namespace {

enum { P, Q, RE_Z, IM_Z };

const InputDescription inputs[] = {
    {"p:", "p", 0, 500, true, false, "0 < p <= 500", false, "", false, "", 0, "   p = ", {55, 80},
     false},
    {"q:", "q", 0, 500, true, false, "0 < q <= 500", false, "", false, "", 0, "   q = ",
     {212, 80}, false},
    {"Re(z):", "Re(z)", 0, 1, true, true, "0 < Re(z) < 1", false, "", false, "", 0, "   Re(z) = ",
     {55, 110}, false},
    {"Im(z):", "Im(z)", -1, 1, true, true, "-1 < Im(z) < 1", true, "0", false, "", 0,
     "   Im(z) = ", {212, 110}, false},
};

// The table always spans the whole open interval of the varying part; its
// minimum and maximum boxes are disabled, so they get no default texts.
const TabulationVariable variables[] = {
    {RE_Z, 0, 1, false, RE_Z, IM_Z, {P, Q, -1}},
    {IM_Z, -1, 1, true, RE_Z, IM_Z, {P, Q, -1}},
};

const TabulationDescription tabulation = {variables, 2, "", "", true, false};

void evaluate(const double* values, int)
{
    evaluate_complex_limit_beta(values[P], values[Q], values[RE_Z], values[IM_Z]);
}

}  // namespace

extern const CalcDefinition calx08_definition = {
    "CALX08.EXE",
    "incbeta",
    {"Incomplete Complex Beta Function", "不完全複素ベータ関数"},
    inputs,
    4,
    false,
    {"", ""},
    {},
    0,
    {{"INCOMPLETE COMPLEX BETA FUNCTION B(z,p,q)", "不完全複素ベータ関数 B(z,p,q)"}, {"", ""}},
    {{"   Re(B(z,p,q)) = ", "   Im(B(z,p,q)) = "}, {"", ""}},
    {{" Re(B(z,p,q))", " Im(B(z,p,q))"}, {"", ""}},
    {208, 140, 55, 212, 80, 30, {302, 170}, {0, 0}, {195, 170}},
    {302, 30, 402, 50},
    {10, 168},
    false,
    nullptr,
    0,
    evaluate,
    &tabulation,
};
