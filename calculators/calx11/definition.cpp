// calx11: the polygamma functions Psi(k,z) for k = 0 ... 5,
// 0 < Re z <= 1000, -100 <= Im z <= 100. The order k is a drop-down list.
#include "polygamma.h"
#include "shell/calc_definition.h"

namespace {

// Indices into the inputs table and the values array, which must stay in this order.
enum { K, RE_Z, IM_Z };

// Only the k row sets the last field, and the file's own comment says k is a drop-down list, which
// limits it to the integers 0 to 5 with default "0".
const InputDescription inputs[] = {
    {"k:", "k", 0, 5, false, false, "k = 0, 1, 2, 3, 4, 5", false, "0", false, "", 0,
     "   k = ", {55, 85}, true},
    {"Re(z):", "Re(z)", 0, 1000, true, false, "0 < Re(z) <= 1000", false, "", false, "", 0,
     "   Re(z) = ", {55, 115}, false},
    {"Im(z):", "Im(z)", -100, 100, false, false, "-100 <= Im(z) <= 100", true, "0", false, "", 0,
     "   Im(z) = ", {212, 115}, false},
};

// k stays fixed while a part of z is tabulated; Re(z) starts at 1e-10 because zero lies outside 0
// < Re(z).
const TabulationVariable variables[] = {
    {RE_Z, 1e-10, 1000, false, RE_Z, IM_Z, {K, -1}},
    {IM_Z, -100, 100, true, RE_Z, IM_Z, {K, -1}},
};

const TabulationDescription tabulation = {variables, 2, "1", "11", false, false};

void evaluate(const double* values, int)
{
    // k comes in as a double and is truncated to an int order; 0 selects the digamma path inside
    // evaluate_polygamma.
    evaluate_polygamma(static_cast<int>(values[K]), values[RE_Z], values[IM_Z]);
}

}  // namespace

// Unlike calx10, the second title, heading and label pairs here repeat the first ones.
extern const CalcDefinition calx11_definition = {
    "CALX11.EXE",
    "polygamma",
    {"Complex Polygamma Functions", "複素ポリガンマ関数"},
    inputs,
    3,
    false,
    {"", ""},
    {},
    0,
    {{"COMPLEX POLYGAMMA FUNCTIONS Psi(k,z)", "複素ポリガンマ関数 Psi(k,z)"},
     {"COMPLEX POLYGAMMA FUNCTIONS Psi(k,z)", "複素ポリガンマ関数 Psi(k,z)"}},
    {{"   Re(Psi(k,z)) = ", "   Im(Psi(k,z)) = "}, {"   Re(Psi(k,z)) = ", "   Im(Psi(k,z)) = "}},
    {{" Re(Psi(k,z))", " Im(Psi(k,z))"}, {" Re(Psi(k,z))", " Im(Psi(k,z))"}},
    {211, 145, 55, 212, 85, 30, {302, 175}, {0, 0}, {195, 175}},
    {212, 85, 312, 105},
    {10, 173},
    false,
    nullptr,
    0,
    evaluate,
    &tabulation,
};
