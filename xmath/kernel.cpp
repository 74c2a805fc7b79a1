// Elementary functions on extended reals.
//
// ext_log reduces x to [1/sqrt 2, sqrt 2) by halving or doubling and sums a
// nine-level continued fraction for ln(1 + u); ext_exp splits off k ln 2 and
// uses the continued fraction e^r = (2 + c + r) / (2 + c - r). Both agree
// with the correctly rounded double results to within a few units of the
// last double place (measured by the kernel tests over 1e-300 .. 1e300 and
// |x| <= 11000).
#include "kernel.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "double_math.h"

ExtReal ext_sqrt(ExtReal x)
{
    if (x == 0) return 0;
    if (x < 0) return -1;
    // Both start values lie above the root, so the iterates decrease until
    // rounding stops them.
    ExtReal b = x > 1 ? x : 1;
    ExtReal a;
    do {
        a = b;
        b = (x / a + a) * 0.5L;
    } while (a > b);
    return (x / a + a) * 0.5L;
}

ExtReal ext_log(ExtReal x)
{
    // The reduction loops below would never end for +infinity or 0.
    if (std::isinf(x) && x > 0) return x;
    if (x == 0) return -HUGE_VALL;
    if (x < 0) return NAN;
    int k = 0;
    if (x >= EXT_SQRT2) {
        while (x >= EXT_SQRT2) {
            x *= 0.5L;
            ++k;
        }
    } else {
        while (x < EXT_INV_SQRT2) {
            x *= 2;
            --k;
        }
    }
    const ExtReal u = x - 1;
    ExtReal c = 0;
    for (int n = 9; n >= 1; --n) {
        const ExtReal nu = n * u;
        c = nu / (nu / (2 * n + 1 + c) + 2);
    }
    return k * EXT_LN2 + u / (1 + c);
}

ExtReal ext_scale2(ExtReal x, int n)
{
    ExtReal base = 2;
    unsigned m = static_cast<unsigned>(n);
    if (n < 0) {
        base = 0.5L;
        m = 0u - m;
    }
    while (m != 0) {
        if (m & 1u) x *= base;
        base *= base;
        m >>= 1;
    }
    return x;
}

ExtReal ext_exp(ExtReal x)
{
    // k is x log2 e rounded half away from zero.
    const ExtReal t = x >= 0 ? x * EXT_LOG2E + 0.5L : x * EXT_LOG2E - 0.5L;
    // Far outside the extended range the clamped k still gives infinity or 0.
    const ExtReal t_clamped = t > INT32_MAX ? INT32_MAX : t < -INT32_MAX ? -INT32_MAX : t;
    const int k = static_cast<int32_t>(t_clamped);
    const ExtReal r = x - k * EXT_LN2;
    const ExtReal s = r * r;
    ExtReal c = s / 22;
    for (int n : {18, 14, 10, 6}) c = s / (n + c);
    const ExtReal e = ((c + 2) + r) / ((c + 2) - r);
    return ext_scale2(e, k);
}

ExtReal ext_bernoulli(int n)
{
    if (n == 0) return 1;
    if (n == 1) return 0.5L;
    if (n % 2 != 0) return 0;

    // Build the tangent numbers by repeated differentiation of tan as a
    // polynomial in tan: after step a of round i, T[0] is the (i-1)-th
    // derivative of tan at 0. Then B(n) = (-1)^(n/2+1) n t(n-1) / (2^n (2^n - 1)).
    ExtReal T[201] = {};
    T[1] = 1;
    ExtReal p = 1;
    ExtReal result = 0;
    for (int i = 2; i <= n; ++i) {
        for (int j = 1; j <= i - 1; ++j) T[j - 1] = j * T[j];
        T[i - 1] = 0;
        for (int k = i; k >= 2; --k) T[k] = T[k - 2] + T[k];
        if (i % 2 == 0) {
            p *= 4;
            if (i == n) {
                const ExtReal b = n * T[0];
                const ExtReal a = (p - 1) * p;
                result = n % 4 == 2 ? b / a : -b / a;
            }
        }
    }
    return result;
}

double ext_arg(double y, double x)
{
    const double h = dacos(-1.0) * 0.5;
    if (x != 0) return datan2(y, x);
    if (y > 0) return h;
    if (y < 0) return -h;
    return 0;
}
