// ln Gamma(x), three ways:
//   x >= 20: Stirling's series (x - 1/2) ln x - x + ln(2 pi)/2
//            + sum B(2k) / (2k (2k-1) x^(2k-1)), nine terms (below 1e-23);
//   -20 < x < 20: the recurrence Gamma(x + 1) = x Gamma(x) carries x to y in
//            [1/2, 3/2) with the product P of the factors, and
//            ln Gamma(1 + e) = -gamma e + sum_(k>=2) (-1)^k zeta(k)/k e^k,
//            |e| <= 1/2, sixty-four terms (below 1e-21);
//   x <= -20: the reflection Gamma(x) Gamma(1 - x) = pi / sin(pi x).
// In the middle range the error stays within a few units of the last place
// of ln|P| and of the series, so that Gamma of a small or moderate argument
// keeps its relative precision.
#include "real_log_gamma.h"

#include <cmath>

#include "extended_elementary.h"

namespace {

constexpr ExtReal PI = 3.141592653589793238462643383279502884L;
constexpr ExtReal LN_PI = 1.144729885849400174143427351353058712L;
constexpr ExtReal HALF_LN_2PI = 0.918938533204672741780329736405617640L;
constexpr ExtReal EULER_GAMMA = 0.5772156649015328606065121L;
constexpr ExtReal STIRLING_FROM = 20;

// B(2k) / (2k (2k - 1)), k = 1 ... 9.
constexpr ExtReal STIRLING_COEFFICIENTS[] = {
    1.0L / 12,    -1.0L / 360,        1.0L / 1260,     -1.0L / 1680,      1.0L / 1188,
    -691.0L / 360360, 1.0L / 156, -3617.0L / 122400, 43867.0L / 244188,
};

// zeta(k) / k, k = 2 ... 65.
constexpr ExtReal ZETA_OVER_K[] = {
    0.8224670334241132182362L, 0.4006856343865314284666L, 0.270580808427784547879L,
    0.2073855510286739852663L, 0.1695571769974081899524L, 0.14404989676884611812L,
    0.1255096695247430424223L, 0.1113342658695646904909L, 0.1000994575127818085337L,
    0.09095401714582904223261L, 0.08335384054610900402489L, 0.07693251641135219147283L,
    0.07143294629536133605923L, 0.0666687058824204680329L, 0.06250095514121304074198L,
    0.05882397865868458233896L, 0.05555576762740361110221L, 0.05263167937961666073363L,
    0.05000004769810169363981L, 0.04761907033014222799078L, 0.04545455629320466944241L,
    0.04347826605304025936135L, 0.04166666915034121046914L, 0.04000000119214014058609L,
    0.03846153903467518570635L, 0.03703703731298932554946L, 0.03571428584733335802816L,
    0.03448275868491930081079L, 0.03333333336437758108066L, 0.03225806453115041633882L,
    0.03125000000727597448024L, 0.03030303030655804550688L, 0.02941176470759434473174L,
    0.02857142857226011001271L, 0.02777777777818199783031L, 0.02702702702722367459014L,
    0.02631578947377994683019L, 0.02564102564107228178591L, 0.0250000000000227373696L,
    0.02439024390245011578971L, 0.02380952380952922318297L, 0.02325581395349101597304L,
    0.02272727272727401916863L, 0.02222222222222285381577L, 0.02173913043478291762728L,
    0.02127659574468100224314L, 0.0208333333333334073482L, 0.02040816326530615870116L,
    0.02000000000000001776357L, 0.01960784313725491066842L, 0.01923076923076923503932L,
    0.01886792452830188888721L, 0.0185185185185185195465L, 0.01818181818181818232283L,
    0.01785714285714285739067L, 0.01754385964912280713928L, 0.01724137931034482764602L,
    0.01694915254237288138533L, 0.01666666666666666668112L, 0.01639344262295081967924L,
    0.01612903225806451613253L, 0.01587301587301587301759L, 0.01562500000000000000085L,
    0.0153846153846153846158L,
};

// ln Gamma(x) for x >= 20.
SignedLog stirling(ExtReal x)
{
    const ExtReal leading = (x - 0.5L) * precise_log(x);
    ExtReal sum = leading - x + HALF_LN_2PI;
    const ExtReal inverse_square = 1 / (x * x);
    ExtReal power = 1 / x;
    for (const ExtReal coefficient : STIRLING_COEFFICIENTS) {
        sum += coefficient * power;
        power *= inverse_square;
    }
    return {sum, 1, std::fabs(leading) + x + 1};
}

// ln Gamma(1 + e) for |e| <= 1/2.
ExtReal near_one(ExtReal e)
{
    ExtReal sum = -EULER_GAMMA * e;
    ExtReal power = e;
    int k = 2;
    for (const ExtReal coefficient : ZETA_OVER_K) {
        power *= e;
        sum += (k % 2 == 0 ? coefficient : -coefficient) * power;
        ++k;
    }
    return sum;
}

}  // namespace

SignedLog real_log_gamma(ExtReal x)
{
    if (x >= STIRLING_FROM) return stirling(x);
    const ExtReal n = std::floor(x);
    if (x == n && x <= 0) return {0, 0, 0};
    if (x <= -STIRLING_FROM) {
        // sin(pi x) = (-1)^n sin(pi r) with r = x - n in (0, 1), exact.
        const ExtReal r = x - n;
        ExtReal sine;
        ExtReal cosine;
        precise_sincos(PI * (r > 0.5L ? 1 - r : r), sine, cosine);
        const bool odd = std::floor(n / 2) * 2 != n;
        const ExtReal log_sine = precise_log(sine);
        const SignedLog reflected = stirling(1 - x);
        return {LN_PI - log_sine - reflected.log, odd ? -1 : 1,
                reflected.weight + LN_PI + std::fabs(log_sine) + 1};
    }
    // Gamma(x) = P Gamma(y) with y in [1/2, 3/2).
    ExtReal y = x;
    ExtReal P = 1;
    while (y >= 1.5L) {
        y -= 1;
        P *= y;
    }
    while (y < 0.5L) {
        P /= y;
        y += 1;
    }
    const ExtReal series = near_one(y - 1);
    const ExtReal log_P = precise_log(std::fabs(P));
    return {log_P + series, P < 0 ? -1 : 1, 2 * std::fabs(log_P) + std::fabs(series) + 4};
}
