// calx03: the Hankel functions Hv(1;z) and Hv(2;z) for -100 <= v <= 100,
// 0 <= Re z <= 1000, -100 <= Im z <= 100.
#include "hankel.h"
#include "shell/calc_definition.h"

namespace {

enum { V, RE_Z, IM_Z };

const InputDescription inputs[] = {
    {"v:", "v", -100, 100, false, false, "-100 <= v <= 100", true, "", false, "", 0,
     "   v = ", {58, 50}, false},
    {"Re(z):", "Re(z)", 0, 1000, false, false, "0 <= Re(z) <= 1000", false, "", false, "", 0,
     "   Re(z) = ", {58, 80}, false},
    {"Im(z):", "Im(z)", -100, 100, false, false, "-100 <= Im(z) <= 100", true, "", false, "", 0,
     "   Im(z) = ", {215, 80}, false},
};

const TabulationVariable variables[] = {
    {RE_Z, 0, 1000, false, RE_Z, IM_Z, {V, -1}},
    {IM_Z, -100, 100, true, RE_Z, IM_Z, {V, -1}},
};

const TabulationDescription tabulation = {variables, 2, "0", "10", false, false};

void evaluate(const double* values, int choice)
{
    evaluate_hankel(values[V], values[RE_Z], values[IM_Z], choice == 1);
}

}  // namespace

// The choice changes the superscript "(1)" / "(2)" of the heading and of the
// two result labels, so the heading line and both label spots are repainted.
extern const CalcDefinition calx03_definition = {
    "CALX03.EXE",
    "hankel",
    {"Complex Hankel Function", "複素ハンケル関数"},
    inputs,
    3,
    true,
    {"Hv(2)(z) function", "Hv(2)(z) 関数"},
    {{10, 5, 410, 45}, {11, 110, 53, 130}, {168, 110, 210, 130}},
    3,
    {{"COMPLEX HANKEL FUNCTION Hv(1;z)", "複素ハンケル関数 Hv(1;z)"},
     {"COMPLEX HANKEL FUNCTION Hv(2;z)", "複素ハンケル関数 Hv(2;z)"}},
    {{"   Re(Hv(1;z)) = ", "   Im(Hv(1;z)) = "}, {"   Re(Hv(2;z)) = ", "   Im(Hv(2;z)) = "}},
    {{" Re(Hv(1;z))", " Im(Hv(1;z))"}, {" Re(Hv(2;z))", " Im(Hv(2;z))"}},
    {204, 110, 58, 215, 50, 30, {302, 140}, {15, 142}, {302, 170}},
    {215, 50, 315, 70},
    {15, 168},
    true,
    nullptr,
    0,
    evaluate,
    &tabulation,
};
