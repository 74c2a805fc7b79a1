// The double-precision elementary functions against correctly rounded values
// from mpmath (tests/reference/generate_double_math.py), and their special
// values. Depends only on xmath/double_math, so that the same file runs in
// the native and in the cross-compiled Windows build.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "xmath/double_math.h"

namespace {

enum Function { SIN, COS, EXP, LOG, LOG10, POW, ATAN2, ACOS };
const char* const FUNCTION_NAMES[] = {"sin", "cos", "exp", "log", "log10", "pow", "atan2", "acos"};

struct Reference {
    Function function;
    double x;
    double y;
    double rounded;   // the double nearest the true value
    double ulp;       // spacing of the doubles at the true value
    double residual;  // (true value - rounded) / ulp, within [-1/2, 1/2]
};

const Reference REFERENCES[] = {
#include "reference/double_math_values.inc"
};

double evaluate(Function function, double x, double y)
{
    switch (function) {
        case SIN: return dsin(x);
        case COS: return dcos(x);
        case EXP: return dexp(x);
        case LOG: return dlog(x);
        case LOG10: return dlog10(x);
        case POW: return dpow(x, y);
        case ATAN2: return datan2(x, y);
        case ACOS: return dacos(x);
    }
    return 0;
}

// A correctly rounded result is at most 1/2 ulp off. The functions round an
// extended-precision result (relative error near 2^-63) to double once, which
// can cross a rounding boundary only when the true value lies within about
// 2^-10 ulp of the midpoint between two doubles.
constexpr double ULP_BOUND = 0.5 + 1.0 / 512;

TEST(DoubleMath, NearlyCorrectlyRounded)
{
    double worst[8] = {};
    for (const Reference& ref : REFERENCES) {
        const double result = evaluate(ref.function, ref.x, ref.y);
        const double error = std::fabs((result - ref.rounded) / ref.ulp - ref.residual);
        EXPECT_LE(error, ULP_BOUND) << FUNCTION_NAMES[ref.function] << std::hexfloat << "(" << ref.x
                                    << ", " << ref.y << ") = " << result << ", correctly rounded "
                                    << ref.rounded;
        if (error > worst[ref.function]) worst[ref.function] = error;
    }
    for (int f = 0; f < 8; ++f) {
        std::printf("  %-6s worst error %.4f ulp\n", FUNCTION_NAMES[f], worst[f]);
    }
}

constexpr double INF = std::numeric_limits<double>::infinity();
constexpr double NAN_VALUE = std::numeric_limits<double>::quiet_NaN();

struct SpecialCase {
    const char* what;
    double result;
    double expected;  // NaN: the result must be NaN; zeros and infinities keep their sign
};

bool same_special(double result, double expected)
{
    if (std::isnan(expected)) return std::isnan(result);
    return result == expected && std::signbit(result) == std::signbit(expected);
}

TEST(DoubleMath, SpecialValues)
{
    const SpecialCase cases[] = {
        {"sin(+0)", dsin(0.0), 0.0},
        {"sin(-0)", dsin(-0.0), -0.0},
        {"cos(0)", dcos(0.0), 1.0},
        {"sin(inf)", dsin(INF), NAN_VALUE},
        {"cos(-inf)", dcos(-INF), NAN_VALUE},
        {"sin(nan)", dsin(NAN_VALUE), NAN_VALUE},
        {"exp(0)", dexp(0.0), 1.0},
        {"exp(-inf)", dexp(-INF), 0.0},
        {"exp(inf)", dexp(INF), INF},
        {"exp(710)", dexp(710.0), INF},
        {"exp(-746)", dexp(-746.0), 0.0},
        {"exp(nan)", dexp(NAN_VALUE), NAN_VALUE},
        {"log(1)", dlog(1.0), 0.0},
        {"log(0)", dlog(0.0), -INF},
        {"log(-1)", dlog(-1.0), NAN_VALUE},
        {"log(inf)", dlog(INF), INF},
        {"log10(1000)", dlog10(1000.0), 3.0},
        {"log10(1e-300)", dlog10(1e-300), -300.0},
        {"log10(-0)", dlog10(-0.0), -INF},
        {"pow(2, 10)", dpow(2.0, 10.0), 1024.0},
        {"pow(10, 22)", dpow(10.0, 22.0), 1e22},
        {"pow(-2, 3)", dpow(-2.0, 3.0), -8.0},
        {"pow(-2, 0.5)", dpow(-2.0, 0.5), NAN_VALUE},
        {"pow(nan, 0)", dpow(NAN_VALUE, 0.0), 1.0},
        {"pow(1, nan)", dpow(1.0, NAN_VALUE), 1.0},
        {"pow(2, nan)", dpow(2.0, NAN_VALUE), NAN_VALUE},
        {"pow(-0, -3)", dpow(-0.0, -3.0), -INF},
        {"pow(0, -2)", dpow(0.0, -2.0), INF},
        {"pow(-0, 3)", dpow(-0.0, 3.0), -0.0},
        {"pow(-0, 2)", dpow(-0.0, 2.0), 0.0},
        {"pow(-1, inf)", dpow(-1.0, INF), 1.0},
        {"pow(0.5, inf)", dpow(0.5, INF), 0.0},
        {"pow(0.5, -inf)", dpow(0.5, -INF), INF},
        {"pow(2, -inf)", dpow(2.0, -INF), 0.0},
        {"pow(-inf, 3)", dpow(-INF, 3.0), -INF},
        {"pow(-inf, -3)", dpow(-INF, -3.0), -0.0},
        {"pow(-inf, 2)", dpow(-INF, 2.0), INF},
        {"pow(inf, -1)", dpow(INF, -1.0), 0.0},
        {"pow(10, 309)", dpow(10.0, 309.0), INF},
        {"pow(10, -400)", dpow(10.0, -400.0), 0.0},
        {"pow(-10, 309)", dpow(-10.0, 309.0), -INF},
        {"floor(-2.5)", dfloor(-2.5), -3.0},
        {"floor(-0)", dfloor(-0.0), -0.0},
    };
    for (const SpecialCase& c : cases) {
        EXPECT_TRUE(same_special(c.result, c.expected)) << c.what << " = " << c.result;
    }
}

}  // namespace
