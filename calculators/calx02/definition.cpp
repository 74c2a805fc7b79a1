// calx02: the Bessel function Jv(z) and the Neumann function Nv(z) for
// -100 <= v <= 100, 0 <= Re z <= 1000, -100 <= Im z <= 100.
#include "bessel_neumann.h"
#include "shell/calc_definition.h"

namespace {

enum { V, RE_Z, IM_Z };

const InputDescription inputs[] = {
    {"v:", "v", -100, 100, false, false, "-100 <= v <= 100", true, "", false, "", 0,
     "   v = ", {55, 50}, false},
    {"Re(z):", "Re(z)", 0, 1000, false, false, "0 <= Re(z) <= 1000", false, "", false, "", 0,
     "   Re(z) = ", {55, 80}, false},
    {"Im(z):", "Im(z)", -100, 100, false, false, "-100 <= Im(z) <= 100", true, "", false, "", 0,
     "   Im(z) = ", {212, 80}, false},
};

const TabulationVariable variables[] = {
    {RE_Z, 0, 1000, false, RE_Z, IM_Z, {V, -1}},
    {IM_Z, -100, 100, true, RE_Z, IM_Z, {V, -1}},
};

const TabulationDescription tabulation = {variables, 2, "0", "10", false, false};

void evaluate(const double* values, int choice)
{
    evaluate_bessel_neumann(values[V], values[RE_Z], values[IM_Z], choice == 1);
}

}  // namespace

// The choice changes the function letter of the heading and of the two
// result labels, so the heading line and both label spots are repainted.
extern const CalcDefinition calx02_definition = {
    "CALX02.EXE",
    "bessel",
    {"Complex Bessel Function", "複素ベッセル関数"},
    inputs,
    3,
    true,
    {"Nv(z) function", "Nv(z) 関数"},
    {{10, 5, 410, 45}, {8, 110, 50, 130}, {165, 110, 207, 130}},
    3,
    {{"COMPLEX BESSEL FUNCTION Jv(z)", "複素ベッセル関数 Jv(z)"},
     {"COMPLEX NEUMANN FUNCTION Nv(z)", "複素ノイマン関数 Nv(z)"}},
    {{"   Re(Jv(z)) = ", "   Im(Jv(z)) = "}, {"   Re(Nv(z)) = ", "   Im(Nv(z)) = "}},
    {{" Re(Jv(z))", " Im(Jv(z))"}, {" Re(Nv(z))", " Im(Nv(z))"}},
    {204, 110, 55, 212, 50, 30, {302, 140}, {15, 142}, {302, 170}},
    {212, 50, 312, 70},
    {15, 168},
    true,
    nullptr,
    0,
    evaluate,
    &tabulation,
};
