// The rounding guard of the Bessel-family calculators (calx02, calx03,
// calx05, calx12): values that their trapezoid sums cannot resolve show
// "ERROR", and what is shown agrees with mpmath.
#include <cmath>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "result_texts.h"
#include "shell/calc_definition.h"

extern const CalcDefinition calx02_definition;
extern const CalcDefinition calx03_definition;
extern const CalcDefinition calx05_definition;
extern const CalcDefinition calx12_definition;

namespace {

const CalcDefinition* definition_of(int calculator)
{
    switch (calculator) {
    case 2: return &calx02_definition;
    case 3: return &calx03_definition;
    case 5: return &calx05_definition;
    default: return &calx12_definition;
    }
}

// Points where the sums cancel far below the size of their samples (the
// mpmath value beside each); without the guard each showed noise. Those of
// calx02, calx03 and calx05 now come from the series and expansions and are
// checked against mpmath in bessel_fallback_test.cpp; the Anger function
// has no other route.
TEST(BesselGuard, UnresolvedValuesShowError)
{
    struct Case {
        const char* what;
        int calculator, choice;
        double v, x, y;
    };
    const Case cases[] = {
        {"Anger J100(20 + i), about 1e-59 (showed -1.4E-17)", 12, 0, 100, 20, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ResultTexts r = evaluate_texts(*definition_of(c.calculator), {c.v, c.x, c.y}, c.choice);
        EXPECT_EQ(r.re, "ERROR");
        EXPECT_EQ(r.im, "ERROR");
        EXPECT_EQ(r.error, 1);
    }
}

struct SweepRow {
    int calculator, choice;
    double v, x, y;
    const char* re;  // mpmath's value
    const char* im;
};

const SweepRow sweep_rows[] = {
#include "reference/guard_sweep_values.inc"
};

// 100 random admissible points of each of the eight functions against
// mpmath: a shown point agrees when each part is within the function's
// tolerance of the value's modulus. calx02, calx03 and calx05 show every
// point, certified by the integrals' error estimates or computed by the
// series and expansions; the caps of the Anger and Weber functions are
// today's counts of points that show "ERROR" and of shown points that do
// not agree.
TEST(BesselGuard, RandomPointsShowErrorOrAgreeWithMpmath)
{
    struct Function {
        const char* name;
        long double tolerance;
        int max_errors, max_off;
    };
    const Function functions[] = {
        {"calx02 Jv", 2e-6, 0, 0},     {"calx02 Nv", 2e-6, 0, 0},  {"calx03 Hv(1)", 2e-6, 0, 0},
        {"calx03 Hv(2)", 2e-6, 0, 0},   {"calx05 Iv", 2e-6, 0, 0},  {"calx05 Kv", 2e-6, 0, 0},
        {"calx12 Jv", 2e-6, 3, 0},      {"calx12 Ev", 2e-6, 5, 0},
    };
    SweepTally tally[8];
    for (const SweepRow& row : sweep_rows) {
        const int function =
            (row.calculator == 2 ? 0 : row.calculator == 3 ? 2 : row.calculator == 5 ? 4 : 6) + row.choice;
        const ResultTexts r = evaluate_texts(*definition_of(row.calculator), {row.v, row.x, row.y}, row.choice);
        const std::string where = "v z: " + point_text({row.v, row.x, row.y}) + ": " + r.re + " " + r.im +
                                  " against " + row.re + " " + row.im;
        if (r.error) {
            tally[function].fail(where);
            EXPECT_EQ(r.re, "ERROR");
            EXPECT_EQ(r.im, "ERROR");
            continue;
        }
        const long double ref[2] = {std::strtold(row.re, nullptr), std::strtold(row.im, nullptr)};
        const std::string shown[2] = {r.re, r.im};
        const long double size = std::hypot(ref[0], ref[1]);
        for (int k = 0; k < 2; ++k) {
            const long double value = std::strtold(shown[k].c_str(), nullptr);
            if (!(std::fabs(value - ref[k]) <= functions[function].tolerance * size)) {
                tally[function].miss(where);
                break;
            }
        }
    }
    for (int f = 0; f < 8; ++f) {
        expect_within_caps(tally[f], functions[f].name, functions[f].max_errors, functions[f].max_off);
    }
}

}  // namespace
