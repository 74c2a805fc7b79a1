// calx14: the exponential integrals Ei(-z) and Ei_bar(z) (the principal
// value) for 0 < Re z <= 1000, -500 <= Im z <= 500.
#include "expint.h"
#include "shell/calc_definition.h"

namespace {

// Indices into the values array that evaluate reads; the tabulation variables refer to the same
// indices.
enum { RE_Z, IM_Z };

const InputDescription inputs[] = {
    {"Re(z):", "Re(z)", 0, 1000, true, false, "0 < Re(z) <= 1000", false, "", false, "", 0,
     "   Re(z) = ", {55, 88}, false},
    {"Im(z):", "Im(z)", -500, 500, false, false, "-500 <= Im(z) <= 500", true, "0", false, "", 0,
     "   Im(z) = ", {212, 88}, false},
};

// Re(z) is tabulated from 1e-10 rather than 0, so every tabulated point keeps the 0 < Re(z) that
// the input's range states.
const TabulationVariable variables[] = {
    {RE_Z, 1e-10, 1000, false, RE_Z, IM_Z, {-1}},
    {IM_Z, -500, 500, true, RE_Z, IM_Z, {-1}},
};

const TabulationDescription tabulation = {variables, 2, "1", "11", false, true};

void evaluate(const double* values, int choice)
{
    // Choice 1 computes Ei_bar(z) and any other choice Ei(-z); evaluate_expint writes the result
    // texts or a failure itself.
    evaluate_expint(values[RE_Z], values[IM_Z], choice == 1);
}

}  // namespace

// The titles, result labels and tabulation headings each come in pairs, Ei(-z) first and Ei_bar(z)
// second, the order that evaluate's choice == 1 test follows.
extern const CalcDefinition calx14_definition = {
    "CALX14.EXE",
    "expint",
    {"Complex Exponential Integrals", "複素指数積分"},
    inputs,
    2,
    true,
    {"Ei(z) function", "Ei(z) 関数"},
    {{7, 117, 51, 139}, {164, 117, 208, 139}},
    2,
    {{"COMPLEX EXPONENTIAL INTEGRAL Ei(-z)", "複素指数積分 Ei(-z)"},
     {"COMPLEX EXPONENTIAL INTEGRAL Ei_bar(z)", "複素指数積分 Ei_bar(z)"}},
    {{"   Re(Ei(-z)) = ", "   Im(Ei(-z)) = "}, {"   Re(Ei_bar(z)) = ", "   Im(Ei_bar(z)) = "}},
    {{" Re(Ei(-z))", " Im(Ei(-z))"}, {" Re(Ei_bar(z))", " Im(Ei_bar(z))"}},
    {212, 118, 55, 212, 58, 30, {302, 148}, {15, 150}, {302, 178}},
    {187, 148, 287, 168},
    {15, 176},
    false,
    nullptr,
    0,
    evaluate,
    &tabulation,
};
