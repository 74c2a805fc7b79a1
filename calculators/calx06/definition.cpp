// calx06: the Hurwitz zeta function Z(z,a) and its derivative dZ(z,a)/dz
// for 0 <= Re z <= 100, -100 <= Im z <= 100, 0 < a <= 10.
#include "shell/calc_definition.h"
#include "zeta.h"

namespace {

// The enumerators index both the rows of inputs and the values array passed to evaluate, so their
// order has to match the rows: a, then Re(z), then Im(z).
enum { A, RE_Z, IM_Z };

const InputDescription inputs[] = {
    {"a:", "a", 0, 10, true, false, "0 < a <= 10", false, "", false, "", 0, "   a = ", {55, 85}, false},
    {"Re(z):", "Re(z)", 0, 100, false, false, "0 <= Re(z) <= 100", false, "", false, "", 0,
     "   Re(z) = ", {55, 112}, false},
    {"Im(z):", "Im(z)", -100, 100, false, false, "-100 <= Im(z) <= 100", true, "0", false, "", 0,
     "   Im(z) = ", {212, 112}, false},
};

// Tabulation can sweep either Re(z) over 0 to 100 or Im(z) over -100 to 100. Both write their
// results to the Re(z) and Im(z) columns and carry a in the preamble. Only the Im(z) sweep has the
// third field set.
const TabulationVariable variables[] = {
    {RE_Z, 0, 100, false, RE_Z, IM_Z, {A, -1}},
    {IM_Z, -100, 100, true, RE_Z, IM_Z, {A, -1}},
};

// The count 2 has to match the length of variables, because it is written by hand here rather than
// taken with std::size.
const TabulationDescription tabulation = {variables, 2, "2", "12", false, false};

void evaluate(const double* values, int choice)
{
    // Choice 1 (the checked dZ(z,a)/dz box) selects the derivative. Any other choice evaluates
    // Z(z,a) itself.
    evaluate_zeta(values[A], values[RE_Z], values[IM_Z], choice == 1);
}

}  // namespace

// The two choice repaint rectangles here repeat CHOICE_REPAINT in heading.cpp, so they have to be
// changed together.
extern const CalcDefinition calx06_definition = {
    "CALX06.EXE",
    "zeta",
    {"Hurwitz Complex Zeta Function", "フルウィッツの複素ツェータ関数"},
    inputs,
    3,
    true,
    {"dZ(z,a)/dz function", "dZ(z,a)/dz 関数"},
    {{9, 138, 51, 160}, {166, 138, 208, 160}},
    2,
    {{"HURWITZ COMPLEX ZETA FUNCTION Z(z,a)", "フルウィッツの複素ツェータ関数 Z(z,a)"},
     {"DIFFERENTIATED HURWITZ COMPLEX ZETA FUNCTION dZ(z,a)/dz",
      "微分フルウィッツの複素ツェータ関数 dZ(z,a)/dz"}},
    {{"   Re(Z(z,a)) = ", "   Im(Z(z,a)) = "}, {"   Re(dZ(z,a)/dz) = ", "   Im(dZ(z,a)/dz) = "}},
    {{" Re(Z(z,a))", " Im(Z(z,a))"}, {" Re(dZ(z,a)/dz)", " Im(dZ(z,a)/dz)"}},
    {226, 139, 55, 212, 85, 27, {302, 166}, {15, 168}, {302, 193}},
    {212, 85, 312, 105},
    {15, 191},
    false,
    nullptr,
    0,
    evaluate,
    &tabulation,
};
