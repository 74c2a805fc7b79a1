#include "angles.h"

#include <cmath>

#include "quadrature.h"
#include "xmath/double_math.h"

namespace {

// 2m mod 4 for a half-integer or integer m: the quarter turns of m pi.
int quarter_turns(double twice_m)
{
    const long long k = static_cast<long long>(twice_m) % 4;
    return static_cast<int>(k < 0 ? k + 4 : k);
}

bool is_quarter_turn(double twice_m)
{
    return dfloor(twice_m) == twice_m;
}

}  // namespace

double sin_pi(double m)
{
    const double twice = 2 * m;
    if (!is_quarter_turn(twice)) return dsin(m * DOUBLE_PI);
    static const double values[4] = {0, 1, 0, -1};
    return values[quarter_turns(twice)];
}

double cos_pi(double m)
{
    const double twice = 2 * m;
    if (!is_quarter_turn(twice)) return dcos(m * DOUBLE_PI);
    static const double values[4] = {1, 0, -1, 0};
    return values[quarter_turns(twice)];
}

namespace {

// sin and cos of (k/2 + r) pi from those of r pi, k = 2m rounded.
void reduced_sin_cos(double m, double& sine, double& cosine)
{
    const double twice = dfloor(2 * m + 0.5);
    const double r = m - twice / 2;  // exact: |r| <= 1/4
    const double s = dsin(r * DOUBLE_PI), c = dcos(r * DOUBLE_PI);
    // (sin, cos) of a quarter turn times the quarter-turn count.
    static const double qs[4] = {0, 1, 0, -1}, qc[4] = {1, 0, -1, 0};
    const int q = quarter_turns(twice);
    sine = qs[q] * c + qc[q] * s;
    cosine = qc[q] * c - qs[q] * s;
}

}  // namespace

double reduced_sin_pi(double m)
{
    double s, c;
    reduced_sin_cos(m, s, c);
    return s;
}

double reduced_cos_pi(double m)
{
    double s, c;
    reduced_sin_cos(m, s, c);
    return c;
}

double reduced_pi_error(double m)
{
    if (is_quarter_turn(2 * m)) return 0;
    return 2.5e-16 * std::fabs((m - dfloor(2 * m + 0.5) / 2) * DOUBLE_PI) + 1.2e-16;
}

double reduced_sin_pi_error(double m)
{
    if (is_quarter_turn(2 * m)) return 0;
    return 2.5e-16 * std::fabs((m - dfloor(2 * m + 0.5) / 2) * DOUBLE_PI) + 1.2e-16 * std::fabs(reduced_sin_pi(m));
}
