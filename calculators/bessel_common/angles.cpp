/*
 * Gives sin(m pi) and cos(m pi) exactly where 2m is an integer, from a four-entry table indexed by
 * 2m mod 4, and otherwise in double precision; the error helpers return 0 at those points and
 * elsewhere grow with m's distance from the nearest half-integer, times pi.
 */
#include "angles.h"

#include <cmath>

#include "quadrature.h"
#include "reduced_angles.h"
#include "xmath/double_math.h"

namespace {

// 2m mod 4 for a half-integer or integer m: the quarter turns of m pi.
int quarter_turns(double twice_m)
{
    const long long k = static_cast<long long>(twice_m) % 4;
    // A negative 2m leaves a negative remainder in C++, so 4 is added: m = -0.5 gives -1 + 4 = 3,
    // and sin_pi reads values[3] = -1.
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

double reduced_pi_error(double m)
{
    if (is_quarter_turn(2 * m)) return 0;
    return 2.5e-16 * std::fabs((m - dfloor(2 * m + 0.5) / 2) * DOUBLE_PI) + 2.5e-16;
}

double reduced_sin_pi_error(double m)
{
    if (is_quarter_turn(2 * m)) return 0;
    return 2.5e-16 * std::fabs((m - dfloor(2 * m + 0.5) / 2) * DOUBLE_PI) +
           1.2e-16 * std::fabs(static_cast<double>(reduced_sin_pi(m)));
}
