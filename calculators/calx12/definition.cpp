// calx12: the Anger function Jv(z) and the Weber function Ev(z) for
// -100 <= v <= 100, 0 <= Re z <= 1000, -100 <= Im z <= 100.
#include "anger_weber.h"
#include "shell/calc_definition.h"

namespace {

enum { V, RE_Z, IM_Z };

const InputDescription inputs[] = {
    {"v:", "v", -100, 100, false, false, "-100 <= v <= 100", true, "", false, "", 0,
     "   v = ", {55, 80}, false},
    {"Re(z):", "Re(z)", 0, 1000, false, false, "0 <= Re(z) <= 1000", false, "", false, "", 0,
     "   Re(z) = ", {55, 110}, false},
    {"Im(z):", "Im(z)", -100, 100, false, false, "-100 <= Im(z) <= 100", true, "", false, "", 0,
     "   Im(z) = ", {212, 110}, false},
};

const TabulationVariable variables[] = {
    {RE_Z, 0, 1000, false, RE_Z, IM_Z, {V, -1}},
    {IM_Z, -100, 100, true, RE_Z, IM_Z, {V, -1}},
};

const TabulationDescription tabulation = {variables, 2, "0", "10", false, false};

void evaluate(const double* values, int choice)
{
    evaluate_anger_weber(values[V], values[RE_Z], values[IM_Z], choice == 1);
}

}  // namespace

// The choice changes the heading's letter and integrand word and the two
// result labels, so the heading line and both label spots are repainted.
extern const CalcDefinition calx12_definition = {
    "CALX12.EXE",
    "anger",
    {"Anger Function and Weber Function", "アェンガー関数とウェーバー関数"},
    inputs,
    3,
    true,
    {"Weber function", "ウェーバー関数"},
    {{10, 5, 410, 56}, {8, 140, 50, 160}, {165, 140, 207, 160}},
    3,
    {{"ANGER FUNCTION Jv(z)", "アェンガー関数 Jv(z)"}, {"WEBER FUNCTION Ev(z)", "ウェーバー関数 Ev(z)"}},
    {{"   Re(Jv(z)) = ", "   Im(Jv(z)) = "}, {"   Re(Ev(z)) = ", "   Im(Ev(z)) = "}},
    {{" Re(Jv(z))", " Im(Jv(z))"}, {" Re(Ev(z))", " Im(Ev(z))"}},
    {234, 140, 55, 212, 80, 30, {302, 170}, {15, 172}, {302, 200}},
    {212, 80, 312, 100},
    {15, 198},
    true,
    nullptr,
    0,
    evaluate,
    &tabulation,
};
