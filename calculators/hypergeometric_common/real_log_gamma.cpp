// ln Gamma(x) = (x - 1/2) ln x - x + ln(2 pi)/2 + sum B(2k) / (2k (2k-1) x^(2k-1))
// for x >= 20, after the recurrence Gamma(x) = Gamma(x + n) / (x (x+1) ... (x+n-1));
// left of 1/2 the reflection Gamma(x) Gamma(1 - x) = pi / sin(pi x).
// Nine Stirling terms at x >= 20 leave less than 1e-23.
#include "real_log_gamma.h"

#include <cmath>

#include "extended_elementary.h"

namespace {

constexpr ExtReal PI = 3.141592653589793238462643383279502884L;
constexpr ExtReal LN_PI = 1.144729885849400174143427351353058712L;
constexpr ExtReal HALF_LN_2PI = 0.918938533204672741780329736405617640L;
constexpr ExtReal STIRLING_FROM = 20;

// B(2k) / (2k (2k - 1)), k = 1 ... 9.
constexpr ExtReal STIRLING_COEFFICIENTS[] = {
    1.0L / 12,    -1.0L / 360,        1.0L / 1260,     -1.0L / 1680,      1.0L / 1188,
    -691.0L / 360360, 1.0L / 156, -3617.0L / 122400, 43867.0L / 244188,
};

// ln Gamma(x) for x >= 1/2, with the weight of its error.
SignedLog log_gamma_positive(ExtReal x)
{
    ExtReal product = 1;
    while (x < STIRLING_FROM) {
        product *= x;
        x += 1;
    }
    const ExtReal leading = (x - 0.5L) * precise_log(x);
    ExtReal sum = leading - x + HALF_LN_2PI;
    const ExtReal inverse_square = 1 / (x * x);
    ExtReal power = 1 / x;
    for (const ExtReal coefficient : STIRLING_COEFFICIENTS) {
        sum += coefficient * power;
        power *= inverse_square;
    }
    const ExtReal log_product = precise_log(product);
    return {sum - log_product, 1, 4 * (std::fabs(leading) + x + 1 + log_product)};
}

}  // namespace

SignedLog real_log_gamma(ExtReal x)
{
    if (x >= 0.5L) return log_gamma_positive(x);
    const ExtReal n = std::floor(x);
    if (x == n) return {0, 0, 0};
    // sin(pi x) = (-1)^n sin(pi r) with r = x - n in (0, 1), exact.
    const ExtReal r = x - n;
    ExtReal sine;
    ExtReal cosine;
    precise_sincos(PI * (r > 0.5L ? 1 - r : r), sine, cosine);
    const bool odd = std::floor(n / 2) * 2 != n;
    const ExtReal log_sine = precise_log(sine);
    const SignedLog reflected = log_gamma_positive(1 - x);
    return {LN_PI - log_sine - reflected.log, odd ? -1 : 1,
            reflected.weight + 4 * (LN_PI + std::fabs(log_sine) + 1)};
}
