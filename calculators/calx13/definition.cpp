// calx13: the unnormalised error function Erf(z) and its complement Erfc(z)
// for -100 <= Re z, Im z <= 100.
#include "erf.h"
#include "shell/calc_definition.h"

namespace {

// Indices into the values array that evaluate reads; the inputs and the tabulation variables refer
// to Re(z) and Im(z) by these same indices.
enum { RE_Z, IM_Z };

const InputDescription inputs[] = {
    {"Re(z):", "Re(z)", -100, 100, false, false, "-100 <= Re(z) <= 100", true, "", false, "", 0,
     "   Re(z) = ", {55, 80}, false},
    {"Im(z):", "Im(z)", -100, 100, false, false, "-100 <= Im(z) <= 100", true, "0", false, "", 0,
     "   Im(z) = ", {212, 80}, false},
};

const TabulationVariable variables[] = {
    {RE_Z, -100, 100, true, RE_Z, IM_Z, {-1}},
    {IM_Z, -100, 100, true, RE_Z, IM_Z, {-1}},
};

const TabulationDescription tabulation = {variables, 2, "0", "10", false, false};

void evaluate(const double* values, int choice)
{
    // Choice 1 passes complementary = true and gives Erfc(z); any other choice gives Erf(z).
    // evaluate_erf writes result_re and result_im itself, so nothing is returned.
    evaluate_erf(values[RE_Z], values[IM_Z], choice == 1);
}

}  // namespace

// The five rectangles, counted by the 5 after them, are the name, limit and result-label areas
// that heading.cpp fills before painting what changes with the choice, so the two lists must stay
// in step.
extern const CalcDefinition calx13_definition = {
    "CALX13.EXE",
    "erf",
    {"Complex Error Function", "複素誤差関数"},
    inputs,
    2,
    true,
    {"Erf(z) function", "Erfc(z) 関数"},
    {{14, 19, 60, 42}, {85, 6, 99, 15}, {83, 39, 93, 52}, {1, 109, 51, 131}, {158, 109, 208, 131}},
    5,
    {{"COMPLEX ERROR FUNCTION Erf(z)", "複素誤差関数 Erf(z)"},
     {"COMPLEX ERROR FUNCTION Erfc(z)", "複素誤差関数 Erfc(z)"}},
    {{"   Re(Erf(z)) = ", "   Im(Erf(z)) = "}, {"   Re(Erfc(z)) = ", "   Im(Erfc(z)) = "}},
    {{" Re(Erf(z))", " Im(Erf(z))"}, {" Re(Erfc(z))", " Im(Erfc(z))"}},
    {204, 110, 55, 212, 50, 30, {302, 140}, {10, 142}, {302, 170}},
    {302, 20, 402, 40},
    {15, 168},
    false,
    nullptr,
    0,
    evaluate,
    &tabulation,
};
