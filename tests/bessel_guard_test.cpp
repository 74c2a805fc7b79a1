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
// mpmath value beside each); without the guard each showed noise. The
// series and expansions of the Bessel family now give them (mpmath's
// texts; a part below 1e-10 of the other may show as 0E+00).
TEST(BesselGuard, UnresolvedValuesShowError)
{
    struct Case {
        const char* what;
        int calculator, choice;
        double v, x, y;
        // The texts once another route resolves the value (mpmath's,
        // correctly rounded); null while the guard's ERROR is the answer.
        const char* re = nullptr;
        const char* im = nullptr;
    };
    const Case cases[] = {
        {"J100(1) = 8.4e-189 (showed -5.4E-17)", 2, 0, 100, 1, 0, "8.431829E-189", "0E+00"},
        {"N50(1 + 40i) = -5.8e3 (showed -1.7E+62)", 2, 1, 50, 1, 40, "-5.795423E+03", "1.443499E+02"},
        {"J-80.3(2 - 30i), samples of e^250", 2, 0, -80.3, 2, -30, "8.149952E+20", "1.399407E+21"},
        {"H0(1;1000 + 100i), about 1e-45 (showed 3.4E-10)", 3, 0, 0, 1000, 100, "9.273565E-46", "1.289639E-46"},
        {"H0(2;1000 - 100i), the conjugate", 3, 1, 0, 1000, -100, "9.273565E-46", "-1.289639E-46"},
        {"I100(100) = 4.64e21 (showed -2.5E+25)", 5, 0, 100, 100, 0, "4.641535E+21", "0E+00"},
        {"K30(1 + 5i) = -3.1e18 (showed -3.2E+23)", 5, 1, 30, 1, 5, "-3.138913E+18", "1.509196E+18"},
        {"K99.5(0.5 - 2i) = 2.3e153 (showed 2.7E+198)", 5, 1, 99.5, 0.5, -2, "2.316126E+153", "-5.31813E+151"},
        {"I100(1e-14), far below 1e-1600 (showed -4E-17)", 5, 0, 100, 1e-14, 0, "8.452726E-1589", "0E+00"},
        {"K100(0.5i), Im -1.1e123, below 1e-10 of Re (showed -7.4E+200)", 5, 1, 100, 0, 0.5, "7.503208E+215", "0E+00"},
        {"I-100(100 - 100i) = -2.587358e30 + 4.451259e30 i (showed 4e-5 off)", 5, 0, -100, 100, -100, "-2.587358E+30", "4.451259E+30"},
        {"K-100(100 - 100i) = 1.755683e-35 - ... (showed 2e-6 off)", 5, 1, -100, 100, -100, "1.755683E-35", "-6.492049E-34"},
        {"Anger J100(20 + i), about 1e-59 (showed -1.4E-17)", 12, 0, 100, 20, 1, "8.209639E-60", "-4.424495E-59"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ResultTexts r = evaluate_texts(*definition_of(c.calculator), {c.v, c.x, c.y}, c.choice);
        EXPECT_EQ(r.re, c.re ? c.re : "ERROR");
        EXPECT_EQ(r.im, c.im ? c.im : "ERROR");
        EXPECT_EQ(r.error, c.re ? 0 : 1);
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
// series and expansions; the caps of calx12 are today's counts of points
// that show "ERROR" and of shown points that do not agree; lower them as
// the evaluation improves.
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
        const std::string where = std::string("v z: ") + point_text({row.v, row.x, row.y}) + ": " + r.re + " " + r.im +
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
