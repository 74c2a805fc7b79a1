// ln Gamma(x) = (x - 1/2) ln x - x + ln(2 pi)/2 + sum B(2k) / (2k (2k-1) x^(2k-1))
// for x >= 20, after the recurrence Gamma(x) = Gamma(x + n) / (x (x+1) ... (x+n-1));
// left of 1/2 the reflection Gamma(x) Gamma(1 - x) = pi / sin(pi x).
// Nine Stirling terms at x >= 20 leave less than 1e-23.
#include "real_log_gamma.h"

#include <cmath>

#include "xmath/double_math.h"
#include "xmath/kernel.h"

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

ExtReal log_gamma_positive(ExtReal x)
{
    ExtReal product = 1;
    while (x < STIRLING_FROM) {
        product *= x;
        x += 1;
    }
    ExtReal sum = (x - 0.5L) * ext_log(x) - x + HALF_LN_2PI;
    const ExtReal inverse_square = 1 / (x * x);
    ExtReal power = 1 / x;
    for (const ExtReal coefficient : STIRLING_COEFFICIENTS) {
        sum += coefficient * power;
        power *= inverse_square;
    }
    return sum - ext_log(product);
}

}  // namespace

SignedLog real_log_gamma(ExtReal x)
{
    if (x >= 0.5L) return {log_gamma_positive(x), 1};
    const ExtReal n = std::floor(x);
    if (x == n) return {0, 0};
    // sin(pi x) = (-1)^n sin(pi r) with r = x - n in (0, 1), exact.
    const ExtReal r = x - n;
    const double sine = dsin(static_cast<double>(PI * (r > 0.5L ? 1 - r : r)));
    const bool odd = std::floor(n / 2) * 2 != n;
    return {LN_PI - ext_log(sine) - log_gamma_positive(1 - x), odd ? -1 : 1};
}
