// Anger function Jv(z) = (1/pi) Int_0^pi cos(v t - z sin t) dt and Weber
// function Ev(z) = (1/pi) Int_0^pi sin(v t - z sin t) dt, real order
// -100 <= v <= 100, z = x + iy with 0 <= x <= 1000 and -100 <= y <= 100.
//
// Method: with a = x sin t - v t and b = y sin t the integrand's argument is
// -(a + ib), so
//   Jv(z) =  (1/pi) Int (cos a cosh b - i sin a sinh b) dt,
//   Ev(z) = -(1/pi) Int (sin a cosh b + i cos a sinh b) dt,
// both by one composite trapezoid sum on a uniform grid of 2000 intervals per
// unit of the largest of |v|, |x|, |y| (2000 to 400000 intervals), with the
// samples in extended precision and the sines and cosines in double
// precision. At z = 0 the closed forms Jv(0) = sin(v pi)/(v pi) and
// Ev(0) = (1 - cos(v pi))/(v pi) are used.
//
// Each result carries an error estimate and its parts are shown by the
// rule of xmath/shown_parts.h. The grid is shown where its own samples
// certify it: the rounding of its sums (rounding_guard.h: 4e-19 of the
// samples' magnitudes weighted by their angles and exponents) plus a third
// of the difference from the rule of step 2h on the even samples. Its
// error is (h^2/12)[f']/pi plus higher orders, [f'] = f'(pi) - f'(0); for
// Jv, f'(0) = 0 and f'(pi) carries the factor sin(v pi), so for integer v
// the sum converges geometrically, and otherwise the absolute error is near
// 7e-8 / n with n the grid's number of thousands of intervals.
// Elsewhere the ascending series (anger_weber_series.cpp) is shown where
// its terms do not cancel beyond its bound: everywhere but |z| well above
// |v| and |Im z|. Where they do, the Bessel functions with the large-|z|
// expansion of Av (anger_weber_expansion.cpp: Re z at least |z|/2, and for
// the Anger function of an integer order, the Bessel Jn itself, anywhere),
// else the series in the wide arithmetic. These cheap routes are computed
// first, and the grid only where it may be certified: where none of them
// has a value, or where its leading error term and the rounding its
// samples' sizes imply (from a coarse grid of 64 intervals) leave the value
// its digits. Where the grid is computed but not certified, the grid with
// its end correction comes after the series: the Euler-Maclaurin terms of
// h^2 and h^4 subtracted, from the first and third derivatives at 0 and pi
// in closed form, which leaves an error of order (h |v + z|)^6 / |v + z|
// (below 1e-16 on these grids), estimated by a fifteenth of the difference
// from the corrected rule of step 2h. The Anger function of an integer
// order whose value lies below e^-11000 (J100(1e-300), near 1e-30189) is
// the leading term of Jn on the logarithmic scale. Against mpmath
// (tests/reference/anger_weber_values.inc and the accuracy sweep) every
// shown part is the function's value correctly rounded or one unit of the
// seventh digit away.
#include "anger_weber.h"

#include "anger_weber_expansion.h"
#include "anger_weber_series.h"
#include "xmath/complex_ops.h"

#include <algorithm>
#include <cstring>

#include "calculators/bessel_common/quadrature.h"
#include "calculators/bessel_common/theta_integral.h"
#include "shell/calc_definition.h"
#include "shell/format.h"
#include "xmath/double_math.h"
#include "xmath/kernel.h"

namespace {

// Values below this are out of the grid's reach (see evaluate_anger_weber).
constexpr ExtReal TOO_SMALL_FOR_GRID = 1e-13L;

// The closed forms at z = 0; the exact zeros of integer orders are written
// as zero texts rather than as the rounding residue of sin(v pi).
void write_origin_values(double v, bool weber)
{
    const double w = v * DOUBLE_PI;
    if (!weber) {
        if (v == 0) {
            format_scientific(result_re, 0, false);
            std::strcpy(result_im, zero_text());
            return;
        }
        if (dfloor(v) == v) {
            std::strcpy(result_re, zero_text());
            std::strcpy(result_im, zero_text());
            return;
        }
        write_scaled_part(result_re, 0, static_cast<ExtReal>(dsin(w)) / w);
    } else {
        const double half = v / 2;
        if (dfloor(half) == half) {
            std::strcpy(result_re, zero_text());
            std::strcpy(result_im, zero_text());
            return;
        }
        write_scaled_part(result_re, 0, (1 - static_cast<ExtReal>(dcos(w))) / w);
    }
    std::strcpy(result_im, zero_text());
}

// Writes the parts, each e^offset times the part; where no route certifies
// both parts the calculation fails: "ERROR" in both texts, the sound part
// included, as for every failure.
void write_parts(const std::optional<ExtComplex>& parts, ExtReal offset)
{
    // Where no route certifies both parts the calculation fails: "ERROR" in
    // both texts, the sound part included, as for every failure.
    if (!parts) {
        write_failure("ERROR");
        return;
    }
    write_scaled_part(result_re, offset, parts->re);
    write_scaled_part(result_im, offset, parts->im);
}

}  // namespace

AngerWeberGrid anger_weber_grid(double v, double x, double y, bool weber)
{
    // Jv is the cosine kernel's integral over pi, Ev the sine kernel's with
    // its sign turned.
    const TrapezoidSum sum = theta_sum(v, x, y, weber ? ThetaKernel::SINE : ThetaKernel::COSINE);
    const ExtReal scale = weber ? -BESSEL_INV_PI : BESSEL_INV_PI;
    AngerWeberGrid grid;
    grid.h = BESSEL_PI / trapezoid_intervals({v, x, y});
    grid.value = {sum.value.re * scale, sum.value.im * scale};
    grid.coarse = {sum.coarse.re * scale, sum.coarse.im * scale};
    grid.rounding = {sum.rounding.re * BESSEL_INV_PI, sum.rounding.im * BESSEL_INV_PI};
    return grid;
}

GuardedComplex plain_anger_weber(const AngerWeberGrid& grid)
{
    return {grid.value,
            {grid.rounding.re + std::fabs(grid.value.re - grid.coarse.re) / 3,
             grid.rounding.im + std::fabs(grid.value.im - grid.coarse.im) / 3}};
}

ExtComplex end_correction(double v, double x, double y, bool weber, ExtReal h)
{
    // The jumps [f'] and [f'''] of f = cos(phi) (Jv) or sin(phi) (Ev),
    // phi = v t - z sin t, between t = 0 and t = pi, where phi'' = 0:
    //   Jv: f'(0) = f'''(0) = 0, f'(pi) = -sin(v pi)(v + z),
    //       f'''(pi) = sin(v pi)((v + z)^3 + z);
    //   Ev: f'(0) = v - z, f'''(0) = z - (v - z)^3,
    //       f'(pi) = cos(v pi)(v + z), f'''(pi) = -cos(v pi)((v + z)^3 + z).
    const ExtComplex z = {x, y};
    const ExtComplex p = {v + z.re, z.im};   // v + z
    const ExtComplex m = {v - z.re, -z.im};  // v - z
    const ExtComplex p3 = cx_mul(cx_mul(p, p), p);
    const ExtComplex m3 = cx_mul(cx_mul(m, m), m);
    ExtComplex first, third;
    if (!weber) {
        const ExtReal s = reduced_sin_pi(v);
        first = {-s * p.re, -s * p.im};
        third = {s * (p3.re + z.re), s * (p3.im + z.im)};
    } else {
        const ExtReal c = reduced_cos_pi(v);
        first = {c * p.re - m.re, c * p.im - m.im};
        third = {-c * (p3.re + z.re) - (z.re - m3.re), -c * (p3.im + z.im) - (z.im - m3.im)};
    }
    // T_h - I = (h^2/12)[f'] - (h^4/720)[f'''] + O(h^6), all over pi.
    const ExtReal h2 = h * h;
    const ExtReal c2 = h2 / 12 * BESSEL_INV_PI;
    const ExtReal c4 = h2 * h2 / 720 * BESSEL_INV_PI;
    return {c2 * first.re - c4 * third.re, c2 * first.im - c4 * third.im};
}

GuardedComplex corrected_anger_weber(const AngerWeberGrid& grid, double v, double x, double y,
                                     bool weber)
{
    const ExtComplex fine = end_correction(v, x, y, weber, grid.h);
    const ExtComplex coarse = end_correction(v, x, y, weber, 2 * grid.h);
    const ExtComplex value = {grid.value.re - fine.re, grid.value.im - fine.im};
    const ExtComplex coarse_value = {grid.coarse.re - coarse.re, grid.coarse.im - coarse.im};
    // The corrected rule errs by O(h^6), a sixty-fourth of the coarse one's;
    // a fifteenth of the difference covers an h^4 error as well.
    return {value,
            {grid.rounding.re + std::fabs(value.re - coarse_value.re) / 15,
             grid.rounding.im + std::fabs(value.im - coarse_value.im) / 15}};
}

std::optional<ExtComplex> anger_weber_parts(const GuardedComplex& value)
{
    return shown_parts(value.value, {value.error.re, value.error.im});
}

bool anger_weber_grid_may_pass(double v, double x, double y, bool weber, const ExtComplex& value)
{
    const ExtReal larger = std::max(std::fabs(value.re), std::fabs(value.im));
    if (larger < TOO_SMALL_FOR_GRID) return false;
    const ExtReal h = BESSEL_PI / trapezoid_intervals({v, x, y});
    const ExtComplex leading = end_correction(v, x, y, weber, h);
    // The samples' rounding from the magnitudes of the parts on a coarse
    // grid of the same integrand: within a factor of 2 of the grid's own
    // estimate (0.51 to 1.44 of it at 150 random points; |cos a| and
    // |sin a| alias on so few points), so a quarter of it stays below.
    constexpr int COARSE = 64;
    ExtReal cosh_part = 0, sinh_part = 0;
    for (int i = 0; i <= COARSE; ++i) {
        const double t = i * (DOUBLE_PI / COARSE);
        const double s = dsin(t);
        const double a = x * s - v * t;
        const ExtReal b = static_cast<ExtReal>(y) * s;
        const ExtReal eb = ext_exp(std::fabs(b));
        const ExtReal weight = (i == 0 || i == COARSE ? 0.5L : 1) * (1 + std::fabs(a) + std::fabs(b));
        cosh_part += std::fabs(weber ? dsin(a) : dcos(a)) * 0.5L * (eb + 1 / eb) * weight;
        sinh_part += std::fabs(weber ? dcos(a) : dsin(a)) * 0.5L * (eb - 1 / eb) * weight;
    }
    const ExtReal scale = SAMPLE_ROUNDING / COARSE / 4;
    const ExtComplex rounding = {cosh_part * scale, sinh_part * scale};
    return anger_weber_parts(
               {value, {std::fabs(leading.re) + rounding.re, std::fabs(leading.im) + rounding.im}})
        .has_value();
}

void evaluate_anger_weber(double v, double x, double y, bool weber)
{
    if (x == 0 && y == 0) {
        write_origin_values(v, weber);
        return;
    }
    GuardedComplex tiny;
    ExtReal offset = 0;
    if (!weber && anger_below_extended_range(v, x, y, tiny, offset)) {
        write_parts(anger_weber_parts(tiny), offset);
        return;
    }
    const auto shown = [](const GuardedComplex& c) { return anger_weber_parts(c).has_value(); };
    // The cheap routes first, each only where the one before cannot be
    // shown: the ascending series, the Bessel functions with the expansion
    // of Av, the series in the wide arithmetic.
    const GuardedComplex series = anger_weber_series(v, x, y, weber);
    GuardedComplex expansion = unbounded(), wide = unbounded();
    const GuardedComplex* reference = &series;
    if (!shown(series)) {
        expansion = anger_weber_expansion(v, x, y, weber);
        reference = &expansion;
        if (!shown(expansion)) {
            wide = anger_weber_wide_series(v, x, y, weber);
            reference = &wide;
        }
    }
    // The grid (the specified route) is computed wherever it may be
    // certified: everywhere no cheap route has a value, and elsewhere
    // where its leading error term and its samples' rounding leave that
    // value its digits. The candidates in the order they are preferred: the
    // grid wherever it is certified, then the series, the grid with its end
    // correction, the expansion and the wide series. The first whose parts
    // may be shown is shown.
    const bool grid_may_pass =
        !shown(*reference) || anger_weber_grid_may_pass(v, x, y, weber, reference->value);
    GuardedComplex candidates[5];
    int count = 0;
    AngerWeberGrid grid{};
    if (grid_may_pass) {
        grid = anger_weber_grid(v, x, y, weber);
        candidates[count++] = plain_anger_weber(grid);
    }
    candidates[count++] = series;
    if (grid_may_pass) candidates[count++] = corrected_anger_weber(grid, v, x, y, weber);
    candidates[count++] = expansion;
    candidates[count++] = wide;
    std::optional<ExtComplex> parts;
    for (int i = 0; i < count && !parts; ++i) parts = anger_weber_parts(candidates[i]);
    write_parts(parts, 0);
}
