// calx07: the Struve function Hv(z) and the modified Struve function Lv(z)
// for 0 <= v <= 100, -100 <= Re z <= 100, -100 <= Im z <= 100.
#include "shell/calc_definition.h"
#include "struve.h"

namespace {

enum { V, RE_Z, IM_Z };

const InputDescription inputs[] = {
    {"v:", "v", 0, 100, false, false, "0 <= v <= 100", false, "", false, "", 0,
     "   v = ", {55, 115}, false},
    {"Re(z):", "Re(z)", -100, 100, false, false, "-100 <= Re(z) <= 100", true, "", false, "", 0,
     "   Re(z) = ", {55, 145}, false},
    {"Im(z):", "Im(z)", -100, 100, false, false, "-100 <= Im(z) <= 100", true, "", false, "", 0,
     "   Im(z) = ", {212, 145}, false},
};

const TabulationVariable variables[] = {
    {RE_Z, -100, 100, true, RE_Z, IM_Z, {V, -1}},
    {IM_Z, -100, 100, true, RE_Z, IM_Z, {V, -1}},
};

const TabulationDescription tabulation = {variables, 2, "0", "10", false, false};

void evaluate(const double* values, int choice)
{
    evaluate_struve(values[V], values[RE_Z], values[IM_Z], choice == 1);
}

}  // namespace

// The choice changes the whole formula heading (the Hv integral or the Lv
// relation) and the two result labels, so the heading and both label spots
// are repainted.
extern const CalcDefinition calx07_definition = {
    "CALX07.EXE",
    "struve",
    {"Struve Function", "ストルーヴェ関数"},
    inputs,
    3,
    true,
    {"Lv(z) function", "Lv(z) 関数"},
    {{0, 0, 420, 110}, {8, 175, 50, 195}, {165, 175, 207, 195}},
    3,
    {{"STRUVE FUNCTION Hv(z)", "ストルーヴェ関数 Hv(z)"}, {"STRUVE FUNCTION Lv(z)", "ストルーヴェ関数 Lv(z)"}},
    {{"   Re(Hv(z)) = ", "   Im(Hv(z)) = "}, {"   Re(Lv(z)) = ", "   Im(Lv(z)) = "}},
    {{" Re(Hv(z))", " Im(Hv(z))"}, {" Re(Lv(z))", " Im(Lv(z))"}},
    {269, 175, 55, 212, 115, 30, {302, 205}, {15, 207}, {302, 235}},
    {212, 115, 312, 135},
    {15, 233},
    true,
    nullptr,
    0,
    evaluate,
    &tabulation,
};
